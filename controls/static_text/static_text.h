#pragma once

#include "drawing/ports/text_options.h"
#include "layout/vocabulary/control_constants.h"
#include "windows/views/pane.h"

#include <optional>

namespace Orvix {

class CViewTracker;

/// A label that the framework draws itself: one line or wrapped text, aligned in its frame, shortened with an ellipsis
/// when it does not fit, and greyed while it cannot be used.
///
/// Two views may be tied to it by their ids: the hot-key target, which takes the keyboard target when the label's
/// mnemonic is typed, and the scrub target, usually a number field, whose value changes as the mouse is dragged
/// sideways over the label. Both are looked up whenever they are needed, so either may come and go.
class CStaticText : public CPane {
public:
    /// Reads everything from the layout.
    CStaticText(CView& parent, const CViewBuildContext& context);
    /// Without hot-key or scrub target, and untrimmed.
    CStaticText(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                const CStr& text, const CFont& font, TextAlign alignX = kAlign_Default,
                TextAlign alignY = kAlign_Default, StaticOptions staticOptions = kStatic_NoOptions);

    /// Fills in the width and height that the layout left out from the text, measured in the root's port.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    const CStr& GetText() const { return fText; }
    const CFont& GetFont() const { return fFont; }
    TextAlign GetAlignX() const { return fAlignX; }
    TextAlign GetAlignY() const { return fAlignY; }
    TextTrim GetTrim() const { return fTrim; }
    CObjID GetHotKeyTargetId() const { return fHotKeyTargetId; }
    CObjID GetScrubTargetId() const { return fScrubTargetId; }
    bool IsWrapped() const { return fWrap; }
    bool IsGroupTitle() const { return fGroupTitle; }

    // Each setter repaints as asked.

    /// Localises the text. With a hot-key target, its mnemonic becomes the label's hot key.
    virtual void SetText(const CStr& text, Repaint when);
    virtual void SetFont(const CFont& font, Repaint when);
    virtual void SetAlignX(TextAlign alignment, Repaint when);
    virtual void SetAlignY(TextAlign alignment, Repaint when);
    virtual void SetTrim(TextTrim trim, Repaint when);
    /// The text's mnemonic becomes the label's hot key, or none with the null id.
    virtual void SetHotKeyId(CObjID targetId, Repaint when);
    using CPane::SetHotKeyId;
    virtual void SetScrubId(CObjID targetId, Repaint when);
    virtual void SetWrap(bool wrap, Repaint when);
    virtual void SetGroupTitle(bool groupTitle, Repaint when);

    // Found below the label first, then anywhere below its parent. Never the label itself.
    virtual CPane* GetHotKeyTarget() const;
    virtual CPane* GetScrubTarget() const;
    /// Whether the scrub target can be used just now and agrees to be scrubbed.
    bool CanScrub() const override;

    /// Hands the request to the hot-key target.
    bool TakeTarget() override;
    using CPane::TakeTarget;

    /// Measured once after each change that affects it; zero outside a window.
    IntPoint GetMinimumSize() const override;
    void OnDraw(const CDrawArea& area) override;
    void AdjustCursor(const CEventInfo& event) override;

    // A scrub, as the label's view tracker reports it.
    bool TrackStart(CViewTracker& tracker) override;
    bool TrackStep1(CViewTracker& tracker, bool moved, bool modifiersChanged) override;
    bool TrackStep4(CViewTracker& tracker, double time) override;
    void TrackEnd(CViewTracker& tracker, bool cancelled) override;

protected:
    /// Scrubs while the button is held, when the label can be used and can scrub.
    void OnPrimaryDown(const CMouseEventInfo& event) override;

private:
    CPane* FindTarget(CObjID id) const;
    void UpdateHotKey();
    TextFlags GetMeasuringFlags() const;
    void Changed(Repaint when);
    void ScrubTarget(const CEventInfo& event, ChangeKind phase, std::int32_t distance) const;

    CStr fText;
    CFont fFont;
    TextAlign fAlignX;
    TextAlign fAlignY;
    TextTrim fTrim = kTrim_None;
    CObjID fHotKeyTargetId;
    CObjID fScrubTargetId;
    bool fWrap;
    bool fGroupTitle;
    mutable std::optional<IntPoint> fNaturalSize;
};

}  // namespace Orvix
