/*
 * Reads and writes a camera's response curve as lines of text. Reading loads a bounded start of
 * the file and takes lines off the front of one view, so the steps must keep the order of the
 * lines. Writing builds the whole text before it touches the file.
 */
#include "engine/files/response_curve_file.h"

#include "core/files/file_port.h"
#include "engine/files/text_scanning.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Project {

using namespace Orvix;

namespace {

constexpr std::string_view kMagic = "FusewellResponseCurve_2.0";
constexpr std::int64_t kMaxBytesRead = 1023;
constexpr int kMinCoefficientCount = 2;
constexpr int kDecimals = 6;

std::string ReadStart(const CFile& file) {
    CFilePort port{file, OpenMode::Read};
    std::string bytes(std::min(port.GetSize(), kMaxBytesRead), '\0');
    port.ReadBytes(std::as_writable_bytes(std::span{bytes}));
    return bytes;
}

/// As the C library spells them; they would pass for 0.
bool SpellsNonFinite(std::string_view line) {
    std::string_view word = TakeWord(line);
    // With the sign gone, "-inf" is caught as "inf" is; matching only the beginning catches
    // "infinity" too.
    if (word.starts_with('-') || word.starts_with('+')) word.remove_prefix(1);
    const CStr text = CStr::CStrFromBytes(word);
    return text.StartsWithCString("nan", LetterCase::Ignore) || text.StartsWithCString("inf", LetterCase::Ignore);
}

std::vector<float> ParseCoefficients(std::string_view text) {
    std::string_view heading = TakeUpTo(text, '\n');
    const int count = TakeInteger(heading).value_or(0);
    // The count must be taken before the word, as both eat from the heading: "3 Y coefficients"
    // gives 3, then "Y", and the rest is not looked at. An unreadable count has become 0 and fails
    // here.
    if (count < kMinCoefficientCount || TakeWord(heading) != "Y") return {};

    std::vector<float> coefficients;
    // No memory is reserved for the count, so a huge one just runs out of text and gives an empty
    // result. Lines beyond the count are ignored.
    while (std::ssize(coefficients) < count) {
        if (text.empty()) return {};
        const std::string_view line = TakeUpTo(text, '\n');
        const auto coefficient = static_cast<float>(GetLeadingReal(line));
        if (!std::isfinite(coefficient) || SpellsNonFinite(line)) return {};
        coefficients.push_back(coefficient);
    }
    return coefficients;
}

}  // namespace

std::optional<ResponseCurveFile> ReadResponseCurveFile(const CFile& file) {
    const std::string bytes = ReadStart(file);
    std::string_view text = UpToNul(bytes);
    if (TakeUpTo(text, '\n') != kMagic) return std::nullopt;

    const std::string_view cameraID = TakeUpTo(text, '\n');
    // Damaged coefficients do not lose the camera: its name is still answered, copied because the
    // view points into `bytes`.
    return ResponseCurveFile{std::string{cameraID}, ParseCoefficients(text)};
}

void WriteResponseCurveFile(const CFile& file, const ResponseCurveFile& contents) {
    std::string text = std::string{kMagic} + '\n' + contents.cameraID + '\n';
    text += std::to_string(contents.coefficients.size()) + " Y coefficients\n";
    for (const float coefficient : contents.coefficients) {
        text += CStr::FromNumber(coefficient, kDecimals, NumberFormat::Fixed).GetBytes();
        text += '\n';
    }

    // Opened only now, so that a failure while the text is built leaves the old contents alone.
    CFilePort port{file, OpenMode::Replace};
    port.WriteBytes(std::as_bytes(std::span{text}));
    // Closed explicitly so that a failure to close reaches the caller.
    port.CloseOrThrow();
}

}  // namespace Project
