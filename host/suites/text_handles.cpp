#include "host/suites/text_handles.h"

#include <algorithm>
#include <span>

namespace StandIn {

Lumetra::Handle MakeTextHandle(SuiteState& state, const std::wstring& text) {
    const auto bytes = std::as_bytes(std::span{text.c_str(), text.size() + 1});
    return state.handles.Add({.bytes = {bytes.begin(), bytes.end()}});
}

std::wstring ReadTextHandle(SuiteState& state, Lumetra::Handle handle) {
    const std::vector<std::byte>& bytes = state.handles.Get(handle).bytes;
    std::wstring units(bytes.size() / sizeof(wchar_t), L'\0');
    const auto room = std::as_writable_bytes(std::span{units});
    std::copy_n(bytes.begin(), room.size(), room.begin());
    return units.c_str();
}

}  // namespace StandIn
