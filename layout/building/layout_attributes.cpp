/*
 * Carries layout keys from an expression scope into optional members and back, and works out
 * cushions and the view's frame from them. Tables pair the keys with pointers to members, and
 * ReadFrom and WriteTo walk the same alignment and pixel tables. A key that was not given stays
 * empty instead of becoming 0, which the fallbacks, AddCushions and GetFrame depend on.
 */
#include "layout/building/layout_attributes.h"

#include "layout/language/expression_scope.h"
#include "layout/language/wrapping_int.h"

#include <string_view>

namespace Orvix {
namespace {

using Pixels = LayoutAttributes::Pixels;

template <class T>
struct AttributeKey {
    std::string_view key;
    std::optional<T> LayoutAttributes::*attribute;
};

constexpr AttributeKey<LayoutAlignment> kAlignmentKeys[] = {
    {"horizontal", &LayoutAttributes::horizontal},
    {"vertical", &LayoutAttributes::vertical},
    {"child_horizontal", &LayoutAttributes::childHorizontal},
    {"child_vertical", &LayoutAttributes::childVertical},
};

// A further plain pixel key needs only a member and a row here to be both read and written.
constexpr AttributeKey<std::int32_t> kPixelKeys[] = {
    {"width", &LayoutAttributes::width},
    {"height", &LayoutAttributes::height},
    {"left", &LayoutAttributes::left},
    {"top", &LayoutAttributes::top},
    {"right", &LayoutAttributes::right},
    {"bottom", &LayoutAttributes::bottom},
    {"left_offset", &LayoutAttributes::leftOffset},
    {"top_offset", &LayoutAttributes::topOffset},
    {"margin", &LayoutAttributes::margin},
    {"margin_width", &LayoutAttributes::marginWidth},
    {"margin_height", &LayoutAttributes::marginHeight},
    {"margin_left", &LayoutAttributes::marginLeft},
    {"margin_top", &LayoutAttributes::marginTop},
    {"margin_right", &LayoutAttributes::marginRight},
    {"margin_bottom", &LayoutAttributes::marginBottom},
    {"outset", &LayoutAttributes::outset},
    {"cushion", &LayoutAttributes::cushion},
    {"cushion_x", &LayoutAttributes::cushionX},
    {"cushion_y", &LayoutAttributes::cushionY},
    {"cushion_left", &LayoutAttributes::cushionLeft},
    {"cushion_top", &LayoutAttributes::cushionTop},
    {"cushion_right", &LayoutAttributes::cushionRight},
    {"cushion_bottom", &LayoutAttributes::cushionBottom},
    {"spacing", &LayoutAttributes::spacing},
    {"inset", &LayoutAttributes::inset},
    {"top_inset", &LayoutAttributes::topInset},
};

/// Each has two spellings; the first wins.
constexpr struct {
    // With outset_left 4 and left_outset 6, outsetLeft becomes 4. WriteTo uses the second spelling
    // for the four sides.
    std::string_view key, otherKey;
    Pixels LayoutAttributes::*attribute;
} kOutsetKeys[] = {
    {"outset_width", "width_outset", &LayoutAttributes::outsetWidth},
    {"outset_height", "height_outset", &LayoutAttributes::outsetHeight},
    {"outset_left", "left_outset", &LayoutAttributes::outsetLeft},
    {"outset_top", "top_outset", &LayoutAttributes::outsetTop},
    {"outset_right", "right_outset", &LayoutAttributes::outsetRight},
    {"outset_bottom", "bottom_outset", &LayoutAttributes::outsetBottom},
};

// Tests whether a value is given, not whether it is nonzero: a cushion_left of 0 beats a cushion
// of 8.
Pixels FirstGiven(Pixels first, Pixels second, Pixels third = {}) {
    return first ? first : second ? second : third;
}

template <class Enum>
std::optional<Enum> ReadChoice(const CExpressionScope& scope, std::string_view key, Enum first, Enum last) {
    // A missing key turns into kUnsetNumber, which must lie outside the range from first to last
    // to come out as empty. Everything inside the range is accepted, so the enumerators between
    // the two must leave no gaps.
    const auto choice = static_cast<Enum>(scope.GetNumber(key).value_or(kUnsetNumber));
    if (choice < first || choice > last) return std::nullopt;
    return choice;
}

template <class T>
void Write(CExpressionScope& properties, std::string_view key, std::optional<T> value) {
    // An empty value leaves the key as it is in the properties; it does not clear it.
    if (value) properties.SetNumber(key, static_cast<std::int32_t>(*value));
}

/// The frame's two edges along one axis.
std::pair<std::int32_t, std::int32_t> GetEdges(Pixels position, Pixels size, WrappingInt before, WrappingInt after) {
    // A position of 10 and a size of 100 with cushions 5 and 7 give 15 and 15 + 100 - 5 - 7 = 103.
    // Without a position the start is 0, not 5, and the end 88. The sums avoid plain int, whose
    // overflow is undefined.
    const WrappingInt start = position ? *position + before : 0;
    // Without a size both edges coincide, and the cushions cannot make the extent negative.
    const WrappingInt end = size ? start + *size - before - after : start;
    return {start.Get(), end.Get()};
}

}  // namespace

LayoutAttributes LayoutAttributes::ReadFrom(const CExpressionScope& scope) {
    LayoutAttributes attributes;
    attributes.placement = ReadChoice(scope, "placement", LayoutPlacement::Column, LayoutPlacement::Offscreen);
    for (const auto& [key, attribute] : kAlignmentKeys) {
        attributes.*attribute = ReadChoice(scope, key, LayoutAlignment::Fill, LayoutAlignment::End);
    }
    for (const auto& [key, attribute] : kPixelKeys) {
        attributes.*attribute = scope.GetGivenNumber(key);
    }
    for (const auto& [key, otherKey, attribute] : kOutsetKeys) {
        attributes.*attribute = FirstGiven(scope.GetGivenNumber(key), scope.GetGivenNumber(otherKey));
    }
    return attributes;
}

void LayoutAttributes::WriteTo(CExpressionScope& properties) const {
    Write(properties, "placement", placement);
    for (const auto& [key, attribute] : kAlignmentKeys) {
        Write(properties, key, this->*attribute);
    }
    for (const auto& [key, attribute] : kPixelKeys) {
        Write(properties, key, this->*attribute);
    }
    // Each side is settled here: an outset of 2 and an outset_width of 5 give 5 on the left and
    // right, 2 at the top and bottom. The width and height outsets are not written under their own
    // keys, so they live on only in the sides.
    Write(properties, "left_outset", FirstGiven(outsetLeft, outsetWidth, outset));
    Write(properties, "top_outset", FirstGiven(outsetTop, outsetHeight, outset));
    Write(properties, "right_outset", FirstGiven(outsetRight, outsetWidth, outset));
    Write(properties, "bottom_outset", FirstGiven(outsetBottom, outsetHeight, outset));
}

// A cushion_x of 4 and a cushion of 9 give 4 on the left and right but 9 at the top and bottom.
// The fallback counts only when all three are missing.
std::int32_t LayoutAttributes::GetCushionLeft(std::int32_t fallback) const {
    return FirstGiven(cushionLeft, cushionX, cushion).value_or(fallback);
}

std::int32_t LayoutAttributes::GetCushionTop(std::int32_t fallback) const {
    return FirstGiven(cushionTop, cushionY, cushion).value_or(fallback);
}

std::int32_t LayoutAttributes::GetCushionRight(std::int32_t fallback) const {
    return FirstGiven(cushionRight, cushionX, cushion).value_or(fallback);
}

std::int32_t LayoutAttributes::GetCushionBottom(std::int32_t fallback) const {
    return FirstGiven(cushionBottom, cushionY, cushion).value_or(fallback);
}

// A width of 100 with cushions 5 and 7 becomes 112. A second call would add them again and make it
// 124, so it may run only once per measuring. A cushion that is not given adds 0 here; a builder
// with a default of its own has to store it in the attributes first.
void LayoutAttributes::AddCushions() {
    if (width) width = (WrappingInt{*width} + GetCushionLeft() + GetCushionRight()).Get();
    if (height) height = (WrappingInt{*height} + GetCushionTop() + GetCushionBottom()).Get();
}

// Takes off again what AddCushions put on: a box 112 wide at 10, with cushions 5 and 7, gives
// edges 15 and 115, the original 100 apart. Only position and size count; the right and bottom
// attributes play no part.
IntRect LayoutAttributes::GetFrame() const {
    const auto [frameLeft, frameRight] = GetEdges(left, width, GetCushionLeft(), GetCushionRight());
    const auto [frameTop, frameBottom] = GetEdges(top, height, GetCushionTop(), GetCushionBottom());
    return {frameLeft, frameTop, frameRight, frameBottom};
}

}  // namespace Orvix
