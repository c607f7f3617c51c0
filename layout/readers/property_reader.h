#pragma once

#include "core/geometry/rect.h"
#include "layout/building/view_build_context.h"

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Orvix {

/// Reads one property of the view being built from the first of its keys that is present, and is called like a
/// function: `ReadTextAlignX(context, fallback)`.
template <class T, std::optional<T> (CViewBuildContext::*Find)(std::string_view) const>
class PropertyReader {
public:
    /// The most specific key first.
    constexpr PropertyReader(std::string_view first, std::string_view second = {}, std::string_view third = {},
                             std::string_view fourth = {})
        : fKeys{first, second, third, fourth} {}

    T operator()(const CViewBuildContext& context, const T& fallback) const {
        for (const std::string_view key : fKeys) {
            if (key.empty()) break;
            if (const auto value = (context.*Find)(key)) return *value;
        }
        return fallback;
    }

    /// A number as the enumeration of its fallback. The layout may give one that is no enumerator.
    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum> && std::is_same_v<T, std::int32_t>>>
    Enum operator()(const CViewBuildContext& context, Enum fallback) const {
        return static_cast<Enum>((*this)(context, static_cast<T>(fallback)));
    }

private:
    std::array<std::string_view, 4> fKeys;
};

using NumberReader = PropertyReader<std::int32_t, &CViewBuildContext::FindInt>;
using BoolReader = PropertyReader<bool, &CViewBuildContext::FindBool>;
using RealReader = PropertyReader<double, &CViewBuildContext::FindDouble>;
using TextReader = PropertyReader<CStr, &CViewBuildContext::FindString>;
using ObjIDReader = PropertyReader<CObjID, &CViewBuildContext::FindObjID>;

/// Reads a point as two numbers, each with its own keys.
struct PointReader {
    IntPoint operator()(const CViewBuildContext& context, IntPoint fallback) const {
        return {x(context, fallback.x), y(context, fallback.y)};
    }

    NumberReader x, y;
};

/// Reads an amount for each of four sides.
struct SidesReader {
    IntRect operator()(const CViewBuildContext& context, const IntRect& fallback) const {
        return {left(context, fallback.left), top(context, fallback.top), right(context, fallback.right),
                bottom(context, fallback.bottom)};
    }

    NumberReader left, top, right, bottom;
};

}  // namespace Orvix
