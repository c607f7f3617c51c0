#include "host/session/plugin_library.h"

#include "host/system/failure.h"
#include "host/system/text.h"

namespace StandIn {
namespace {

constexpr wchar_t kLibraryName[] = L"Tonefuse.dll";
constexpr wchar_t kPropertyListType[] = L"PROPERTYLIST";
constexpr WORD kPropertyListId = 1;
constexpr std::string_view kEntryPointProperty = "entry";

std::string_view LoadPropertyList(HMODULE module) {
    const HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(kPropertyListId), kPropertyListType);
    if (!resource) return {};
    return {static_cast<const char*>(::LockResource(::LoadResource(module, resource))),
            ::SizeofResource(module, resource)};
}

/// Empty when the list lacks the property.
std::string FindProperty(std::string_view list, std::string_view name) {
    while (!list.empty()) {
        std::string_view line = TakeUntil(list, '\n');
        if (TakeUntil(line, '=') == name) return std::string{TakeUntil(line, '\r')};
    }
    return {};
}

}  // namespace

std::wstring PluginLibrary::GetDefaultPath() {
    std::wstring program(UNICODE_STRING_MAX_CHARS, L'\0');
    program.resize(::GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
    return program.substr(0, program.rfind(L'\\') + 1) + kLibraryName;
}

PluginLibrary::PluginLibrary(const std::wstring& path) : fModule(::LoadLibraryW(path.c_str())) {
    if (!fModule) throw Failure{ToUtf8(path) + ": the plug-in cannot be loaded; put it beside this program"};

    const std::string name = FindProperty(LoadPropertyList(GetModule()), kEntryPointProperty);
    const FARPROC address = ::GetProcAddress(GetModule(), name.c_str());
    if (!address) throw Failure{ToUtf8(path) + ": its property list names no entry point that it has; build it again"};
    fEntryPoint = reinterpret_cast<Lumetra::EntryPoint*>(reinterpret_cast<void (*)()>(address));
}

}  // namespace StandIn
