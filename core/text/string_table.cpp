#include "core/text/string_table.h"

#include "core/resources/resource_file.h"
#include "core/streams/container.h"
#include "core/text/string_resource.h"

namespace Orvix {
namespace {

constexpr const char* kStringResourceType = "Wrvl";

class CStringTableService final : public CServiceT<CStringTable> {
    std::unique_ptr<CStringTable> CreateInstance() override {
        auto table = std::make_unique<CStringTable>();
        const CResourceFile resources;
        const std::size_t count = resources.CountResources(kStringResourceType);
        for (std::size_t i = 0; i < count; ++i) {
            if (auto bytes = resources.LoadResourceByIndex(kStringResourceType, i)) {
                CBlockContainer source{*bytes};
                ParseStringResource(*table, source, IfPresent::Replace);
            }
        }
        return table;
    }
};

CStringTableService& GetService() {
    static CStringTableService service;
    return service;
}

}  // namespace

std::optional<CStr> CStringTable::Lookup(std::string_view key) const {
    const auto entry = fTexts.find(key);
    if (entry == fTexts.end()) return std::nullopt;
    return entry->second;
}

bool CStringTable::Insert(std::string_view key, const CStr& value, IfPresent ifPresent) {
    const auto [entry, isNew] = fTexts.try_emplace(std::string{key});
    if (!isNew && ifPresent == IfPresent::Keep) return false;
    entry->second = value;
    return true;
}

CStringTable* TheStringTable(IfMissing ifMissing) {
    return GetService().Get(ifMissing);
}

void ReloadStringTable() {
    GetService().Recreate();
}

}  // namespace Orvix
