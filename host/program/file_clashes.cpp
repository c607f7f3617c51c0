#include "host/program/file_clashes.h"

#include "host/program/toned_output.h"
#include "host/system/file_identity.h"
#include "host/system/full_path.h"

#include <optional>
#include <vector>

namespace StandIn {
namespace {

constexpr int kPictureDepth = 16;
constexpr int kFloatMapDepth = 32;

/// Where a path leads: the file there, or for a file yet to be made, its folder and its name, which by any link to
/// the folder and in any case are the same place to Windows.
struct Place {
    std::optional<FileIdentity> file;
    std::optional<FileIdentity> folder;
    std::wstring name;
    std::wstring fullPath;

    explicit Place(const CallerPath& path) {
        const std::wstring native = path.GetNative();
        file = FindFileIdentity(native);
        fullPath = GetFullPath(native);
        const std::size_t nameStart = fullPath.find_last_of(L"\\/") + 1;
        folder = FindFileIdentity(fullPath.substr(0, nameStart));
        name = fullPath.substr(nameStart);
    }

    bool IsSameAs(const Place& other) const {
        if (file || other.file) return file == other.file;
        if (folder && other.folder) return folder == other.folder && IsSameSpelling(name, other.name);
        return IsSameSpelling(fullPath, other.fullPath);
    }
};

/// The files that the result may become, each once.
std::vector<CallerPath> GetResultPaths(const Options& options) {
    std::vector<CallerPath> paths{{GetOutputPath(options.output.text, options.depth)}};
    for (const int depth : {kPictureDepth, kFloatMapDepth}) {
        CallerPath other{GetOutputPath(options.output.text, depth)};
        if (other.text != paths.front().text) paths.push_back(std::move(other));
    }
    return paths;
}

/// Where each image is, in their order.
std::vector<Place> FindImages(const Options& options) {
    std::vector<Place> images;
    for (const CallerPath& image : options.images)
        images.emplace_back(image);
    return images;
}

/// The first image that `written` would land on, if any.
const CallerPath* FindImageAt(const Place& written, const std::vector<Place>& images, const Options& options) {
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (written.IsSameAs(images[i])) return &options.images[i];
    }
    return nullptr;
}

}  // namespace

void CheckFileClashes(const Options& options) {
    const std::vector<Place> images = FindImages(options);
    const std::vector<CallerPath> results = GetResultPaths(options);
    std::vector<Place> resultPlaces;
    for (const CallerPath& result : results) {
        resultPlaces.emplace_back(result);
        if (const CallerPath* image = FindImageAt(resultPlaces.back(), images, options)) {
            throw BadInput{result.text + ": the result would replace the image " + image->text +
                           "; give it a name of its own"};
        }
    }
    if (!options.report) return;
    const Place report{*options.report};
    if (FindImageAt(report, images, options)) {
        throw BadInput{options.report->text + ": the report would overwrite an image; give it a name of its own"};
    }
    for (const Place& result : resultPlaces) {
        if (report.IsSameAs(result)) {
            throw BadInput{options.report->text + ": the report would overwrite the result; give it a name of its own"};
        }
    }
}

}  // namespace StandIn
