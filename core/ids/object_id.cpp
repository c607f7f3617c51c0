#include "core/ids/object_id.h"

#include <array>
#include <map>
#include <string>

namespace Orvix {
namespace {

constexpr std::uint32_t kFirstObjectId = 65536;
constexpr std::uint32_t kFirstCommandId = 32768;
constexpr std::uint32_t kFirstMenuId = 16000;

CObjID Register(IdKind kind, std::string_view name, std::uint32_t count, std::uint32_t offset) {
    static std::map<std::string, std::uint32_t, std::less<>> numbers;
    static std::array counters{kFirstObjectId, kFirstCommandId, kFirstMenuId};

    if (name.empty()) return {};
    auto entry = numbers.find(name);
    if (entry == numbers.end()) {
        std::uint32_t& counter = counters[static_cast<std::size_t>(kind)];
        entry = numbers.emplace(name, counter).first;
        counter += count;
    }
    return CObjID{entry->second + offset};
}

}  // namespace

CObjID RegisterObjectId(std::string_view name) {
    return RegisterObjectIdBlock(name, 1);
}

CObjID RegisterObjectIdBlock(std::string_view name, std::uint32_t count, std::uint32_t offset) {
    return Register(IdKind::Object, name, count, offset);
}

CObjID RegisterCommandId(std::string_view name) {
    return RegisterCommandIdBlock(name, 1);
}

CObjID RegisterCommandIdBlock(std::string_view name, std::uint32_t count, std::uint32_t offset) {
    return Register(IdKind::Command, name, count, offset);
}

CObjID RegisterMenuId(std::string_view name) {
    return Register(IdKind::Menu, name, 1, 0);
}

CObjID CNamedId::Get() const {
    if (!fId) fId = Register(fKind, fName, fCount, 0);
    return fId;
}

}  // namespace Orvix
