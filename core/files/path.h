// Paths as text: nothing here touches a disk. The separator is the backslash, and a folder's path ends with one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvix {

/// Views into a path that, joined in order, give it back.
struct PathParts {
    std::wstring_view root;       ///< "C:", "C:\", "\\server\share\" or empty.
    std::wstring_view folders;    ///< Up to and with the last separator.
    std::wstring_view name;       ///< Without the extension.
    std::wstring_view extension;  ///< With its dot.

    std::wstring GetFullName() const { return std::wstring{name}.append(extension); }
};

PathParts SplitPath(std::wstring_view path);

/// None for a root, and for a bare name, whose folder the path does not tell.
std::optional<std::wstring> GetParentPath(std::wstring_view path);

/// Where a climb ended, and how many levels it went up.
struct ClimbedPath {
    std::wstring path;
    int levels = 0;
};

/// Takes the parent `levels` times, or as often as there is one.
ClimbedPath ClimbPath(std::wstring_view path, int levels);

/// Adds none to a path that ends with one, nor to an empty path, which would become a drive's root.
[[nodiscard]] std::wstring AppendBackslash(std::wstring path);
[[nodiscard]] std::wstring_view RemoveTrailingBackslash(std::wstring_view path);
[[nodiscard]] std::wstring SlashesToBackslashes(std::wstring path);

}  // namespace Orvix
