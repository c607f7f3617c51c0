#pragma once

#include <string>
#include <string_view>

namespace Orvix {

/// A new, empty folder that is deleted with all in it when the object dies. Names are relative to it and may hold
/// backslashes. It uses none of the framework, so it can judge what the framework did.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Without a name, the folder's own path with a backslash at its end.
    std::wstring GetPath(std::wstring_view name = {}) const { return std::wstring{fPath}.append(name); }

    bool Has(std::wstring_view name) const;
    /// Creates or replaces a file, and the folders on the way to it. Answers its path.
    std::wstring Write(std::wstring_view name, std::string_view bytes) const;
    /// Throws when the file cannot be opened.
    std::string Read(std::wstring_view name) const;

private:
    std::wstring fPath;
};

}  // namespace Orvix
