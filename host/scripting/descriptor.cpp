/*
 * Keeps scripting values in two parallel lists, searched in order, and hands out number keys for
 * names from one table that the whole program shares. Names are only ever added, so a key stays
 * valid once given.
 */
#include "host/scripting/descriptor.h"

#include "host/system/failure.h"

#include <algorithm>
#include <array>
#include <bit>

namespace StandIn {
namespace {

/// The key of a name is its place here plus 1.
std::vector<std::string>& GetNames() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

Key GetKeyOfName(std::string_view name) {
    std::vector<std::string>& names = GetNames();
    const std::size_t index = std::ranges::find(names, name) - names.begin();
    if (index == names.size()) names.emplace_back(name);
    return static_cast<Key>(index + 1);
}

std::string GetNameOfKey(Key key) {
    if (key >= 1 && key <= GetNames().size()) return GetNames()[key - 1];
    // Reversing the bytes puts the highest first, which on a little-endian machine turns
    // 0x41424344 into "ABCD".
    const auto lowestFirst = std::bit_cast<std::array<char, sizeof key>>(key);
    return {lowestFirst.rbegin(), lowestFirst.rend()};
}

const Value* Descriptor::Find(Key key) const {
    const auto place = std::ranges::find(fKeys, key);
    return place != fKeys.end() ? &fValues[place - fKeys.begin()] : nullptr;
}

void Descriptor::Put(Key key, Value value) {
    const auto place = std::ranges::find(fKeys, key);
    if (place != fKeys.end()) {
        fValues[place - fKeys.begin()] = std::move(value);
        return;
    }
    // Makes room for the key before the value goes in. If memory runs out, it does so before
    // either list has grown, and the two stay in step.
    fKeys.reserve(fKeys.size() + 1);
    fValues.push_back(std::move(value));
    fKeys.push_back(key);
}

void Descriptor::Remove(Key key) {
    const auto place = std::ranges::find(fKeys, key);
    if (place == fKeys.end()) return;
    fValues.erase(fValues.begin() + (place - fKeys.begin()));
    fKeys.erase(place);
}

const Value& Descriptor::Require(Key key) const {
    const Value* value = Find(key);
    if (!value) throw Failure{"the descriptor has no key '" + GetNameOfKey(key) + "'"};
    return *value;
}

}  // namespace StandIn
