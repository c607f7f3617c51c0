#include "host/session/command.h"

#include "host/system/text.h"

#include <cmath>
#include <limits>

namespace StandIn {
namespace {

constexpr std::int32_t kRadianceDepth = 32;

/// The APEX value. 0 would mean that it is unknown, so f/1.0 gets the next best.
double GetApertureValue(double fNumber) {
    if (fNumber <= 0) return 0;
    return fNumber == 1 ? std::numeric_limits<double>::min() : 2 * std::log2(fNumber);
}

std::string EncodeName(std::string_view name) {
    std::string encoded;
    for (const char character : name) {
        // The plug-in takes any token that begins like a key for that key.
        const bool beginsLikeKey = encoded.empty() && character == 'f';
        if (beginsLikeKey || character == '%' || IsControl(character)) {
            encoded += '%' + FormatHex(character);
        } else {
            encoded += character;
        }
    }
    return encoded;
}

std::string DescribeSource(const Exposure& exposure, int layerId) {
    const ImageFormat& format = exposure.image->GetFormat();
    const std::string width = std::to_string(format.width);
    const std::string height = std::to_string(format.height);
    const std::pair<const char*, std::string> fields[] = {
        {"fWidth", width},
        {"fHeight", height},
        {"fAspectRatio", "1"},
        {"fDepth", std::to_string(static_cast<int>(format.depth))},
        {"fConnectedTo", "-1"},
        {"fLayerID", std::to_string(layerId)},
        {"fExposure", FormatNumber(exposure.data.seconds)},
        {"fAperture", FormatNumber(GetApertureValue(exposure.data.fNumber))},
        {"fISOValue", FormatNumber(exposure.data.iso)},
        {"fCorners", "0 0 " + width + " 0 " + width + ' ' + height + " 0 " + height},
        {"fFullName", EncodeName(exposure.name)},
        // It cannot be encoded. As the last, it hides no key that it may resemble.
        {"fCameraID", ToOneLine(exposure.data.camera)},
    };

    std::string line;
    for (const auto& [key, value] : fields) {
        line += key + ('\t' + value + '\t');
    }
    return line + '\n';
}

}  // namespace

Command::Command(std::vector<Exposure> exposures) : layers(std::move(exposures)) {
    parameters.Put(Lumetra::kKey_Sources, DescribeSources(layers));
    parameters.Put(Lumetra::kKey_OutputDepth, kRadianceDepth);
}

std::string DescribeSources(std::span<const Exposure> exposures) {
    std::string text;
    int layerId = 0;
    for (const Exposure& exposure : exposures) {
        text += DescribeSource(exposure, ++layerId);
    }
    return text;
}

}  // namespace StandIn
