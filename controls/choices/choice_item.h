#pragma once

#include "core/base/flags.h"
#include "core/geometry/rect.h"
#include "core/platform/win32.h"
#include "core/text/str.h"
#include "imaging/images/state_image_set.h"
#include "windows/views/view_types.h"

#include <cstdint>
#include <optional>

namespace Orvix {

class CChoiceList;
class CSystemPort;

using ChoiceItemFlags = Flags<struct ChoiceItemFlagsTag>;
inline constexpr ChoiceItemFlags kChoiceItem_Disabled{0x1};
/// A separator is always disabled too.
inline constexpr ChoiceItemFlags kChoiceItem_Separator{0x2};

/// One entry of a pop-up choice or a combo box: a text, perhaps images, and a word for the caller. The list that
/// holds it owns it; every change but that of the data word is shown at once in the list's native control.
class CChoiceItem {
public:
    CChoiceItem(CChoiceList& owner, const CStr& text, ChoiceItemFlags flags = {});
    CChoiceItem(const CChoiceItem&) = delete;
    CChoiceItem& operator=(const CChoiceItem&) = delete;
    virtual ~CChoiceItem() = default;

    CChoiceList& GetOwner() const { return fOwner; }
    ChoiceItemFlags GetFlags() const { return fFlags; }
    bool IsEnabled() const { return !fFlags.Has(kChoiceItem_Disabled); }
    bool IsSeparator() const { return fFlags.Has(kChoiceItem_Separator); }
    bool IsSelectable() const { return IsEnabled() && !IsSeparator(); }
    const CStr& GetText() const { return fText; }
    /// Null for none.
    const CStateImageSetRef* GetImages() const { return fImages ? &*fImages : nullptr; }
    /// Pixels on the left of the entry in the dropped list; the closed field has none.
    std::uint32_t GetIndent() const { return fIndent; }
    /// Pixels between the image and the text.
    std::uint32_t GetImageGap() const { return fImageGap; }
    std::uint64_t GetData() const { return fData; }

    /// Localises the text.
    virtual void SetText(const CStr& text, Repaint when);
    virtual void Enable(bool enabled, Repaint when);
    /// An empty set removes the images.
    virtual void SetImages(const CStateImageSetRef& images, Repaint when);
    virtual void SetImageGap(std::uint32_t pixels, Repaint when);
    virtual void SetIndent(std::uint32_t pixels, Repaint when);
    virtual void SetData(std::uint64_t data) { fData = data; }

    /// Draws the entry for one request of the native list, whose device context the port lends.
    virtual void Draw(CSystemPort& port, const IntRect& rect, const DRAWITEMSTRUCT& request);

protected:
    /// The separator's line, or the image and the text from `left` on, without the background. Pressed means
    /// highlighted.
    void DrawContent(CSystemPort& port, const IntRect& rect, std::int32_t left, const ImageConditions& state) const;

private:
    void Refresh(Repaint when);

    CChoiceList& fOwner;
    ChoiceItemFlags fFlags;
    CStr fText;
    std::optional<CStateImageSetRef> fImages;
    std::uint32_t fIndent = 0;
    std::uint32_t fImageGap = 0;
    std::uint64_t fData = 0;
};

}  // namespace Orvix
