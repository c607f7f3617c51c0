#pragma once

#include "core/base/flags.h"
#include "core/geometry/point.h"
#include "core/geometry/rect.h"
#include "windows/views/view_types.h"

#include <cstdint>

namespace Orvix {

class CCellSheet;
class CCommandMessage;
class CDrawArea;
class CEventInfo;
class CKeyboardMessage;
class CMenu;
class CMenuMessage;
class CMouseEventInfo;
class CRegion;
class CValueMessage;

/// One cell of a cell sheet, as an object of its own: it keeps its selected state and its measured size, and answers
/// for its drawing, its mouse and the messages offered to it. Each default hands the question back to the sheet.
/// The sheet owns its items; a subclass of the sheet makes them in CCellSheet::BuildCells.
class CCellSheetItem {
public:
    explicit CCellSheetItem(CCellSheet& sheet) : fSheet(&sheet) {}
    CCellSheetItem(const CCellSheetItem&) = delete;
    CCellSheetItem& operator=(const CCellSheetItem&) = delete;
    /// Tells the sheet, through CCellSheet::OnCellDeleted.
    virtual ~CCellSheetItem();

    CCellSheet& GetSheet() const { return *fSheet; }
    /// -1 when the sheet does not hold it.
    std::int32_t GetIndex() const;

    virtual bool IsSelected() const { return fFlags.Has(kSelected); }
    virtual void SetSelected(bool selected) { fFlags.Set(kSelected, selected); }

    /// Measured when it is not known.
    virtual IntPoint GetSize();
    virtual void InvalidateSize() { fFlags.Clear(kSizeKnown); }
    /// Measures for the sheet's bounds less its frame sizes, unless the size is known.
    virtual void UpdateSize();
    virtual void Remeasure();
    /// Redraws the cell's place, at once or with the next update.
    virtual void Invalidate(Repaint when);

    // The defaults call the sheet's operations of the same purpose. Rectangles are the sheet's local ones; the point
    // of the mouse operations is relative to the cell's rectangle.
    virtual void Draw(std::int32_t index, const IntRect& cell, const IntRect& withSpacing, CDrawArea& area,
                      CRegion& spacing, CRegion& marked);
    virtual bool GetPart(std::int32_t index, IntPoint point, std::uint32_t& part);
    virtual CMenu* GetContextMenu(std::int32_t index, IntPoint point, const CMouseEventInfo& event, bool& selectFirst);
    virtual void AdjustCursor(std::int32_t index, IntPoint point, const CEventInfo& event);
    virtual void AdjustContextCursor(std::int32_t index, IntPoint point, const CEventInfo& event);
    virtual void MouseDown(const CMouseEventInfo& event, std::int32_t index, IntPoint point);
    virtual void RightMouseDown(const CMouseEventInfo& event, std::int32_t index, IntPoint point);
    /// True when the item took the repeated click.
    virtual bool ClickCount(const CMouseEventInfo& event, std::uint32_t count, std::int32_t index, IntPoint point);

    // Offered first while the cell's context menu is open. True takes the message.
    virtual bool DoMenu(const CMenuMessage&) { return false; }
    virtual bool DoCommand(const CCommandMessage&) { return false; }
    virtual bool DoValue(const CValueMessage&) { return false; }
    virtual bool DoKeyboard(const CKeyboardMessage&) { return false; }

protected:
    /// The size for the room the sheet has; here the sheet's cell size.
    virtual IntPoint MeasureSize(IntPoint available);

private:
    using ItemFlags = Flags<struct CellSheetItemFlagsTag>;
    static constexpr ItemFlags kSelected{0x1};
    static constexpr ItemFlags kSizeKnown{0x2};

    CCellSheet* fSheet;
    ItemFlags fFlags;
    IntPoint fSize;
};

}  // namespace Orvix
