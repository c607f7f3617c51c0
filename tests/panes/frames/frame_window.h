#pragma once

#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/value_message.h"
#include "layout/building/view_build_context.h"
#include "tests/panes/pane_fixture.h"
#include "tests/support/event_log.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace Orvix {

/// A started, active window that builds layout text into itself and writes down the value messages that reach it, as
/// "id:kind" words, each id by its registered name; those of group panes and pop-up choices add
/// ":value,previous,start".
class FrameWindow : public TestWindow {
public:
    FrameWindow() = default;
    explicit FrameWindow(std::string_view layout) { Build(layout); }

    void Build(std::string_view layout) {
        CViewBuildContext context{{.parent = this, .rootView = this}};
        context.Generate(layout);
        // As a window does after loading its own layout.
        MakeReady();
        Settle();
    }

    template <class T>
    T& Find(const char* id) const {
        return dynamic_cast<T&>(*FindChild(RegisterObjectId(id)));
    }

    bool DoValue(const CValueMessage& message) override {
        // The fields' editing is no business of these tests.
        if (message.GetChangeKind() == ChangeKind::EditingBegan || message.GetChangeKind() == ChangeKind::Committed)
            return true;
        std::string word = NameOf(message.GetId()) + ":" + std::to_string(static_cast<int>(message.GetChangeKind()));
        if (const auto* chosen = dynamic_cast<const CValMsg<CObjID>*>(&message)) {
            word += ":" + NameOf(chosen->GetValue()) + "," + NameOf(chosen->GetPrevious()) + "," +
                    NameOf(chosen->GetStart());
        }
        if (const auto* index = dynamic_cast<const CValMsg<unsigned int>*>(&message)) {
            word += ":" + std::to_string(index->GetValue()) + "," + std::to_string(index->GetPrevious()) + "," +
                    std::to_string(index->GetStart());
        }
        fLog.Add(word);
        return true;
    }

    bool DoCommand(const CCommandMessage& message) override {
        if (message.GetId() != kMessage_DisposePane) fCommands.Add(NameOf(message.GetId()));
        return false;
    }

    /// The id's name among those of kNames, else its number.
    static std::string NameOf(CObjID id) {
        if (id == CObjID{}) return "none";
        for (const std::string_view name : kNames) {
            if (RegisterObjectId(name) == id) return std::string{name.substr(name.find('/') + 1)};
        }
        return std::to_string(id.GetNumber());
    }

    /// The ids that the tests' layouts use, written in logs without the "test/".
    static constexpr std::string_view kNames[] = {"test/group", "test/a",      "test/b",    "test/c",
                                                  "test/d",     "test/switch", "test/tabs", "test/field"};

    EventLog fLog;
    EventLog fCommands;
};

}  // namespace Orvix
