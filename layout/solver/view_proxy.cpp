/*
 * Carries views from layout text through the solver to the generator. DescribeView gathers a
 * view's properties, has the generator begin it and reads the solver's box from them; BuildViews
 * later stores the solved box back and has the generator finish the tree. A parent must be
 * described before its children, which take alignments from its box. The tree must be solved
 * between the two steps, since positions are 0 until then.
 */
#include "layout/solver/view_proxy.h"

namespace Orvix {
namespace {

/// The only keys that reach a view from the root scope.
// clang-format off
constexpr std::string_view kLayoutNumberKeys[] = {
    "width", "height", "left_offset", "top_offset", "inset", "top_inset", "spacing",
    "placement", "horizontal", "vertical", "child_horizontal", "child_vertical",
    "outset", "left_outset", "top_outset", "right_outset", "bottom_outset",
    "margin", "margin_width", "margin_height", "margin_left", "margin_top", "margin_right", "margin_bottom",
};
// clang-format on
constexpr std::string_view kLayoutSwitchKeys[] = {"alwaysL2R", "reverse"};

// The tables below fill these fields by order, and all have one type, so two swapped keys would
// compile and quietly trade their meaning.
struct AxisKeys {
    std::string_view position, size, offset;
    std::string_view margins, marginStart, marginEnd;
    std::string_view outsetStart, outsetEnd;
    std::string_view alignment, childAlignment;
};

// clang-format off
constexpr AxisKeys kHorizontalKeys{"left", "width", "left_offset",
                                   "margin_width", "margin_left", "margin_right",
                                   "left_outset", "right_outset",
                                   "horizontal", "child_horizontal"};
constexpr AxisKeys kVerticalKeys{"top", "height", "top_offset",
                                 "margin_height", "margin_top", "margin_bottom",
                                 "top_outset", "bottom_outset",
                                 "vertical", "child_vertical"};
// clang-format on

template <class T = std::int32_t>
T Read(const CExpressionScope& scope, std::string_view key, T fallback = {}) {
    const auto number = scope.GetGivenNumber(key);
    // A key given as 0 counts as given and does not bring in the fallback.
    return number ? static_cast<T>(*number) : fallback;
}

void CopyLayoutKeys(const CExpressionScope& header, CExpressionScope& properties) {
    for (const std::string_view key : kLayoutNumberKeys) {
        // Absent keys stay absent instead of becoming 0, because ReadAxis and InheritAlignment
        // tell the two apart.
        if (const auto number = header.GetGivenNumber(key)) properties.SetNumber(key, *number);
    }
    for (const std::string_view key : kLayoutSwitchKeys) {
        if (const auto number = header.GetGivenNumber(key)) properties.SetNumber(key, *number != 0);
    }
}

/// Outermost first, so that the innermost wins. The root scope is left out.
void CopyEnclosingVariables(const CExpressionScope& scope, CExpressionScope& properties) {
    if (!scope.GetParent()) return;
    CopyEnclosingVariables(*scope.GetParent(), properties);
    properties.SetVariables(scope.ToPropertyList());
}

void InheritAlignment(const BoxAxis& parent, const AxisKeys& keys, CExpressionScope& properties) {
    // The view's own alignment wins, wherever it was copied from. The parent's goes into the
    // properties, not just the box, so the generator is handed it as well.
    if (parent.childAlignment == LayoutAlignment::NotGiven || properties.GetGivenNumber(keys.alignment)) return;
    properties.SetNumber(keys.alignment, static_cast<std::int32_t>(parent.childAlignment));
}

BoxAxis ReadAxis(const CExpressionScope& properties, const AxisKeys& keys, LayoutAlignment childAlignment) {
    // Margins fall back from side to axis to all: "margin" 8, "margin_width" 4 and "margin_left" 2
    // give left 2, right 4, top and bottom 8. Outsets have no axis level.
    const std::int32_t margin = Read(properties, keys.margins, Read(properties, "margin"));
    const std::int32_t outset = Read(properties, "outset");
    return {
        .position = 0,
        .size = Read(properties, keys.size),
        .offset = Read(properties, keys.offset),
        .marginStart = Read(properties, keys.marginStart, margin),
        .marginEnd = Read(properties, keys.marginEnd, margin),
        .outsetStart = Read(properties, keys.outsetStart, outset),
        .outsetEnd = Read(properties, keys.outsetEnd, outset),
        .alignment = Read<LayoutAlignment>(properties, keys.alignment),
        .childAlignment = Read(properties, keys.childAlignment, childAlignment),
    };
}

LayoutBox ReadBox(const CExpressionScope& properties, const CExpressionScope& header) {
    const auto placement = Read(properties, "placement", LayoutPlacement::Column);
    // Children of an offscreen parent fill its width unless "child_horizontal" or their own
    // "horizontal" says otherwise. InheritAlignment hands this default down.
    const bool childrenFill = placement == LayoutPlacement::Offscreen;
    // Presence makes the label, not its width: a "label_width" of 0 still sets hasLabel.
    const auto labelWidth = properties.GetGivenNumber("label_width");
    return {
        .x = ReadAxis(properties, kHorizontalKeys, childrenFill ? LayoutAlignment::Fill : LayoutAlignment::NotGiven),
        .y = ReadAxis(properties, kVerticalKeys, LayoutAlignment::NotGiven),
        .placement = placement,
        .reverse = Read<bool>(properties, "reverse"),
        .spacing = Read(properties, "spacing", Read(header, "gSpace")),
        .inset = Read(properties, "inset"),
        .topInset = Read(properties, "top_inset"),
        .labelWidth = labelWidth.value_or(0),
        .hasLabel = labelWidth.has_value(),
        .childrenSum = 0,
    };
}

void StoreAxis(const BoxAxis& axis, const AxisKeys& keys, CExpressionScope& properties) {
    // Stores what the solver may have changed. Offsets are already part of the position and must
    // not be added to it again.
    properties.SetNumber(keys.position, axis.position.Get());
    properties.SetNumber(keys.size, axis.size.Get());
    properties.SetNumber(keys.outsetStart, axis.outsetStart.Get());
    properties.SetNumber(keys.outsetEnd, axis.outsetEnd.Get());
}

void StoreBox(const LayoutBox& box, CExpressionScope& properties) {
    StoreAxis(box.x, kHorizontalKeys, properties);
    StoreAxis(box.y, kVerticalKeys, properties);
    properties.SetNumber("outset", Read(properties, "outset"));
    // From here on the key is present in every view, so a box read again from these properties
    // would always have a label.
    properties.SetNumber("label_width", box.labelWidth.Get());
}

}  // namespace

ViewProxy DescribeView(std::string_view className, const CExpressionScope& header, const ViewProxy* parent,
                       CGenerator& generator) {
    CExpressionScope properties;
    CopyLayoutKeys(header, properties);
    // Runs after CopyLayoutKeys so that variables of the enclosing scopes replace the values
    // copied there. InheritAlignment must follow both, as it only fills a gap.
    CopyEnclosingVariables(header, properties);
    if (parent) {
        InheritAlignment(parent->box.x, kHorizontalKeys, properties);
        InheritAlignment(parent->box.y, kVerticalKeys, properties);
    }
    generator.BeginView(className, header, properties);

    // Read after BeginView, so the box reflects the properties as that call leaves them, and
    // before the return, which moves them away.
    const LayoutBox box = ReadBox(properties, header);
    return {std::string{className}, std::move(properties), box, {}};
}

CView* BuildViews(ViewProxy& view, CGenerator& generator, CView* parent) {
    StoreBox(view.box, view.properties);
    // The view comes before its children because they need it as their parent. They follow in list
    // order, which MeasureLayout may have reversed.
    CView* const result = generator.EndView(view.className, view.properties, parent);
    for (ViewProxy& child : view.children) {
        BuildViews(child, generator, result);
    }
    return result;
}

}  // namespace Orvix
