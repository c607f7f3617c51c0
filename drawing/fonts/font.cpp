#include "drawing/fonts/font.h"

#include "core/errors/system_error.h"
#include "core/locale/system_locale.h"

#include <algorithm>
#include <optional>

namespace Orvix {
namespace {

constexpr char kKeepDefault[] = "<default>";

std::optional<LOGFONTW> ReadDescription(HFONT font) {
    LOGFONTW description{};
    if (!::GetObjectW(font, sizeof description, &description)) return std::nullopt;
    return description;
}

void ApplyStyle(LOGFONTW& description, FontStyle style) {
    description.lfWeight = style.Has(kFontStyle_Bold) ? FW_BOLD : FW_NORMAL;
    description.lfItalic = style.Has(kFontStyle_Italic);
    description.lfUnderline = style.Has(kFontStyle_Underline);
    description.lfStrikeOut = style.Has(kFontStyle_StrikeOut);
}

UniqueFont MakeNativeFont(const CStr& face, std::int32_t size, FontStyle style) {
    LOGFONTW description{};
    description.lfHeight = -size;
    description.lfCharSet = GetSystemFontCharset();
    description.lfOutPrecision = OUT_TT_PRECIS;
    description.lfQuality = DRAFT_QUALITY;
    face.ToStdWString().copy(description.lfFaceName, LF_FACESIZE - 1);
    ApplyStyle(description, style);
    return UniqueFont{::CreateFontIndirectW(&description)};
}

UniqueFont DuplicateIfAny(HFONT font) {
    return font ? DuplicateFont(font) : nullptr;
}

std::optional<std::int32_t> ReadSizeKey(const CStr& key) {
    const CStr text = key.Localized();
    if (text == kKeepDefault) return std::nullopt;
    return std::max(1, text.ToInteger());
}

}  // namespace

CFont::CFontData::CFontData(const CFontData& other)
    : font(DuplicateIfAny(other.font.get())), background(other.background), color(other.color) {}

HFONT CFont::CFontData::GetHandle() const {
    return font ? font.get() : static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
}

CFont::CFont(TextBackground background) : fData(std::in_place, nullptr, background) {}

CFont::CFont(HFONT font, TextBackground background) : fData(std::in_place, DuplicateIfAny(font), background) {}

CFont::CFont(const CStr& face, std::int32_t size, FontStyle style, TextBackground background)
    : fData(std::in_place, MakeNativeFont(face, size, style), background) {}

std::int32_t CFont::GetSize() const {
    const auto description = ReadDescription(GetHandle());
    return description ? -description->lfHeight : 0;
}

void CFont::SetSize(std::int32_t size) {
    if (auto description = ReadDescription(GetHandle())) {
        description->lfHeight = -size;
        Replace(*description);
    }
}

void CFont::SetStyle(FontStyle style) {
    if (auto description = ReadDescription(GetHandle())) {
        ApplyStyle(*description, style);
        Replace(*description);
    }
}

void CFont::Replace(const LOGFONTW& description) {
    if (UniqueFont font{::CreateFontIndirectW(&description)}) fData.Edit().font = std::move(font);
}

void CFont::SelectInto(HDC dc) const {
    const bool isOpaque = fData->background == TextBackground::Opaque;
    ::SelectObject(dc, GetHandle());
    ::SetTextColor(dc, GetColor().ToNative());
    if (isOpaque) ::SetBkColor(dc, kWhite.ToNative());
    ::SetBkMode(dc, isOpaque ? OPAQUE : TRANSPARENT);
}

UniqueFont DuplicateFont(HFONT font) {
    const auto description = ReadDescription(font);
    ThrowLastErrorIfFalse(description.has_value());
    UniqueFont duplicate{::CreateFontIndirectW(&*description)};
    ThrowIfOutOfMemory(duplicate.get());
    return duplicate;
}

CFont MakeFont(const CStr& faceKey, const CStr& sizeKey, FontStyle style, const CFont& base) {
    const CStr face = faceKey.Localized();
    const auto size = ReadSizeKey(sizeKey);
    if (face != kKeepDefault) return CFont{face, size.value_or(base.GetSize()), style};

    CFont font = base;
    if (size) font.SetSize(*size);
    return font;
}

}  // namespace Orvix
