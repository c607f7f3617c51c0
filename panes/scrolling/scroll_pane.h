#pragma once

#include "windows/views/pane.h"

namespace Orvix {

class CScroller;

/// A pane whose content may be larger than what it shows. It scrolls by the mouse wheel, by the scroller that holds
/// it and by program, and passes every scroll that notifies up its supervisors as a CScrollMessage with its own id,
/// which is how the scroller's bars follow it. Only the axes that its binding makes scrollable move.
class CScrollPane : public CPane {
public:
    /// How far an arrow key or a wheel line and a page move, in pixels per axis. A caller starts from these seeds.
    struct ScrollSteps {
        IntPoint line{1, 1};
        IntPoint page{10, 10};
    };

    /// Of the line on both axes; a page is the bounds less one line, but at least one line.
    static constexpr std::int32_t kLineStep = 16;

    /// Reads the generic pane properties, "view_bounds_width" and "view_bounds_height" giving the content's size.
    CScrollPane(CView& parent, const CViewBuildContext& context);
    /// The content frame becomes (0, 0) to the content size.
    CScrollPane(CView& parent, const CViewBuildContext& context, const IntRect& frame, ViewOptions options,
                ViewBinding binding, IntPoint contentSize, CObjID id);

    /// The parent when it is a scroller; with Search::Deep the nearest scroller up the parent chain. Else null.
    virtual CScroller* FindScroller(Search search) const;
    /// Has the nearest scroller up the chain scroll this pane, by its view id.
    virtual void AttachToScroller();

    virtual ScrollSteps GetScrollSteps() const;
    /// Called with the distance that a wheel is about to scroll, which it may change. Does nothing here.
    virtual void AdjustWheelScroll(IntPoint& distance, IntPoint step, IntPoint count, CModifierKeys modifiers);
    // The scroll positions that Home and End go to: the origin, and the end of the range on both axes.
    virtual IntPoint GetHomePosition() const { return {}; }
    virtual IntPoint GetEndPosition() const { return GetScrollRange(); }

    /// Also has the scroller bring its bars up to date.
    void ZoomBounds(const IntRect& content, IntPoint anchor, RealPoint fraction, double (*round)(double),
                    Invalidate invalidate) override;

    /// Plain white.
    BackFill GetBackFill() const override;
    void OnDraw(const CDrawArea& area) override;

    // The scroller hands these on from its bars and frame.
    /// A count of lines per axis; a positive count scrolls toward the origin. With kModifier_DragFlag each is a page.
    bool OnWheel(const CEventInfo& event, IntPoint amount) override;
    /// A count on the named axes, which scrolls away from the origin when positive.
    bool OnWheel2(const CEventInfo& event, WheelAxis axis, std::int32_t amount) override;

protected:
    void OnScrolled(const ScrollReport& report) override;

private:
    /// Scrolls by `count` steps times `direction` (1 or -1) on the axes where `axes` is 1.
    bool ScrollByWheel(const CEventInfo& event, IntPoint axes, IntPoint count, std::int32_t direction);
};

}  // namespace Orvix
