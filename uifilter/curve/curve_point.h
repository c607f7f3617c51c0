#pragma once

#include <cstdint>

namespace Project {

/// A control point of the toning curve, in levels 0 to 255.
struct CurvePoint {
    static constexpr std::uint32_t kFlag_Corner = 0x1;

    bool IsCorner() const { return (fFlags & kFlag_Corner) != 0; }
    friend bool operator==(const CurvePoint&, const CurvePoint&) = default;

    float fInput = 0.0f;
    float fOutput = 0.0f;
    std::uint32_t fFlags = 0;  ///< clear: the curve runs smoothly through the point
};

}  // namespace Project
