/*
 * Checks that the descriptor and list wrappers free what they own exactly once and turn host error
 * codes into exceptions, with FakeSuites in the host's place.
 */
#include "engine/scripting/action_descriptor.h"

#include "tests/engine/fake_suites.h"

#include <gtest/gtest.h>

#include <utility>

namespace Project {
namespace {

// FakeSuites fails a test that frees too much or too little.

TEST(ActionDescriptor, FreesWhatItOwnsOnceEvenWhenTheHostFails) {
    // Declared first and so destroyed last, after the wrappers below have freed their handles.
    FakeSuites suites;
    suites.freeResult = Lumetra::kResult_FreedBlock;

    PActionDescriptor made;
    const PActionDescriptor borrowed{made.Get(), Ownership::Borrowed};
    const PActionDescriptor empty{nullptr, Ownership::Owned};
    // From here on only moved may free the handle, while borrowed still reads through it.
    PActionDescriptor moved = std::move(made);

    PActionList list;
    list.PutFloat(1.5);
    moved.PutList('list', list);
    EXPECT_EQ(borrowed.GetList('list').GetFloat(0), 1.5);

    const auto path = Orvix::CStr::CStrFromWide(L"C:\\\u5199");
    moved.PutUnicodeText('path', path);
    EXPECT_EQ(moved.GetUnicodeText('path'), path);
}

TEST(ActionDescriptor, ThrowsTheHostsCode) {
    // This check has to come before FakeSuites is created.
    EXPECT_EQ(HostErrorOf([] { PActionDescriptor{}; }), Lumetra::kResult_BadParameter) << "no suite yet";

    const FakeSuites suites;
    EXPECT_EQ(HostErrorOf([] { PActionDescriptor::HandleToDescriptor(nullptr); }), Lumetra::kResult_NullHandle);
    EXPECT_EQ(HostErrorOf([] { PActionDescriptor{}.GetList('none'); }), Lumetra::kResult_BadParameter);
}

}  // namespace
}  // namespace Project
