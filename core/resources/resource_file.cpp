#include "core/resources/resource_file.h"

namespace Orvix {
namespace {

/// Calls `visit`, which must not throw, with each name of the type until it answers false.
template <class Visit>
void EnumerateNames(HMODULE module, const char* type, Visit visit) {
    const auto relay = [](HMODULE, LPCSTR, LPSTR name, LONG_PTR context) -> BOOL {
        return (*reinterpret_cast<Visit*>(context))(name);
    };
    ::EnumResourceNamesA(module, type, relay, reinterpret_cast<LONG_PTR>(&visit));
}

}  // namespace

std::size_t CResourceFile::CountResources(const char* type) const {
    std::size_t count = 0;
    EnumerateNames(fModule, type, [&](const char*) {
        ++count;
        return true;
    });
    return count;
}

std::optional<CMemoryBlock> CResourceFile::LoadResourceById(const char* type, std::uint16_t id) const {
    return LoadResourceByName(type, MAKEINTRESOURCEA(id));
}

std::optional<CMemoryBlock> CResourceFile::LoadResourceByName(const char* type, const char* name) const {
    return Load(::FindResourceA(fModule, name, type));
}

std::optional<CMemoryBlock> CResourceFile::LoadResourceByIndex(const char* type, std::size_t index) const {
    HRSRC resource = nullptr;
    std::size_t passed = 0;
    EnumerateNames(fModule, type, [&](const char* name) {
        if (passed++ < index) return true;
        resource = ::FindResourceA(fModule, name, type);
        return false;
    });
    return Load(resource);
}

std::optional<CMemoryBlock> CResourceFile::Load(HRSRC resource) const {
    if (!resource) return std::nullopt;

    CMemoryBlock bytes;
    const DWORD size = ::SizeofResource(fModule, resource);
    if (size == 0) return bytes;

    // The memory is part of the module's image: there is nothing to release.
    const HGLOBAL loaded = ::LoadResource(fModule, resource);
    const void* const data = loaded ? ::LockResource(loaded) : nullptr;
    if (!data) return std::nullopt;
    bytes.AssignBytes({static_cast<const std::byte*>(data), size});
    return bytes;
}

}  // namespace Orvix
