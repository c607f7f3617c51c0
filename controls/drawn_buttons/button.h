#pragma once

#include "controls/drawn_buttons/custom_button.h"
#include "drawing/graphics/button_graphic.h"

#include <memory>

namespace Orvix {

/// A drawn button with a look of its own, which draws the face for the button's state and value; a subclass draws
/// the content inside it. The look comes from "button_style_class" or "button_style".
class CButton : public CCustomButton {
public:
    CButton(CView& parent, const CViewBuildContext& context);
    /// The frame is that of the face; the look's offset is added around it.
    CButton(CView& parent, const IntRect& frame, ViewBinding binding, ViewOptions options, CObjID id, ButtonKind kind,
            ButtonValue value, ButtonStyle style);
    ~CButton() override;

    /// An unset width or height is what the look needs at least, or "interior_width" and "interior_height", with the
    /// look's margins around it.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    /// Null for none.
    const CButtonGraphic* GetGraphic() const { return fGraphic.get(); }
    ButtonStyle GetStyle() const { return fStyle; }

    IntPoint GetMinimumSize() const override;
    void OnDraw(const CDrawArea& area) override;

protected:
    /// Into the rectangle that the look leaves for the content. Here nothing.
    virtual void DrawButtonContent(CSystemPort& /*port*/, const IntRect& /*content*/) {}

    /// What the look adds around the content: the margins and the offset.
    Insets GetLookInsets() const;

private:
    std::unique_ptr<CButtonGraphic> fGraphic;
    ButtonStyle fStyle;
};

}  // namespace Orvix
