#pragma once

#include "core/services/service.h"

namespace Orvix {

class CException;

/// The service that tells the user of a failure: by an error box, a beep or not at all, as the exception asks.
class CReporter {
public:
    void Report(const CException& exception) const;
    /// For a caught object that is no CException.
    void ReportUnknown() const;
};

CReporter* TheReporter(IfMissing ifMissing = IfMissing::Create);

}  // namespace Orvix
