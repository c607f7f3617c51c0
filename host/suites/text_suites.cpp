#include "host/suites/serve.h"
#include "host/suites/suites.h"
#include "host/suites/text_handles.h"

namespace StandIn {
namespace {

using Lumetra::Handle;
using Lumetra::Result;
using Lumetra::WorvelString;

Result MakeText(const wchar_t* text, Handle* made) {
    return Serve("rapidpane.makeText",
                 [&](SuiteState& state) { Require(made) = MakeTextHandle(state, &Require(text)); });
}

Result ReadText(Handle text, wchar_t* buffer, std::int32_t capacity) {
    return Serve("rapidpane.readText",
                 [&](SuiteState& state) { CopyTerminated(ReadTextHandle(state, text), buffer, capacity); });
}

/// This host has no dictionary, so no translated string can have come from it.
std::uint32_t RejectString(SuiteState&) {
    throw Misuse{};
}

}  // namespace

constinit const Lumetra::RapidpaneSuite4 kRapidpaneSuite{.makeText = MakeText, .readText = ReadText};

constinit const Lumetra::WorvelSuite kWorvelSuite{
    .release = [](WorvelString) { return ServeRelease("worvel.release", RejectString); },
    .getLength = [](WorvelString) { return ServeValue("worvel.getLength", RejectString); },
    .exportText = [](WorvelString, wchar_t*, std::uint32_t) { return Serve("worvel.exportText", RejectString); },
};

}  // namespace StandIn
