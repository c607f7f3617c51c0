// Windows with a list box and a list sheet whose rows show their names and write down what reaches them.
#pragma once

#include "core/messages/command_message.h"
#include "core/messages/value_message.h"
#include "drawing/ports/system_port.h"
#include "drawing/regions/draw_area.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/builder_registry.h"
#include "layout/building/view_build_context.h"
#include "panes/lists/list_box.h"
#include "panes/lists/list_sheet.h"
#include "tests/panes/pane_fixture.h"
#include "tests/support/event_log.h"
#include "windows/views/pane_builder.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvix {

inline constinit const CNamedId kTestList{IdKind::Object, "test/list"};

/// Fills the rectangle with the selection colour, or with the light colour while the row's menu is open, and writes
/// the text after an indent for each level.
inline void DrawNamedRow(CSystemPort& port, const IntRect& rect, std::string_view name, std::int32_t depth,
                         bool selected, bool context) {
    CDrawTools& tools = *TheDrawTools();
    port.FillRectWith(rect, selected ? tools.GetSelectionFill() : context ? tools.GetLightFill() : CFill{kWhite});
    constexpr std::int32_t kIndent = 16;
    const IntRect text{rect.left + 4 + depth * kIndent, rect.top, rect.right, rect.bottom};
    port.DrawTextInRect(CStr::CStrFromUTF8(name), text, kAlign_Left, kAlign_Center);
}

/// A list box row with a text, as wide as asked.
class TextItem : public CListBoxItem {
public:
    TextItem(CListBox& list, std::string name, std::int32_t width = 60)
        : CListBoxItem(list), fName(std::move(name)), fWidth(width) {}

    const std::string& GetName() const { return fName; }

    void Draw(std::int32_t index, const IntRect& cell, const IntRect& withSpacing, CDrawArea& area, CRegion& spacing,
              CRegion& marked) override {
        CCellSheetItem::Draw(index, cell, withSpacing, area, spacing, marked);
        DrawNamedRow(area.GetPort(), cell, fName, 0, IsSelected(), false);
    }

protected:
    IntPoint MeasureSize(IntPoint) override { return {fWidth, GetSheet().GetCellSize().y}; }

private:
    std::string fName;
    std::int32_t fWidth;
};

/// A list box that makes a row for each of sNames when it is reloaded.
class TestListBox : public CListBox {
public:
    TestListBox(CView& parent, const CViewBuildContext& context) : CListBox(parent, context) {}

    static inline std::vector<std::string> sNames;

    /// The names in order, "-" for an item of another kind.
    std::string GetNames() const {
        std::string names;
        for (std::uint32_t index = 0; index < GetItemCount(); ++index) {
            const auto* item = dynamic_cast<const TextItem*>(GetItem(index));
            names += (names.empty() ? "" : " ") + (item ? item->GetName() : std::string{"-"});
        }
        return names;
    }

protected:
    void FillItems(ItemArray& items) override {
        for (const std::string& name : sNames) {
            items.push_back(std::make_unique<TextItem>(*this, name));
        }
    }
};

/// What a row of the tree is: a plain row without children, or a node.
struct RowOutline {
    std::string name;
    std::vector<RowOutline> children;
    bool node = false;
};

inline RowOutline Row(std::string name) {
    return {std::move(name), {}, false};
}

inline RowOutline Node(std::string name, std::vector<RowOutline> children = {}) {
    return {std::move(name), std::move(children), true};
}

/// What the rows of a test write down, and the commands after which they remove themselves.
struct RowJournal {
    EventLog log;
    /// A row whose name is here removes itself from its parent when it takes a command.
    std::string removeOnCommand;
};

/// Draws its name, takes the commands of its context menu and has itself made current before that menu opens.
template <class Base>
class NamedRow : public Base {
public:
    NamedRow(CListSheetNode* parent, std::string name, RowJournal& journal)
        : Base(parent), fName(std::move(name)), fJournal(journal) {}

    const std::string& GetName() const { return fName; }
    std::int32_t fHeight = 18;

    void Draw(CListSheet& sheet, CDrawArea& area, const IntRect& row, std::int32_t depth) override {
        DrawNamedRow(area.GetPort(), row, fName, depth, this->IsSelected(), sheet.GetContextSlot() == this);
    }

    CMenu* GetContextMenu(CListSheet& sheet, bool& selectFirst, const CMouseEventInfo& event) override {
        selectFirst = true;
        return Base::GetContextMenu(sheet, selectFirst, event);
    }

    bool DoCommand(const CCommandMessage& message) override {
        if (message.GetId() == kMessage_DisposePane) return false;
        fJournal.log.Add("command:" + fName);
        if (fJournal.removeOnCommand == fName) this->GetParent()->RemoveChild(*this, true, Repaint::Later);
        return true;
    }

protected:
    IntPoint MeasureSize() override { return {static_cast<std::int32_t>(40 + 8 * fName.size()), fHeight}; }

private:
    std::string fName;
    RowJournal& fJournal;
};

using TestRow = NamedRow<CListSheetSlot>;

/// A node whose children are made from a description when they are loaded.
class TestNode : public NamedRow<CListSheetNode> {
public:
    TestNode(CListSheetNode* parent, std::string name, RowJournal& journal, std::vector<RowOutline> children)
        : NamedRow(parent, std::move(name), journal), fOutline(std::move(children)), fJournal(journal) {}

    static void Fill(CListSheetNode& parent, const std::vector<RowOutline>& outline, RowJournal& journal,
                     Children& children) {
        for (const RowOutline& row : outline) {
            if (row.node) {
                children.push_back(std::make_unique<TestNode>(&parent, row.name, journal, row.children));
            } else {
                children.push_back(std::make_unique<TestRow>(&parent, row.name, journal));
            }
        }
    }

    /// Thrown from the next fill, instead of making the children.
    bool fFailNextFill = false;
    int fFills = 0;

    void FillChildren(Children& children) override {
        ++fFills;
        if (std::exchange(fFailNextFill, false)) throw std::runtime_error("no children");
        Fill(*this, fOutline, fJournal, children);
    }

private:
    std::vector<RowOutline> fOutline;
    RowJournal& fJournal;
};

/// The name of a row of the tests, or "" for none.
inline std::string NameOf(const CListSheetSlot* slot) {
    if (const auto* row = dynamic_cast<const TestRow*>(slot)) return row->GetName();
    if (const auto* node = dynamic_cast<const TestNode*>(slot)) return node->GetName();
    return slot && slot->AsRoot() ? "root" : "";
}

/// A list sheet whose top-level rows are sTree.
class TestListSheet : public CListSheet {
public:
    TestListSheet(CView& parent, const CViewBuildContext& context) : CListSheet(parent, context) {}

    static inline std::vector<RowOutline> sTree;
    RowJournal fJournal;

    void FillRoot(CListSheetNode::Children& children) override { TestNode::Fill(GetRoot(), sTree, fJournal, children); }

    /// The shown rows in display order, as "name" with two spaces of indent a level.
    std::string GetShownRows() {
        std::string rows;
        std::int32_t depth = 0;
        for (CListSheetSlot* slot = GetRoot().HasChildren() ? &GetRoot().GetChild(0) : nullptr; slot;
             slot = slot->GetNext(true, true)) {
            depth = 0;
            for (const CListSheetNode* up = slot->GetParent(); up && !up->AsRoot(); up = up->GetParent()) {
                ++depth;
            }
            rows += (rows.empty() ? "" : " ") + std::string(2 * static_cast<std::size_t>(depth), '.') + NameOf(slot);
        }
        return rows;
    }

    /// The shown row of that name.
    CListSheetSlot& Find(std::string_view name) {
        for (CListSheetSlot* slot = GetRoot().HasChildren() ? &GetRoot().GetChild(0) : nullptr; slot;
             slot = slot->GetNext(true, true)) {
            if (NameOf(slot) == name) return *slot;
        }
        throw std::runtime_error("no row " + std::string{name});
    }
};

/// A started, active window that builds a layout into itself and writes down the value messages of the list as
/// "list:kind" and the commands that reach it as "window:command".
class ListWindow : public TestWindow {
public:
    ListWindow() {
        BuilderRegistry::Register<CPaneBuilder<TestListBox>>("TestListBox");
        BuilderRegistry::Register<CPaneBuilder<TestListSheet>>("TestListSheet");
    }

    template <class List>
    List& Build(std::string_view layout) {
        CViewBuildContext context{{.parent = this, .rootView = this}};
        context.Generate(layout);
        MakeReady();
        Settle();
        return dynamic_cast<List&>(*FindChild(kTestList));
    }

    bool DoCommand(const CCommandMessage& message) override {
        if (message.GetId() == kMessage_DisposePane) return false;
        fLog.Add("window:command");
        return true;
    }

    bool DoValue(const CValueMessage& message) override {
        if (message.GetId() != kTestList) return false;
        fLog.Add("list:" + std::to_string(static_cast<int>(message.GetChangeKind())));
        return true;
    }

    EventLog fLog;
};

}  // namespace Orvix
