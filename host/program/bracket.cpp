#include "host/program/bracket.h"

#include "host/images/decoder.h"
#include "host/images/exif.h"
#include "host/sample/sample_scene.h"

#include <algorithm>
#include <cmath>

namespace StandIn {
namespace {

constexpr int kSampleWidth = 1200;
constexpr int kSampleHeight = 800;

// Without them a time of one second would have the exposure value 0, which the plug-in takes for a missing one.
constexpr double kUsualFNumber = 5.6;
constexpr double kUsualIso = 100;

Exposure LoadExposure(const CallerPath& path) {
    return path.Use<BadInput>([&](const std::wstring& native) {
        const std::string file = File{native, File::Mode::Read}.ReadStart();
        return Exposure{path.GetFileName(), ReadExif(file), std::make_shared<Image>(DecodeImage(file))};
    });
}

std::string Describe(const ImageFormat& format) {
    return std::to_string(format.width) + " x " + std::to_string(format.height) + ", " +
           std::to_string(static_cast<int>(format.depth)) + (format.colors == Colors::Gray ? "-bit grey" : "-bit RGB");
}

std::vector<Exposure> LoadFiles(const Options& options) {
    std::vector<Exposure> bracket;
    for (const CallerPath& path : options.images) {
        const Exposure& exposure = bracket.emplace_back(LoadExposure(path));
        const ImageFormat& format = exposure.image->GetFormat();
        const ImageFormat& firstFormat = bracket.front().image->GetFormat();
        if (format != firstFormat) {
            throw BadInput{path.text + ": it is " + Describe(format) + ", but " + options.images.front().text + " is " +
                           Describe(firstFormat) + "; use images of one size and kind"};
        }
        // An attended run leaves the plug-in to ask the user for what the files do not tell.
        if (options.isSilent && exposure.data.seconds == 0 && options.times.empty()) {
            throw BadInput{path.text + ": it has no exposure time in EXIF; give the times with --times"};
        }
    }
    return bracket;
}

/// Where a setting is unknown, it was most likely what it was in the other shots.
void CompleteSetting(std::span<Exposure> bracket, double ExposureData::*setting, double usual) {
    const auto known = std::ranges::find_if(bracket, [&](const Exposure& shot) { return shot.data.*setting != 0; });
    const double likely = known != bracket.end() ? known->data.*setting : usual;
    for (Exposure& shot : bracket) {
        if (shot.data.*setting == 0) shot.data.*setting = likely;
    }
}

double GetStops(const ExposureData& data) {
    return std::log2(data.seconds) + std::log2(data.iso) - 2 * std::log2(data.fNumber);
}

bool AreEquallyExposed(std::span<const Exposure> bracket) {
    constexpr double kRoundingError = 1e-9;
    return std::ranges::all_of(bracket, [&](const Exposure& shot) {
        return std::abs(GetStops(shot.data) - GetStops(bracket.front().data)) < kRoundingError;
    });
}

}  // namespace

std::vector<Exposure> LoadBracket(const Options& options) {
    const bool isSample = options.images.empty();
    std::vector<Exposure> bracket =
        isSample ? PhotographBracket(RenderSampleScene(kSampleWidth, kSampleHeight)) : LoadFiles(options);

    for (std::size_t i = 0; i < options.times.size(); ++i) {
        bracket.at(i).data.seconds = options.times[i];
    }
    CompleteSetting(bracket, &ExposureData::fNumber, kUsualFNumber);
    CompleteSetting(bracket, &ExposureData::iso, kUsualIso);

    if (options.isSilent && AreEquallyExposed(bracket)) {
        throw BadInput{(isSample ? "--times" : options.images.front().text) +
                       ": all the images have the same exposure; use a bracket, or give the true times with --times"};
    }
    return bracket;
}

}  // namespace StandIn
