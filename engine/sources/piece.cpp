/*
 * Turns a record's line of tab-separated keys and values into one source's fields, and answers
 * questions about its exposure and placement. Each field searches the line from its start, so the
 * order of the keys is free. The exposure settings are kept as they were read and only combined on
 * request, so a later setter takes effect at once. The bounds, the origin and the test for a
 * transformation all come from the same four corners.
 */
#include "engine/sources/piece.h"

#include "core/text/utf8.h"
#include "engine/files/native_paths.h"
#include "engine/files/text_scanning.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Project {

using namespace Orvix;

namespace {

constexpr std::size_t kMaxNameUnits = 299;
constexpr std::size_t kMaxCameraIDBytes = 299;

/// Empty when the key is missing. The first token that begins with the key counts, even if it is another key's value.
std::string_view FindValue(std::string_view line, std::string_view key) {
    while (!line.empty() && !line.starts_with(key)) {
        TakeUpTo(line, '\t');
    }
    // Drops the key and the tab after it: from "fDepth", a tab and "16", seven characters go and
    // "16" is left. The minimum matters when the line is empty or ends with the key, as
    // remove_prefix may not go past the end.
    line.remove_prefix(std::min(key.size() + 1, line.size()));
    return TakeUpTo(line, '\t');
}

std::int32_t FindInteger(std::string_view line, std::string_view key, std::int32_t fallback = 0) {
    std::string_view value = FindValue(line, key);
    return TakeInteger(value).value_or(fallback);
}

double FindReal(std::string_view line, std::string_view key) {
    return GetLeadingReal(FindValue(line, key));
}

std::wstring FindName(std::string_view line) {
    std::string_view value = FindValue(line, "fFullName");
    if (value.empty()) value = FindValue(line, "fName");

    const std::string bytes = DecodePercentEscapes(value);
    // Sized for the worst case, since the converter fills a buffer that is already there. The
    // resize below then cuts it to the units written, and to kMaxNameUnits at most.
    std::wstring name(bytes.size() * kMaxUnitsPerChar, L'\0');
    const std::size_t length = UTF8ToUTF16(UpToNul(bytes), name);
    name.resize(std::min(length, kMaxNameUnits));
    return name;
}

double TakeCoordinate(std::string_view& numbers) {
    SkipSpace(numbers);
    return GetLeadingReal(TakeUpTo(numbers, ' '));
}

// The logarithm of 0 is minus infinity and would swamp the sum, so an unknown setting adds
// nothing.
double Log2UnlessZero(double value) {
    return value == 0 ? 0 : std::log(value) / std::numbers::ln2;
}

// Clamps before the cast, because converting a double that is out of range is undefined. The
// limits are symmetric, -32767 to 32767.
std::int16_t ClampTo16Bits(double value) {
    constexpr double kLimit = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace

LXPiece::LXPiece(const Description& description) : fImage(description), fIsUsed(true) {
    const auto [width, height] = RealPointFromInt(description.size);
    fCorners = {{{0, 0}, {width, 0}, {width, height}, {0, height}}};
}

// A record without a camera or corners keeps what the object had before, while the other fields
// are overwritten even when their keys are missing.
void LXPiece::ParseRecord(std::string_view text) {
    const std::string_view line = TakeUpTo(text, '\n');

    fImage.size = {FindInteger(line, "fWidth"), FindInteger(line, "fHeight")};
    fImage.aspectRatio = FindReal(line, "fAspectRatio");
    fImage.depth = FindInteger(line, "fDepth");
    fConnectedTo = FindInteger(line, "fConnectedTo", kNotConnected);
    fLayerID = FindInteger(line, "fLayerID");
    fExposure = FindReal(line, "fExposure");
    fAperture = FindReal(line, "fAperture");
    fISOValue = FindReal(line, "fISOValue");
    fName = FindName(line);

    if (const std::string_view camera = FindValue(line, "fCameraID"); !camera.empty()) {
        fCameraID = camera.substr(0, kMaxCameraIDBytes);
    }
    if (std::string_view numbers = FindValue(line, "fCorners"); !numbers.empty()) {
        for (RealPoint& corner : fCorners) {
            // Braces evaluate from left to right, so x is taken before y. Parentheses would not
            // promise that order.
            corner = {TakeCoordinate(numbers), TakeCoordinate(numbers)};
        }
    }
}

CStr LXPiece::GetFullName() const {
    return GetFileName(CStr::CStrFromStdWString(fName));
}

double LXPiece::GetExposureValue() const {
    // The stops from f/1 to f/90.
    const double apertureRange = std::log(64 * std::numbers::sqrt2) / std::log(std::numbers::sqrt2);
    // The range is 13 stops. At ISO 100, 1/100 s and an APEX value of 4, the first two terms
    // cancel and 13 - 4 gives 9.
    return Log2UnlessZero(fISOValue) + Log2UnlessZero(fExposure) + (fAperture == 0 ? 0 : apertureRange - fAperture);
}

// Rounds outwards: corners from 0.5 to 99.2 give 0 to 100.
Lumetra::Rect16 LXPiece::GetBounds() const {
    const RealPoint origin = GetOrigin();
    return {.top = ClampTo16Bits(origin.y),
            .left = ClampTo16Bits(origin.x),
            .bottom = ClampTo16Bits(std::ceil(std::ranges::max(fCorners, {}, &RealPoint::y).y)),
            .right = ClampTo16Bits(std::ceil(std::ranges::max(fCorners, {}, &RealPoint::x).x))};
}

RealPoint LXPiece::GetOrigin() const {
    return {std::floor(std::ranges::min(fCorners, {}, &RealPoint::x).x),
            std::floor(std::ranges::min(fCorners, {}, &RealPoint::y).y)};
}

// Moving the image does not count. A fraction of a pixel in the extent is dropped, so 100.4 still
// matches a width of 100, but a mirrored extent of -100 does not.
bool LXPiece::IsTransformed() const {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = fCorners;
    const bool isUpright = topLeft.x == bottomLeft.x && topLeft.y == topRight.y && topRight.x == bottomRight.x &&
                           bottomRight.y == bottomLeft.y;
    const RealPoint extent = bottomRight - topLeft;
    return !isUpright || std::trunc(extent.x) != GetWidth() || std::trunc(extent.y) != GetHeight();
}

}  // namespace Project
