#include "core/files/path.h"

#include <algorithm>
#include <utility>

namespace Orvix {
namespace {

constexpr wchar_t kSeparator = L'\\';
constexpr std::wstring_view kNetworkPrefix = L"\\\\";
constexpr std::size_t kNowhere = std::wstring_view::npos;

std::wstring_view GetNetworkRoot(std::wstring_view path) {
    const std::size_t serverEnd = path.find(kSeparator, kNetworkPrefix.size());
    if (serverEnd == kNowhere) return {};
    const std::size_t shareEnd = path.find(kSeparator, serverEnd + 1);
    if (shareEnd == kNowhere) return {};
    return path.substr(0, shareEnd + 1);
}

std::wstring_view GetRoot(std::wstring_view path) {
    if (path.starts_with(kNetworkPrefix)) return GetNetworkRoot(path);
    if (path.empty()) return {};
    for (const std::wstring_view afterLetter : {L":\\", L":"}) {
        if (path.substr(1).starts_with(afterLetter)) return path.substr(0, 1 + afterLetter.size());
    }
    return {};
}

/// Empty when there is no separator.
std::wstring_view UpToLastSeparator(std::wstring_view text) {
    const std::size_t last = text.rfind(kSeparator);
    return text.substr(0, last == kNowhere ? 0 : last + 1);
}

}  // namespace

PathParts SplitPath(std::wstring_view path) {
    const std::wstring_view root = GetRoot(path);
    const std::wstring_view folders = UpToLastSeparator(path.substr(root.size()));
    const std::size_t nameStart = root.size() + folders.size();

    const std::size_t dot = path.rfind(L'.');
    const bool hasExtension = dot != kNowhere && dot != 0 && dot >= nameStart;
    const std::size_t nameEnd = hasExtension ? dot : path.size();
    return {root, folders, path.substr(nameStart, nameEnd - nameStart), path.substr(nameEnd)};
}

std::optional<std::wstring> GetParentPath(std::wstring_view path) {
    const std::wstring_view root = GetRoot(path);
    const std::wstring_view folders = UpToLastSeparator(RemoveTrailingBackslash(path.substr(root.size())));
    std::wstring parent = AppendBackslash(std::wstring{root}.append(folders));
    if (parent.empty() || parent.size() >= path.size()) return std::nullopt;
    return parent;
}

ClimbedPath ClimbPath(std::wstring_view path, int levels) {
    ClimbedPath climbed{std::wstring{path}};
    for (; climbed.levels < levels; ++climbed.levels) {
        std::optional<std::wstring> parent = GetParentPath(climbed.path);
        if (!parent) break;
        climbed.path = std::move(*parent);
    }
    return climbed;
}

std::wstring AppendBackslash(std::wstring path) {
    if (!path.empty() && !path.ends_with(kSeparator)) path += kSeparator;
    return path;
}

std::wstring_view RemoveTrailingBackslash(std::wstring_view path) {
    if (path.ends_with(kSeparator)) path.remove_suffix(1);
    return path;
}

std::wstring SlashesToBackslashes(std::wstring path) {
    std::ranges::replace(path, L'/', kSeparator);
    return path;
}

}  // namespace Orvix
