#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace StandIn {

/// Which file a path leads to, whatever its spelling and however many links lead there: the volume's serial number
/// and the file's index on it.
struct FileIdentity {
    std::uint32_t volume = 0;
    std::uint64_t index = 0;

    bool operator==(const FileIdentity&) const = default;
};

/// The file that `path` leads to once symbolic links are followed; none when nothing is there or it cannot be told.
std::optional<FileIdentity> FindFileIdentity(const std::wstring& path);

}  // namespace StandIn
