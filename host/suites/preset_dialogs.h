// What the host asks the user about toning presets.
#pragma once

#include <optional>
#include <string>

namespace StandIn {

/// A small modal window with a field for the name, OK and Cancel; none when cancelled or left empty. UTF-8.
std::optional<std::string> AskPresetName(const std::string& suggestion);
/// The system's open dialog in `folder`, for preset files; none when cancelled.
std::optional<std::wstring> AskPresetFile(const std::wstring& folder);

}  // namespace StandIn
