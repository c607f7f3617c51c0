/*
 * Answers questions about native paths in two ways: the name functions cut the string alone, while
 * the others ask the file system on each call. Nothing is remembered between calls, so an answer
 * can be out of date by the time it is used.
 */
#include "engine/files/native_paths.h"

#include "core/errors/system_error.h"
#include "core/host_interface/result_codes.h"

namespace Project {

using namespace Orvix;

namespace {

constexpr char kPresetExtension[] = "qtr";

}  // namespace

CStr GetFileName(const CStr& path) {
    const std::string_view bytes = path.GetBytes();
    const std::size_t backslash = bytes.rfind('\\');
    // A path with no backslash is a name already, and one that ends in a backslash gives an empty
    // name.
    return backslash == std::string_view::npos ? path : CStr::CStrFromUTF8(bytes.substr(backslash + 1));
}

CStr GetFileNameWithoutExtension(const CStr& path) {
    return GetFileName(path).SplitExtension().base;
}

Lumetra::Result CheckPathExists(const CStr& path) {
    return CVolEntry::AtPath(path.ToStdWString()).Exists() ? Lumetra::kResult_NoError : Lumetra::kResult_FileNotFound;
}

bool IsFolder(const CStr& path) {
    return CDirectory::AtPath(path.ToStdWString()).Exists();
}

bool IsWritableFolder(const CStr& path) {
    // If the folder vanishes after the first test, GetFileAttributesW answers
    // INVALID_FILE_ATTRIBUTES, which has every bit set, so the result is still false.
    return IsFolder(path) && !(::GetFileAttributesW(path.ToStdWString().c_str()) & FILE_ATTRIBUTE_READONLY);
}

std::vector<CStr> ListFiles(const CDirectory& folder) {
    ThrowErrorCodeIfFalse(folder.Exists(), ERROR_PATH_NOT_FOUND);
    std::vector<CStr> paths;
    for (const CVolEntry& entry : folder.GetEntries()) {
        if (entry.IsFile()) paths.push_back(entry.GetPath());
    }
    return paths;
}

std::vector<CStr> ListPresetFiles(const CDirectory& folder) {
    std::vector<CStr> paths = ListFiles(folder);
    std::erase_if(paths, [](const CStr& path) {
        // Zero means equal, so whatever differs by more than case is erased.
        return GetFileName(path).SplitExtension().extension.CompareCString(kPresetExtension, LetterCase::Ignore) != 0;
    });
    return paths;
}

}  // namespace Project
