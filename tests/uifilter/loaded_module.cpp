#include "tests/uifilter/loaded_module.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Project {
namespace {

template <class T>
T* AtAddress(HMODULE module, ULONG_PTR relativeAddress) {
    return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(module) + relativeAddress);
}

template <class T>
const T* GetDirectory(HMODULE module, int entry) {
    const auto* headers = AtAddress<IMAGE_NT_HEADERS>(module, AtAddress<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    return AtAddress<T>(module, headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
}

const IMAGE_IMPORT_DESCRIPTOR* GetFirstImport(HMODULE module) {
    return GetDirectory<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
}

/// The linker aligns the import tables to only four bytes.
ULONG_PTR ReadThunk(HMODULE module, DWORD relativeAddress) {
    ULONG_PTR thunk;
    std::memcpy(&thunk, AtAddress<std::byte>(module, relativeAddress), sizeof thunk);
    return thunk;
}

std::byte* FindImportSlot(HMODULE module, std::string_view name) {
    for (const auto* import = GetFirstImport(module); import->Name != 0; ++import) {
        for (DWORD offset = 0; const ULONG_PTR entry = ReadThunk(module, import->OriginalFirstThunk + offset);
             offset += sizeof entry) {
            if (!IMAGE_SNAP_BY_ORDINAL(entry) &&
                name == AtAddress<char>(module, entry + offsetof(IMAGE_IMPORT_BY_NAME, Name))) {
                return AtAddress<std::byte>(module, import->FirstThunk + offset);
            }
        }
    }
    throw std::invalid_argument{std::string{name} + " is not imported"};
}

}  // namespace

DWORD CountExports(HMODULE module) {
    return GetDirectory<IMAGE_EXPORT_DIRECTORY>(module, IMAGE_DIRECTORY_ENTRY_EXPORT)->NumberOfFunctions;
}

std::vector<std::string_view> GetImportedLibraries(HMODULE module) {
    std::vector<std::string_view> names;
    for (const auto* import = GetFirstImport(module); import->Name != 0; ++import) {
        names.push_back(AtAddress<char>(module, import->Name));
    }
    return names;
}

ReplacedImport::ReplacedImport(HMODULE module, std::string_view name, void* replacement)
    : fSlot(FindImportSlot(module, name)), fOther(replacement) {
    Swap();
}

void ReplacedImport::Swap() {
    DWORD protection = 0;
    ::VirtualProtect(fSlot, sizeof fOther, PAGE_READWRITE, &protection);
    std::swap_ranges(fSlot, fSlot + sizeof fOther, reinterpret_cast<std::byte*>(&fOther));
    ::VirtualProtect(fSlot, sizeof fOther, protection, &protection);
}

}  // namespace Project
