#pragma once

#include "core/services/service.h"

namespace Orvix {

class CException;

/// An application's own way of showing some of its failures, which the reporter offers each alert first.
class IExceptionAlert {
public:
    /// True when it has told the user; false leaves the exception to the system's message box.
    virtual bool ShowException(const CException& exception) = 0;

protected:
    ~IExceptionAlert() = default;
};

/// The service that tells the user of a failure: by an error box, a beep or not at all, as the exception asks.
class CReporter {
public:
    void Report(const CException& exception) const;
    /// For a caught object that is no CException.
    void ReportUnknown() const;

    /// Borrowed; null for none. Whoever sets it clears it before it goes.
    void SetExceptionAlert(IExceptionAlert* alert) { fExceptionAlert = alert; }
    IExceptionAlert* GetExceptionAlert() const { return fExceptionAlert; }

private:
    IExceptionAlert* fExceptionAlert = nullptr;
};

CReporter* TheReporter(IfMissing ifMissing = IfMissing::Create);

}  // namespace Orvix
