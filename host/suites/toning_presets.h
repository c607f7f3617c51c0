// The toning presets: a few built into the host, and the user's own, each a small file in a folder of theirs.
#pragma once

#include "core/host_interface/toning_suite.h"

#include <optional>
#include <string>
#include <vector>

namespace StandIn {

/// The user's presets live in "Tonefuse\Toning Presets\" of their roaming application data. It ends in a backslash.
std::wstring GetUserPresetFolder();

/// The names of the built-in presets, in their order.
std::vector<std::string> GetBuiltInPresetNames();
/// Applies built-in preset `index` to `params`. Its radius is a share of the current one, so that it suits any size;
/// the preset index is left alone.
void ApplyBuiltInPreset(int index, Lumetra::ToningParams& params);

/// A user's preset file: its bytes, and what they hold.
std::string EncodePreset(const Lumetra::ToningParams& params);
/// None when the bytes are not a whole, sound preset.
std::optional<Lumetra::ToningParams> DecodePreset(std::string_view bytes);

/// The user's presets in a folder, by their names in a stable order.
class UserPresets {
public:
    explicit UserPresets(std::wstring folder) : fFolder(std::move(folder)) {}

    /// The names of the files that end in the preset extension, without it, sorted.
    std::vector<std::string> GetNames() const;
    /// Throws Failure when the file cannot be read or is damaged.
    Lumetra::ToningParams Load(const std::string& name) const;
    Lumetra::ToningParams LoadFile(const std::wstring& path) const;
    /// Creates the folder when needed, and replaces a preset of the same name. Answers its place among the names.
    int Save(const std::string& name, const Lumetra::ToningParams& params) const;
    /// Throws Failure when it is not there.
    void Delete(const std::string& name) const;

    const std::wstring& GetFolder() const { return fFolder; }
    std::wstring GetPath(const std::string& name) const;

private:
    std::wstring fFolder;
};

/// A name can be a file's: not empty, no more than 100 characters, and none of the characters that a path forbids.
bool IsPresetName(std::string_view name);

}  // namespace StandIn
