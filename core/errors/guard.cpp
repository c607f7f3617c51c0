#include "core/errors/guard.h"

#include "core/errors/exception.h"
#include "core/errors/reporter.h"

#include <exception>

namespace Orvix {

void ReportCurrentException() {
    const CReporter& reporter = *TheReporter();
    try {
        throw;
    } catch (const CException& exception) {
        reporter.Report(exception);
    } catch (const std::exception&) {
        // Its text is meant for programmers, and is not translated.
        reporter.Report(CError{});
    } catch (...) {
        reporter.ReportUnknown();
    }
}

}  // namespace Orvix
