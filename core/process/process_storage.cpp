// Where the process's module lies, and how it keeps preferences.
#include "core/files/directory.h"
#include "core/files/file.h"
#include "core/files/file_port.h"
#include "core/platform/module.h"
#include "core/platform/unique_handle.h"
#include "core/process/process.h"
#include "core/streams/container.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Orvix {
namespace {

using Bytes = std::vector<std::byte>;
using UniqueRegistryKey = UniqueHandle<HKEY, ::RegCloseKey>;

std::optional<Bytes> ReadFromRegistry(const PreferenceLocation& location) {
    HKEY opened = nullptr;
    const std::wstring path = location.fKeyPath.ToStdWString();
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return {};
    const UniqueRegistryKey key{opened};

    const std::wstring name = location.fValueName.ToStdWString();
    DWORD size = 0;
    const auto query = [&](void* buffer) {
        return ::RegQueryValueExW(key.get(), name.c_str(), nullptr, nullptr, static_cast<BYTE*>(buffer), &size);
    };
    if (query(nullptr) != ERROR_SUCCESS) return {};
    Bytes bytes(size);
    if (size > 0 && query(bytes.data()) != ERROR_SUCCESS) return {};
    bytes.resize(size);
    return bytes;
}

bool WriteToRegistry(const PreferenceLocation& location, std::span<const std::byte> bytes) {
    HKEY created = nullptr;
    const LSTATUS status = ::RegCreateKeyExW(HKEY_CURRENT_USER, location.fKeyPath.ToStdWString().c_str(), 0, nullptr,
                                             REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &created, nullptr);
    if (status != ERROR_SUCCESS) return false;
    const UniqueRegistryKey key{created};
    return ::RegSetValueExW(key.get(), location.fValueName.ToStdWString().c_str(), 0, REG_BINARY,
                            reinterpret_cast<const BYTE*>(bytes.data()),
                            static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
}

CFile FindPreferenceFile(const CProcess& process, const PreferenceLocation& location) {
    return CFile::AtPath(process.GetAppDataFolder().GetChildPath(location.fFileName));
}

std::optional<Bytes> ReadFromFile(const CFile& file) {
    if (!file.Exists()) return {};
    CFilePort port{file, OpenMode::Read};
    Bytes bytes(static_cast<std::size_t>(port.GetSize()));
    port.ReadBytes(bytes);
    return bytes;
}

}  // namespace

CFile CProcess::GetModuleFile() const {
    return CFile::AtPath(FetchSystemPath(
        [](wchar_t* buffer, DWORD capacity) { return ::GetModuleFileNameW(GetModuleInstance(), buffer, capacity); }));
}

CDirectory CProcess::GetModuleFolder() const {
    return GetModuleFile().GetParent();
}

CDirectory CProcess::GetAppDataFolder() const {
    return CDirectory::CDirectoryOfKind(FolderKind::RoamingAppData);
}

bool CProcess::ReadPreference(const PreferenceLocation& location, CContainer& data, PreferenceStore store) const {
    data.SetLength(0);
    const std::optional bytes = store == PreferenceStore::Registry ? ReadFromRegistry(location)
                                                                   : ReadFromFile(FindPreferenceFile(*this, location));
    if (!bytes) return false;
    data.WriteAt(*bytes, 0);
    data.SetPosition(0);
    return true;
}

bool CProcess::WritePreference(const PreferenceLocation& location, CContainer& data, PreferenceStore store) const {
    data.SetPosition(0);
    if (store == PreferenceStore::Registry) return WriteToRegistry(location, data.GetBytes());
    CFilePort{FindPreferenceFile(*this, location), OpenMode::Replace}.WriteBytes(data.GetBytes());
    return true;
}

}  // namespace Orvix
