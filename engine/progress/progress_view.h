#pragma once

#include "core/text/str.h"

#include <memory>

namespace Project {

/// How a piece of work shows its progress.
enum class ProgressStyle {
    /// The bar of the open merge dialog.
    Bar,
    Dialog,
    DialogWithCancel,
};

/// Shows the user one piece of work, from its creation to its destruction, which completes and ends the display.
class IProgressView {
public:
    virtual ~IProgressView() = default;

    virtual void Step(double done, double total) = 0;
    /// Lets the user be heard. False once they have cancelled. Called only in the style DialogWithCancel.
    virtual bool Poll() = 0;
};

/// Makes the progress views of the engine's work; the plug-in object does, as it knows where they can be shown.
class IProgressViewFactory {
public:
    /// Null when there is nowhere to show it. The texts are localisable literals.
    virtual std::unique_ptr<IProgressView> CreateProgressView(const Orvix::CStr& title, const Orvix::CStr& message,
                                                              ProgressStyle style) = 0;

protected:
    ~IProgressViewFactory() = default;
};

}  // namespace Project
