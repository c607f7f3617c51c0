#pragma once

#include "host/system/failure.h"

#include <string>

namespace StandIn {

/// Set by a caller outside Wine to its working folder: the paths that it passes are then Unix paths. Empty when the
/// caller's working folder no longer exists.
inline constexpr wchar_t kUnixFolderVariable[] = L"TONEFUSE_UNIX_FOLDER";

/// A path from the command line. Messages repeat it as the caller wrote it.
struct CallerPath {
    /// UTF-8.
    std::string text;

    /// What the system's file functions take. A Unix path goes up from a folder ("..") as the kernel does, from where
    /// the folder's links lead. Throws BadInput, which names the path, where CheckUsable would.
    std::wstring GetNative() const;
    std::string GetFileName() const;
    /// Whether a name in the path is longer than file systems take: 255 bytes of UTF-8 in a Unix path, as the
    /// caller's file system counts them, or else 255 UTF-16 units.
    bool HasOverlongName() const;
    /// Throws BadInput for a path by which no file can be found or made as the caller means it: an empty one, and of a
    /// Unix caller, a name with a backslash, which Windows takes for a folder's end, a relative path once the working
    /// folder is gone, and one through /proc/self or /dev/fd, which Wine would take as its own.
    void CheckUsable() const;

    /// Answers what `work` does with the native path. Its Failure is thrown on as an `Error` that names the file.
    template <class Error>
    auto Use(auto work) const {
        const std::wstring native = GetNative();
        try {
            return work(native);
        } catch (const Failure& failure) {
            throw Error{text + ": " + failure.what()};
        }
    }
};

}  // namespace StandIn
