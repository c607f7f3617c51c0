#pragma once

#include "core/base/flags.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Orvix {

class CViewBuildContext;

/// A true-or-false key that stands for one bit of an option word.
struct FlagKey {
    enum class Sense { TrueSets, TrueClears };

    template <class Tag>
    constexpr FlagKey(std::string_view key, Flags<Tag> flag, Sense sense = Sense::TrueSets)
        : key(key), bits(flag.GetBits()), sense(sense) {}

    std::string_view key;
    std::uint32_t bits;
    Sense sense;
};

/// The group key's number, else the fallback; then each flag key that is present decides its bit, in their order.
std::uint32_t ReadFlagBits(const CViewBuildContext& context, std::string_view groupKey,
                           std::span<const FlagKey> flagKeys, std::uint32_t fallback);

/// Reads an option word of the view being built, and is called like a function:
///
///     ReadViewOptions(context, kView_NoOptions, {.forced = kView_Target})
template <class FlagSet>
class FlagSetReader {
public:
    /// What the view's class insists on, whatever the layout says. Forced wins.
    struct Masks {
        FlagSet forced{};
        FlagSet forbidden{};
    };

    constexpr FlagSetReader(std::string_view groupKey, std::span<const FlagKey> flagKeys)
        : fGroupKey(groupKey), fFlagKeys(flagKeys) {}

    FlagSet operator()(const CViewBuildContext& context, FlagSet fallback = {}, Masks masks = {}) const {
        const FlagSet given{ReadFlagBits(context, fGroupKey, fFlagKeys, fallback.GetBits())};
        return given.Without(masks.forbidden) | masks.forced;
    }

private:
    std::string_view fGroupKey;
    std::span<const FlagKey> fFlagKeys;
};

}  // namespace Orvix
