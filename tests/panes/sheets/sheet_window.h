// A window with a cell sheet whose cells are items that write down what reaches them.
#pragma once

#include "controls/fields/edit_string.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/value_message.h"
#include "layout/building/builder_registry.h"
#include "layout/building/view_build_context.h"
#include "panes/sheets/cell_sheet.h"
#include "panes/sheets/cell_sheet_item.h"
#include "tests/panes/pane_fixture.h"
#include "tests/support/event_log.h"
#include "windows/views/pane_builder.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvix {

inline constinit const CNamedId kTestSheet{IdKind::Object, "test/sheet"};

/// Writes each repeated click as "click:index:count" and each command as "command:index"; its width along a strip is
/// its own. It has its cell selected before its context menu opens.
class TestCell : public CCellSheetItem {
public:
    TestCell(CCellSheet& sheet, EventLog& log, std::int32_t width) : CCellSheetItem(sheet), fLog(log), fWidth(width) {}

    bool ClickCount(const CMouseEventInfo&, std::uint32_t count, std::int32_t index, IntPoint) override {
        fLog.Add("click:" + std::to_string(index) + ":" + std::to_string(count));
        return true;
    }

    CMenu* GetContextMenu(std::int32_t index, IntPoint point, const CMouseEventInfo& event,
                          bool& selectFirst) override {
        selectFirst = true;
        return CCellSheetItem::GetContextMenu(index, point, event, selectFirst);
    }

    bool DoCommand(const CCommandMessage& message) override {
        if (message.GetId() == kMessage_DisposePane) return false;
        fLog.Add("command:" + std::to_string(GetIndex()));
        return true;
    }

protected:
    IntPoint MeasureSize(IntPoint available) override {
        return fWidth > 0 ? IntPoint{fWidth, available.y} : CCellSheetItem::MeasureSize(available);
    }

private:
    EventLog& fLog;
    std::int32_t fWidth;
};

/// A cell sheet with an item for every cell; the widths of the items, when given, go in turn.
class TestSheet : public CCellSheet {
public:
    TestSheet(CView& parent, const CViewBuildContext& context) : CCellSheet(parent, context) {}

    static inline std::vector<std::int32_t> sWidths;
    EventLog fLog;

    std::string GetSelectedCells() const {
        std::string cells;
        CellSelection selection;
        GetSelection(selection);
        for (std::size_t index = 0; index < selection.size(); ++index) {
            if (selection[index]) cells += (cells.empty() ? "" : " ") + std::to_string(index);
        }
        return cells;
    }

protected:
    std::int32_t BuildCells() override {
        std::vector<std::unique_ptr<CCellSheetItem>> cells;
        for (std::int32_t index = 0; index < GetCellCount(); ++index) {
            const std::int32_t width = sWidths.empty() ? 0 : sWidths[index % sWidths.size()];
            cells.push_back(std::make_unique<TestCell>(*this, fLog, width));
        }
        SetCells(std::move(cells));
        return GetCellCount();
    }
};

/// A started, active window that builds a layout into itself and writes down the sheet's value messages as
/// "sheet:kind".
class SheetWindow : public TestWindow {
public:
    SheetWindow() { BuilderRegistry::Register<CPaneBuilder<TestSheet>>("TestSheet"); }

    template <class Sheet = TestSheet>
    Sheet& Build(std::string_view layout) {
        CViewBuildContext context{{.parent = this, .rootView = this}};
        context.Generate(layout);
        MakeReady();
        Settle();
        return dynamic_cast<Sheet&>(*FindChild(kTestSheet));
    }

    /// Takes the commands of menus; those of fields go on, as a dialog's would.
    bool DoCommand(const CCommandMessage& message) override {
        if (message.GetId() == kMessage_DisposePane || dynamic_cast<CEditString*>(message.GetSource())) return false;
        fLog.Add("window:command");
        return true;
    }

    bool DoValue(const CValueMessage& message) override {
        if (message.GetId() != kTestSheet) return false;
        fLog.Add("sheet:" + std::to_string(static_cast<int>(message.GetChangeKind())));
        return true;
    }

    EventLog fLog;
};

/// The screen point at the centre of a cell, or at an offset from its top-left.
inline IntPoint PointInCell(const CCellSheet& sheet, std::int32_t index, std::optional<IntPoint> offset = {}) {
    const IntRect cell = sheet.GetCellRect(index);
    const IntPoint local =
        offset ? cell.GetTopLeft() + *offset : IntPoint{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    return sheet.LocalToGlobalPoint(local);
}

}  // namespace Orvix
