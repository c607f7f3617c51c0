#include "core/errors/reporter.h"

#include "core/errors/exception.h"
#include "core/errors/system_alert.h"
#include "core/ids/standard_ids.h"
#include "core/platform/beep.h"

#include <utility>

namespace Orvix {
namespace {

constexpr char kTitle[] = "$$$/Orvix/Reporter/Title=Error";
constexpr char kDefaultMessage[] = "$$$/Orvix/Reporter/Default=The operation could not be completed.";

void ShowErrorAlert(CStr message, CStr explanation) {
    if (message.IsEmpty()) std::swap(message, explanation);
    if (message.IsEmpty()) message = kDefaultMessage;

    ShowSystemAlert({.buttons = SystemAlert::Buttons::Ok,
                     .icon = SystemAlert::Icon::Error,
                     .modality = SystemAlert::Modality::Task,
                     .message = message,
                     .explanation = explanation,
                     .title = kTitle,
                     .defaultButton = kAlert_Ok});
}

}  // namespace

void CReporter::Report(const CException& exception) const {
    if (exception.IsSilent()) return;
    if (!exception.ShowsAlert()) {
        MessageBeepWarning();
    } else if (!fExceptionAlert || !fExceptionAlert->ShowException(exception)) {
        ShowErrorAlert(exception.GetMessage(), exception.GetExplanation());
    }
}

void CReporter::ReportUnknown() const {
    Report(CException{});
}

CReporter* TheReporter(IfMissing ifMissing) {
    static CServiceT<CReporter> service;
    return service.Get(ifMissing);
}

}  // namespace Orvix
