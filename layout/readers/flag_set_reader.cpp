/*
 * Builds an option word from one group number and then adjusts it by the individual flag keys that
 * are present.
 */
#include "layout/readers/flag_set_reader.h"

#include "layout/building/view_build_context.h"

namespace Orvix {

std::uint32_t ReadFlagBits(const CViewBuildContext& context, std::string_view groupKey,
                           std::span<const FlagKey> flagKeys, std::uint32_t fallback) {
    auto word = static_cast<std::uint32_t>(context.GetInt(groupKey, static_cast<std::int32_t>(fallback)));
    for (const auto& [key, bits, sense] : flagKeys) {
        const auto value = context.FindBool(key);
        // An absent key keeps the group's bit, which a false one would clear.
        if (!value) continue;
        // For a TrueClears key the test is reversed: false sets the bits and true clears them.
        const bool set = *value == (sense == FlagKey::Sense::TrueSets);
        word = set ? word | bits : word & ~bits;
    }
    return word;
}

}  // namespace Orvix
