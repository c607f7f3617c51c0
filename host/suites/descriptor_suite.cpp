#include "host/suites/serve.h"
#include "host/suites/suites.h"
#include "host/suites/text_handles.h"

namespace StandIn {
namespace {

using Lumetra::Boolean;
using Lumetra::Handle;
using Lumetra::Result;
using Token = Lumetra::Descriptor;

void RecallLists(SuiteState& state, Token lender) {
    state.lists.RemoveIf([&](const ListEntry& list) { return list.lender == lender; });
}

/// Stores what `makeValue` answers for the state.
Result Put(std::string_view name, Token token, Key key, auto makeValue) {
    return Serve(name, [&](SuiteState& state) {
        state.descriptors.Get(token).Put(key, makeValue(state));
        RecallLists(state, token);
    });
}

template <class T>
const T& Get(SuiteState& state, Token token, Key key) {
    return Require(std::get_if<T>(state.descriptors.Get(token).Find(key)));
}

Result Make(Token* made) {
    return Serve("descriptor.make", [&](SuiteState& state) { Require(made) = state.descriptors.Add({}); });
}

Result Free(Token token) {
    return ServeRelease("descriptor.free", [&](SuiteState& state) {
        state.descriptors.Remove(token);
        RecallLists(state, token);
    });
}

Result HasKey(Token token, Key key, Boolean* hasKey) {
    return Serve("descriptor.hasKey",
                 [&](SuiteState& state) { Require(hasKey) = state.descriptors.Get(token).Has(key); });
}

Result PutInteger(Token token, Key key, std::int32_t value) {
    return Put("descriptor.putInteger", token, key, [&](SuiteState&) { return value; });
}

Result PutFloat(Token token, Key key, double value) {
    return Put("descriptor.putFloat", token, key, [&](SuiteState&) { return value; });
}

Result PutString(Token token, Key key, const char* value) {
    return Put("descriptor.putString", token, key, [&](SuiteState&) { return std::string{&Require(value)}; });
}

Result PutBoolean(Token token, Key key, Boolean value) {
    return Put("descriptor.putBoolean", token, key, [&](SuiteState&) { return value != 0; });
}

Result PutList(Token token, Key key, Lumetra::List value) {
    return Put("descriptor.putList", token, key, [&](SuiteState& state) { return state.lists.Get(value).values; });
}

Result PutObject(Token token, Key key, Lumetra::Code objectClass, Token value) {
    return Put("descriptor.putObject", token, key, [&](SuiteState& state) {
        return Object{objectClass, state.descriptors.Get(value)};
    });
}

Result PutPath(Token token, Key key, Handle path) {
    return Put("descriptor.putPath", token, key,
               [&](SuiteState& state) { return FilePath{ReadTextHandle(state, path)}; });
}

Result GetInteger(Token token, Key key, std::int32_t* value) {
    return Serve("descriptor.getInteger",
                 [&](SuiteState& state) { Require(value) = Get<std::int32_t>(state, token, key); });
}

Result GetStringLength(Token token, Key key, std::uint32_t* length) {
    return Serve("descriptor.getStringLength", [&](SuiteState& state) {
        Require(length) = static_cast<std::uint32_t>(Get<std::string>(state, token, key).size());
    });
}

Result GetString(Token token, Key key, char* buffer, std::uint32_t capacity) {
    return Serve("descriptor.getString",
                 [&](SuiteState& state) { CopyTerminated(Get<std::string>(state, token, key), buffer, capacity); });
}

Result GetBoolean(Token token, Key key, Boolean* value) {
    return Serve("descriptor.getBoolean", [&](SuiteState& state) { Require(value) = Get<bool>(state, token, key); });
}

Result GetList(Token token, Key key, Lumetra::List* value) {
    return Serve("descriptor.getList", [&](SuiteState& state) {
        Require(value) = state.lists.Add({.values = Get<List>(state, token, key), .lender = token});
    });
}

Result GetPath(Token token, Key key, Handle* path) {
    return Serve("descriptor.getPath", [&](SuiteState& state) {
        Require(path) = MakeTextHandle(state, Get<FilePath>(state, token, key).text);
    });
}

Result ToHandle(Token token, Handle* flattened) {
    return Serve("descriptor.toHandle", [&](SuiteState& state) {
        Require(flattened) = state.handles.Add({.flattened = state.descriptors.Get(token)});
    });
}

Result FromHandle(Handle flattened, Token* made) {
    return Serve("descriptor.fromHandle", [&](SuiteState& state) {
        if (!flattened) throw Refusal{Lumetra::kResult_NullHandle};
        const std::optional<Descriptor>& descriptor = state.handles.Get(flattened).flattened;
        if (!descriptor) throw Refusal{};
        Require(made) = state.descriptors.Add(*descriptor);
    });
}

Result StringToKey(const char* name, Key* key) {
    return Serve("scriptingControl.stringToKey", [&](SuiteState&) { Require(key) = GetKeyOfName(&Require(name)); });
}

}  // namespace

constinit const Lumetra::DescriptorSuite kDescriptorSuite{
    .make = Make,
    .free = Free,
    .hasKey = HasKey,
    .putInteger = PutInteger,
    .putFloat = PutFloat,
    .putString = PutString,
    .putBoolean = PutBoolean,
    .putList = PutList,
    .putObject = PutObject,
    .putPath = PutPath,
    .getInteger = GetInteger,
    .getStringLength = GetStringLength,
    .getString = GetString,
    .getBoolean = GetBoolean,
    .getList = GetList,
    .getPath = GetPath,
    .toHandle = ToHandle,
    .fromHandle = FromHandle,
};

constinit const Lumetra::ScriptingControlSuite kScriptingControlSuite{.stringToKey = StringToKey};

}  // namespace StandIn
