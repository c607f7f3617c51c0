#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>

namespace Orvix {

/// Lists in which pixmaps can be kept for reuse, for as long as the process lives.
struct CPixmapCache {
    /// What an element holds is the business of the layer that adds it.
    struct Element {
        virtual ~Element() = default;
    };

    static constexpr std::size_t kGroupCount = 8;
    static constexpr std::size_t kListsPerGroup = 4;
    using Group = std::array<std::list<std::unique_ptr<Element>>, kListsPerGroup>;

    void Clear() { fGroups = {}; }

    std::array<Group, kGroupCount> fGroups;
    std::uint32_t fMinimumSize = 4;
    std::uint32_t fMaximumSize = 4096;
};

}  // namespace Orvix
