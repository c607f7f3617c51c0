#pragma once

#include "core/messages/value_message.h"
#include "tests/controls/control_fixture.h"
#include "windows/window/window.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Orvix {

/// A started, active window filled from layout text, which keeps every number value message that reaches it.
class BarWindow final : public CWindow {
public:
    struct Received {
        CObjID id;
        ChangeKind kind;
        ValueChange<CNumber> change;
        double time;
    };

    explicit BarWindow(std::string_view layout)
        : CWindow(CurrentProcess(), kWin_Document, kWin_CanMove | kWin_CanBullseye,
                  {kWinState_Normal, TestWindow::kClientFrame}, {}) {
        LoadLayoutText(layout);
        ActivateAndWait(*this);
    }

    template <class Bar>
    Bar& Find(CObjID id) const {
        return dynamic_cast<Bar&>(*FindChild(id));
    }

    bool DoValue(const CValueMessage& message) override {
        if (const auto* number = dynamic_cast<const CValMsg<CNumber>*>(&message))
            fMessages.push_back({message.GetId(), message.GetChangeKind(), number->GetChange(), message.GetTime()});
        return true;
    }

    /// The messages since the last call, as words "kind:value,previous,start".
    std::string TakeLog() {
        std::ostringstream log;
        for (const Received& received : fMessages) {
            if (log.tellp() > 0) log << ' ';
            log << static_cast<int>(received.kind) << ':' << received.change.fValue << ',' << received.change.fPrevious
                << ',' << received.change.fStart;
        }
        fMessages.clear();
        return log.str();
    }

    std::vector<Received> fMessages;
};

}  // namespace Orvix
