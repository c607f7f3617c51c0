#pragma once

#include "core/ids/object_id.h"
#include "core/platform/win32.h"
#include "core/text/str.h"

namespace Orvix {

/// What one of the system's own message boxes shows. The texts may be localisable literals.
struct SystemAlert {
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
    enum class Icon { None, Information, Question, Warning, Error };
    enum class Modality { Owner, Task, System };

    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    Modality modality = Modality::Owner;
    CStr message{};
    /// Follows the message after a blank line.
    CStr explanation{};
    CStr title{};
    /// The answer of the button that Enter presses; the first button when no other gives it.
    CObjID defaultButton{};
    /// When null, the window that the current process names.
    HWND owner = nullptr;
};

/// Runs the box and answers kAlert_Ok (OK, Yes, Retry), kAlert_Other (No, Ignore) or kAlert_Cancel (Cancel, Abort).
/// When anything throws on the way it beeps and answers kAlert_Cancel.
CObjID ShowSystemAlert(const SystemAlert& alert);

}  // namespace Orvix
