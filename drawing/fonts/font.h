#pragma once

#include "core/base/flags.h"
#include "core/text/str.h"
#include "drawing/values/color.h"
#include "drawing/values/copy_on_write.h"
#include "drawing/values/gdi_handles.h"

namespace Orvix {

using FontStyle = Flags<struct FontStyleTag>;
inline constexpr FontStyle kFontStyle_Plain{};
inline constexpr FontStyle kFontStyle_Bold{0x1};
inline constexpr FontStyle kFontStyle_Italic{0x2};
inline constexpr FontStyle kFontStyle_Underline{0x4};
inline constexpr FontStyle kFontStyle_StrikeOut{0x8};

/// Opaque text stands on white.
enum class TextBackground { Transparent, Opaque };

/// A native font with the colour of its text, black at first. Copies share the native font until one is changed.
/// It is always usable: where the system refuses a new face, size or style, the font stays what it was.
class CFont {
public:
    /// The stock system font.
    explicit CFont(TextBackground background = TextBackground::Transparent);
    /// A duplicate of the native font, which stays the caller's; the stock system font for null.
    explicit CFont(HFONT font, TextBackground background = TextBackground::Transparent);
    CFont(const CStr& face, std::int32_t size, FontStyle style = kFontStyle_Plain,
          TextBackground background = TextBackground::Transparent);

    /// Valid while this font, or a copy of it, lives unchanged.
    HFONT GetHandle() const { return fData->GetHandle(); }

    /// The height of the characters in pixels. For a native font that goes by the height of its cells, minus that.
    std::int32_t GetSize() const;
    void SetSize(std::int32_t size);
    void SetStyle(FontStyle style);
    CColor GetColor() const { return fData->color; }
    void SetColor(CColor color) { fData.Edit().color = color; }

    /// Keep a copy of the font for as long as it stays selected.
    void SelectInto(HDC dc) const;

private:
    struct CFontData {
        CFontData(UniqueFont font, TextBackground background) : font(std::move(font)), background(background) {}
        CFontData(const CFontData& other);

        HFONT GetHandle() const;

        /// Null for the stock system font.
        UniqueFont font;
        TextBackground background;
        CColor color;
    };

    void Replace(const LOGFONTW& description);

    CopyOnWrite<CFontData> fData;
};

/// Throws CSystemError when the font cannot be read or made again.
UniqueFont DuplicateFont(HFONT font);

/// The base font with the face and the size that two localisable keys name; "<default>" keeps the base's.
/// The style goes with a new face only, so the base should have it already.
CFont MakeFont(const CStr& faceKey, const CStr& sizeKey, FontStyle style, const CFont& base);

}  // namespace Orvix
