#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace StandIn {

/// `path` made absolute against the working folder, as the system does. A path that begins "\\?\" is taken as it is
/// written, as Windows takes it: its names may end in a dot or a space, which would otherwise be dropped.
std::wstring GetFullPath(const std::wstring& path);

/// Whether Windows takes two paths or names as the same, as it does regardless of case.
bool IsSameSpelling(std::wstring_view a, std::wstring_view b);

/// The system's own spelling of what `path` leads to once every symbolic link on the way is followed; none when
/// nothing is there. It follows Windows' rules, so under Wine a Unix name that ends in a dot or a space loses that end:
/// such spellings only compare with one another.
std::optional<std::wstring> FindFinalPath(const std::wstring& path);

/// A path that leads to what `path` leads to, by no symbolic link: a Unix path below "\\?\unix" under Wine, the final
/// path elsewhere. None when nothing is there. Throws Failure when Wine cannot spell it, for a name on the way that
/// ends in a dot or a space.
std::optional<std::wstring> FindRealPath(const std::wstring& path);

/// The folder that holds what `path` leads to, spelled as FindRealPath spells it. None when nothing is there. Throws
/// Failure as FindRealPath does, unless only the last name is one that Wine cannot spell.
std::optional<std::wstring> FindRealParent(const std::wstring& path);

}  // namespace StandIn
