#include "host/suites/serve.h"
#include "host/suites/suites.h"

namespace StandIn {
namespace {

using Lumetra::Code;
using Lumetra::Result;
using Token = Lumetra::List;

Result Make(Token* made) {
    return Serve("list.make", [&](SuiteState& state) { Require(made) = state.lists.Add({}); });
}

Result Free(Token token) {
    return ServeRelease("list.free", [&](SuiteState& state) {
        if (state.lists.Get(token).lender) throw Misuse{};
        state.lists.Remove(token);
    });
}

Result GetCount(Token token, std::uint32_t* count) {
    return Serve("list.getCount", [&](SuiteState& state) {
        Require(count) = static_cast<std::uint32_t>(state.lists.Get(token).values.size());
    });
}

Result PutFloat(Token token, double value) {
    return Serve("list.putFloat", [&](SuiteState& state) { state.lists.Get(token).values.emplace_back(value); });
}

Result PutUnitFloat(Token token, Code unit, double value) {
    return Serve("list.putUnitFloat", [&](SuiteState& state) {
        state.lists.Get(token).values.emplace_back(UnitFloat{unit, value});
    });
}

Result PutObject(Token token, Code objectClass, Lumetra::Descriptor value) {
    return Serve("list.putObject", [&](SuiteState& state) {
        state.lists.Get(token).values.emplace_back(Object{objectClass, state.descriptors.Get(value)});
    });
}

Result GetFloat(Token token, std::uint32_t index, double* value) {
    return Serve("list.getFloat", [&](SuiteState& state) {
        const List& values = state.lists.Get(token).values;
        if (index >= values.size()) throw Refusal{};
        Require(value) = Require(std::get_if<double>(&values[index]));
    });
}

}  // namespace

constinit const Lumetra::ListSuite kListSuite{
    .make = Make,
    .free = Free,
    .getCount = GetCount,
    .putFloat = PutFloat,
    .putUnitFloat = PutUnitFloat,
    .putObject = PutObject,
    .getFloat = GetFloat,
};

}  // namespace StandIn
