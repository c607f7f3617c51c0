// How the framework's native windows are named and marked, so that each kind of process knows its own.
#pragma once

#include "core/base/four_char_code.h"

#include <string>
#include <string_view>

namespace Orvix {

enum class WindowClassKind { Window = 1, Modal, Floating, Popup, Layered, MDIFrame, MDIChild, Child };

/// What a native window is to the framework. Windows carry the code in their user data, controls as their id.
enum class WindowTypeKind { Window, SystemPane, Control, RadioPopup, ComboBox };

/// The class names and type codes of one kind of process: the framework's own, or an application's.
struct WindowNaming {
    /// The prefix and the kind, such as "Orvix_ModalClass".
    std::wstring GetWindowClassName(WindowClassKind kind) const;
    FourCharCode GetWindowTypeCode(WindowTypeKind kind) const;

    std::wstring_view fClassPrefix;
    FourCharCode fWindowCode;
    FourCharCode fSystemPaneCode;
    FourCharCode fControlCode;
    FourCharCode fRadioPopupCode;
    FourCharCode fComboBoxCode;
};

inline constexpr WindowNaming kFrameworkWindowNaming{L"Orvix", 'Owin', 'Omvw', 'Octl', 'Opop', 'Ocbx'};

// The current process's answers; without a process, the framework's.
std::wstring WindowClassNameFor(WindowClassKind kind);
FourCharCode WindowTypeCodeFor(WindowTypeKind kind);

}  // namespace Orvix
