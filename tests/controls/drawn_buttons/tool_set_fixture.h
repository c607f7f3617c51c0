/*
 * Lets tests build tool buttons' backing objects that write what happens to them into one shared
 * log. Name fills a map from button id to tool and variant, FindTool answers from it, and Choose
 * stores a choice that the getters then hand back. Tools, variants and set keep references to the
 * log, and the set keeps plain pointers to the tools, so the log must outlive them and the tools
 * must last as long as the set uses them.
 */
#pragma once

#include "controls/drawn_buttons/tool_set.h"
#include "tests/support/event_log.h"

#include <map>
#include <string>

namespace Orvix {

/// A tool or a variant that writes down what its button does with it: "down:NAME" and "clicks:NAME:COUNT".
template <class Base>
class LoggingToolItem : public Base {
public:
    LoggingToolItem(std::string name, EventLog& log, CStateImageSetRef images = {})
        : fName(std::move(name)), fLog(log), fImages(std::move(images)) {}

    const std::string& GetName() const { return fName; }
    const CStateImageSetRef& GetStateImages() const override { return fImages; }
    void OnButtonDown(CToolButton& /*button*/, const CMouseEventInfo& /*event*/) override { fLog.Add("down:" + fName); }
    bool OnClickCount(std::uint32_t count) override {
        fLog.Add("clicks:" + fName + ":" + std::to_string(count));
        return true;
    }

private:
    std::string fName;
    EventLog& fLog;
    CStateImageSetRef fImages;
};

using TestVariant = LoggingToolItem<CToolItem>;

class TestTool : public LoggingToolItem<CTool> {
public:
    using LoggingToolItem::LoggingToolItem;

    CToolItem* GetCurrentVariant() const override { return fCurrentVariant; }
    CToolItem* fCurrentVariant = nullptr;
};

/// A tool set whose buttons are named by id, and which writes down each choice as "chose:TOOL" or
/// "chose:TOOL/VARIANT".
class TestToolSet : public CToolSet {
public:
    TestToolSet(CObjID id, EventLog& log) : fId(id), fLog(log) {}

    // Naming the same id again replaces its earlier entry. One tool may stand under several ids,
    // each with its own variant or none.
    void Name(CObjID buttonId, TestTool& tool, TestVariant* variant = nullptr) {
        fButtons[buttonId] = {&tool, variant};
    }

    CObjID GetToolSetId() const override { return fId; }
    // Uses find and not operator[], so asking for an unnamed id gives an empty choice and adds
    // nothing to the map.
    ToolChoice FindTool(CObjID buttonId) const override {
        const auto found = fButtons.find(buttonId);
        return found == fButtons.end() ? ToolChoice{} : found->second;
    }
    CTool* GetCurrentTool() const override { return fCurrent.tool; }
    CToolItem* GetCurrentVariant() const override { return fCurrent.variant; }
    // The tool must be a TestTool and not null, since the cast is unchecked and its name is read
    // at once; a variant of another type makes the reference cast throw. The choice is stored
    // before RefreshButtons, so whatever that call asks of the getters already sees the new one.
    void Choose(const ToolChoice& choice) override {
        fCurrent = choice;
        std::string text = "chose:" + static_cast<TestTool*>(choice.tool)->GetName();
        if (choice.variant) text += "/" + dynamic_cast<const TestVariant&>(*choice.variant).GetName();
        fLog.Add(text);
        RefreshButtons();
    }

private:
    CObjID fId;
    EventLog& fLog;
    std::map<CObjID, ToolChoice> fButtons;
    ToolChoice fCurrent;
};

}  // namespace Orvix
