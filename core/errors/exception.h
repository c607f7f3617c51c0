#pragma once

#include "core/platform/win32.h"  // Keeps the GetMessage macro away, whatever is included later.
#include "core/text/str.h"

#include <utility>

namespace Orvix {

/// The root of everything the framework throws: thrown by value, caught by reference, shown by the reporter.
/// Message and explanation may be "$$$/" literals, which are resolved when they are shown.
class CException {
public:
    virtual ~CException() = default;

    /// A silent exception is never shown.
    virtual bool IsSilent() const { return false; }
    /// False asks for a beep in place of a message box.
    virtual bool ShowsAlert() const { return true; }
    virtual CStr GetMessage() const;
    virtual CStr GetExplanation() const { return {}; }
};

/// How the user learns of an error.
enum class ErrorReport { Alert, Beep, Silent };

/// A failure that carries its own texts.
class CError : public CException {
public:
    CError() = default;
    explicit CError(CStr message, ErrorReport report = ErrorReport::Alert)
        : fMessage(std::move(message)), fReport(report) {}

    bool IsSilent() const override { return fReport == ErrorReport::Silent; }
    bool ShowsAlert() const override { return fReport == ErrorReport::Alert; }
    CStr GetMessage() const override { return fMessage; }
    CStr GetExplanation() const override { return fExplanation; }

    void SetMessage(CStr message) { fMessage = std::move(message); }
    void SetExplanation(CStr explanation) { fExplanation = std::move(explanation); }

private:
    CStr fMessage;
    CStr fExplanation;
    ErrorReport fReport = ErrorReport::Alert;
};

}  // namespace Orvix
