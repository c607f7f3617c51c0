// Looking into, and tampering with, a module that is loaded.
#pragma once

#include "core/platform/win32.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace Project {

DWORD CountExports(HMODULE module);
/// As the module spells them.
std::vector<std::string_view> GetImportedLibraries(HMODULE module);

/// While it lives, the module's calls of an imported function go to another. Throws when there is no such import.
class ReplacedImport {
public:
    ReplacedImport(HMODULE module, std::string_view name, void* replacement);
    template <class Function>
    ReplacedImport(HMODULE module, std::string_view name, Function* replacement)
        : ReplacedImport(module, name, reinterpret_cast<void*>(replacement)) {}
    ReplacedImport(const ReplacedImport&) = delete;
    ReplacedImport& operator=(const ReplacedImport&) = delete;
    ~ReplacedImport() { Swap(); }

private:
    void Swap();

    std::byte* fSlot;
    /// Whichever of the two functions is not in the slot.
    void* fOther;
};

}  // namespace Project
