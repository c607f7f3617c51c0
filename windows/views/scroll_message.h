#pragma once

#include "core/messages/message.h"
#include "windows/views/view_types.h"

namespace Orvix {

/// Tells the supervisors of the pane that its id names that the pane has scrolled.
class CScrollMessage : public CMessage {
public:
    CScrollMessage(CMessenger* source, CObjID id, const ScrollReport& report) : CMessage(source, id), fReport(report) {}

    std::unique_ptr<CMessage> Clone() const override { return std::make_unique<CScrollMessage>(*this); }

    const ScrollReport& GetReport() const { return fReport; }

private:
    ScrollReport fReport;
};

}  // namespace Orvix
