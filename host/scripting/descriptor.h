#pragma once

#include "core/host_interface/types.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace StandIn {

/// Four characters (command_keys.h), or what GetKeyOfName() answers.
using Key = Lumetra::Code;

/// The same for the same name, and never four printable characters.
Key GetKeyOfName(std::string_view name);
/// The name that a key stands for, or its four characters.
std::string GetNameOfKey(Key key);

struct Value;
using List = std::vector<Value>;

/// Scripting values by key, in the order in which the keys were first put.
class Descriptor {
public:
    const std::vector<Key>& GetKeys() const { return fKeys; }
    bool Has(Key key) const { return Find(key) != nullptr; }
    /// Null for a missing key.
    const Value* Find(Key key) const;
    /// Throws for a missing key or a value of another type.
    template <class T>
    const T& Get(Key key) const;

    void Put(Key key, Value value);
    void Remove(Key key);

private:
    const Value& Require(Key key) const;

    std::vector<Key> fKeys;
    List fValues;
};

struct UnitFloat {
    Lumetra::Code unit;
    double value;
};

struct FilePath {
    std::wstring text;
};

struct Object {
    Lumetra::Code objectClass;
    Descriptor fields;
};

using ValueVariant = std::variant<std::int32_t, double, bool, std::string, UnitFloat, FilePath, List, Object>;

struct Value : ValueVariant {
    using ValueVariant::variant;
};

template <class T>
const T& Descriptor::Get(Key key) const {
    return std::get<T>(Require(key));
}

}  // namespace StandIn
