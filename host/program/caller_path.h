#pragma once

#include "host/system/failure.h"

#include <string>

namespace StandIn {

/// Set by a caller outside Wine to its working folder: the paths that it passes are then Unix paths.
inline constexpr wchar_t kUnixFolderVariable[] = L"TONEFUSE_UNIX_FOLDER";

/// A path from the command line. Messages repeat it as the caller wrote it.
struct CallerPath {
    /// UTF-8.
    std::string text;

    /// What the system's file functions take.
    std::wstring GetNative() const;
    std::string GetFileName() const;
    /// Whether a name in the path is longer than file systems take: 255 bytes of UTF-8 in a Unix path, as the
    /// caller's file system counts them, or else 255 UTF-16 units.
    bool HasOverlongName() const;

    /// Answers what `work` does with the native path. Its Failure is thrown on as an `Error` that names the file.
    template <class Error>
    auto Use(auto work) const {
        try {
            return work(GetNative());
        } catch (const Failure& failure) {
            throw Error{text + ": " + failure.what()};
        }
    }
};

}  // namespace StandIn
