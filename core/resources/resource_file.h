#pragma once

#include "core/memory/block.h"
#include "core/platform/module.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Orvix {

/// The raw resources of a module, under type names such as "PNGf". A load gives a copy of the bytes, or nothing
/// when there is no such resource; only lack of memory throws.
class CResourceFile {
public:
    explicit CResourceFile(HMODULE module = GetModuleInstance()) : fModule(module) {}

    std::size_t CountResources(const char* type) const;
    std::optional<CMemoryBlock> LoadResourceById(const char* type, std::uint16_t id) const;
    std::optional<CMemoryBlock> LoadResourceByName(const char* type, const char* name) const;
    /// From 0, in the order in which the system lists the type's resources.
    std::optional<CMemoryBlock> LoadResourceByIndex(const char* type, std::size_t index) const;

private:
    std::optional<CMemoryBlock> Load(HRSRC resource) const;

    HMODULE fModule;
};

}  // namespace Orvix
