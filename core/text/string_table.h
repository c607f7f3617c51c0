#pragma once

#include "core/services/service.h"
#include "core/text/str.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Orvix {

/// What inserting does with a key that the table has already.
enum class IfPresent { Keep, Replace };

/// Texts by the keys of their "$$$/" literals, such as "/Orvix/Reporter/Title".
class CStringTable {
public:
    std::optional<CStr> Lookup(std::string_view key) const;
    /// False when the table was left as it was.
    bool Insert(std::string_view key, const CStr& value, IfPresent ifPresent);

private:
    std::map<std::string, CStr, std::less<>> fTexts;
};

/// The texts of the module's string resources, and of every literal that has been resolved since.
CStringTable* TheStringTable(IfMissing ifMissing = IfMissing::Create);
/// Forgets what has been resolved.
void ReloadStringTable();

}  // namespace Orvix
