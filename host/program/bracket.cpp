#include "host/program/bracket.h"

#include "host/images/decoder.h"
#include "host/images/exif.h"
#include "host/images/level_survey.h"
#include "host/program/bracket_memory.h"
#include "host/program/exposure_check.h"
#include "host/sample/sample_scene.h"
#include "host/system/text.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <thread>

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

/// Reads no more of the file than its header.
ImageHeader ReadHeader(const CallerPath& path) {
    return path.Use<BadInput>([&](const std::wstring& native) {
        const File file{native, File::Mode::Read};
        const std::uint64_t fileSize = file.GetSize();
        const ImageHeader header = ReadImageHeader([&](std::uint64_t offset, std::size_t size) {
            std::string bytes(offset < fileSize ? std::min<std::uint64_t>(size, fileSize - offset) : 0, '\0');
            file.Read(offset, bytes);
            return bytes;
        });
        CheckDecodable(header);
        return header;
    });
}

std::string Describe(const ImageFormat& format) {
    return std::to_string(format.width) + " x " + std::to_string(format.height) + ", " +
           std::to_string(static_cast<int>(format.depth)) + (format.colors == Colors::Gray ? "-bit grey" : "-bit RGB");
}

/// An exposure read, or why it could not be.
struct Loaded {
    std::optional<Exposure> exposure;
    std::exception_ptr failure;

    Exposure Take() {
        if (failure) std::rethrow_exception(failure);
        return std::move(*exposure);
    }
};

/// Reads the files side by side, on as many threads as there are cores, as the system's decoder works on one file at a
/// time.
std::vector<Loaded> LoadSideBySide(std::span<const CallerPath> paths, const ProgressSink& progress) {
    std::vector<Loaded> loaded(paths.size());
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> doneCount = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < paths.size();) {
            try {
                loaded[i].exposure = LoadExposure(paths[i]);
            } catch (...) {
                loaded[i].failure = std::current_exception();
            }
            if (progress) progress(static_cast<double>(++doneCount) / static_cast<double>(paths.size()));
        }
    };
    {
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::jthread> threads(std::clamp<std::size_t>(paths.size(), 1, cores) - 1);
        for (std::jthread& thread : threads)
            thread = std::jthread{work};
        work();
    }
    return loaded;
}

void CheckSameKind(const CallerPath& path, const ImageFormat& format, const CallerPath& firstPath,
                   const ImageFormat& firstFormat) {
    if (format != firstFormat) {
        throw BadInput{path.text + ": it is " + Describe(format) + ", but " + firstPath.text + " is " +
                       Describe(firstFormat) + "; use images of one size and kind"};
    }
}

/// Every file's header is read and they are compared and weighed before any is decoded, which may take long.
void CheckHeaders(std::span<const CallerPath> paths, MergeOutput output) {
    std::vector<ImageHeader> headers;
    for (const CallerPath& path : paths) {
        const ImageHeader& header = headers.emplace_back(ReadHeader(path));
        CheckSameKind(path, header.format, paths.front(), headers.front().format);
    }
    CheckBracketFits(headers, paths.front(), output);
}

std::string DescribeSenselessTime(double seconds) {
    return "its EXIF exposure time of " + FormatNumber(seconds) + " s is not a time";
}

std::vector<Exposure> LoadFiles(const Options& options, const ProgressSink& progress) {
    // The dialog may choose a toned picture for a radiance.
    constexpr int kRadianceDepth = 32;
    CheckHeaders(options.images, options.isSilent && options.depth == kRadianceDepth ? MergeOutput::Radiance
                                                                                     : MergeOutput::TonedPicture);
    std::vector<Loaded> loaded = LoadSideBySide(options.images, progress);
    std::vector<Exposure> bracket;
    // The first file in their order that is wrong is named, as when they are read one after another.
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        const CallerPath& path = options.images[i];
        const Exposure& exposure = bracket.emplace_back(loaded[i].Take());
        const ImageFormat& format = exposure.image->GetFormat();
        // The file may have changed since its header was read.
        CheckSameKind(path, format, options.images.front(), bracket.front().image->GetFormat());
        // An attended run leaves the plug-in to ask the user for what the files do not tell.
        if (options.isSilent && exposure.data.seconds == 0 && options.times.empty()) {
            const std::optional<double> senseless = exposure.data.senselessSeconds;
            throw BadInput{path.text + ": " +
                           (senseless ? DescribeSenselessTime(*senseless) : "it has no exposure time in EXIF") +
                           "; give the times with --times"};
        }
    }
    return bracket;
}

/// A setting of the camera, as the user reads it.
struct Setting {
    double ExposureData::*value;
    const char* name;
    std::string (*describe)(double value);
    /// What it is taken as where no image states it.
    double usual;
};

const Setting kFNumber{&ExposureData::fNumber, "f-number", [](double value) { return "f/" + FormatNumber(value); },
                       kUsualFNumber};
const Setting kIso{&ExposureData::iso, "ISO", [](double value) { return "ISO " + FormatNumber(value); }, kUsualIso};

/// Where a setting is unknown, it was most likely what the other shots state, the most of them; of values stated
/// equally often, the least. Says so of each image that it completes, unless none states it.
void CompleteSetting(std::span<Exposure> bracket, std::span<const ImageLabel> labels, const Setting& setting,
                     const NoteSink& note) {
    std::map<double, int> counts;
    for (const Exposure& shot : bracket) {
        if (shot.data.*setting.value != 0) ++counts[shot.data.*setting.value];
    }
    const auto likely =
        std::ranges::max_element(counts, [](const auto& a, const auto& b) { return a.second < b.second; });
    const double value = likely != counts.end() ? likely->first : setting.usual;
    for (std::size_t i = 0; i < bracket.size(); ++i) {
        double& known = bracket[i].data.*setting.value;
        if (known != 0) continue;
        known = value;
        if (likely != counts.end() && note) {
            note(labels[i].name + ": it states no " + setting.name + "; taken as " + setting.describe(value) + ", as " +
                 (counts.size() == 1 ? "the other images state" : "most of the other images state"));
        }
    }
}

bool IsSameExposure(const Exposure& first, const Exposure& second) {
    constexpr double kRoundingError = 1e-9;
    return std::abs(GetStops(first.data) - GetStops(second.data)) < kRoundingError;
}

/// The plug-in keeps the order of images that state the same exposure: those are put in an order of their own, the
/// brighter first and then by name, so that the result does not depend on the order that the user gave them in.
/// Images of different exposures keep their places.
void OrderEqualExposures(std::vector<Exposure>& bracket) {
    std::vector<bool> isPlaced(bracket.size());
    for (std::size_t first = 0; first < bracket.size(); ++first) {
        if (isPlaced[first]) continue;
        std::vector<std::size_t> places;
        for (std::size_t i = first; i < bracket.size(); ++i) {
            if (IsSameExposure(bracket[i], bracket[first])) {
                places.push_back(i);
                isPlaced[i] = true;
            }
        }
        if (places.size() < 2) continue;
        std::vector<std::pair<double, Exposure>> group;
        for (const std::size_t i : places)
            group.emplace_back(GetMeanLuma(*bracket[i].image), std::move(bracket[i]));
        std::ranges::sort(group, [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second.name < b.second.name;
        });
        for (std::size_t k = 0; k < places.size(); ++k)
            bracket[places[k]] = std::move(group[k].second);
    }
}

bool AreEquallyExposed(std::span<const Exposure> bracket) {
    return std::ranges::all_of(bracket, [&](const Exposure& shot) { return IsSameExposure(shot, bracket.front()); });
}

}  // namespace

std::vector<Exposure> LoadBracket(const Options& options, const ProgressSink& progress, const NoteSink& note) {
    const bool isSample = options.images.empty();
    std::vector<Exposure> bracket =
        isSample ? PhotographBracket(RenderSampleScene(kSampleWidth, kSampleHeight)) : LoadFiles(options, progress);

    for (std::size_t i = 0; i < options.times.size(); ++i) {
        bracket.at(i).data.seconds = options.times[i];
    }
    std::vector<ImageLabel> labels;
    for (std::size_t i = 0; i < bracket.size(); ++i)
        labels.push_back({isSample ? bracket[i].name : options.images.at(i).text, bracket[i].data});
    CompleteSetting(bracket, labels, kFNumber, note);
    CompleteSetting(bracket, labels, kIso, note);

    const bool areEquallyExposed = AreEquallyExposed(bracket);
    if (options.isSilent && areEquallyExposed) {
        throw BadInput{(isSample ? "--times" : options.images.front().text) +
                       ": all the images have the same exposure; use a bracket, or give the true times with --times"};
    }
    // An attended run asks the user for exposures that are all the same, as for unknown ones.
    if (areEquallyExposed) return bracket;
    CheckExposures(bracket, labels);
    OrderEqualExposures(bracket);
    return bracket;
}

}  // namespace StandIn
