/*
 * Plays the host for code that talks to one through a parameter block of function pointers. The
 * constructor fills the block, and the procs find their data through gHost, so they serve
 * whichever host is current. Suites and properties come from the test, and handles live in
 * fHandles until they are disposed of.
 */
#include "tests/support/fake_host.h"

#include "core/host_interface/result_codes.h"

#include <gtest/gtest.h>

namespace Orvix {

using namespace Lumetra;

namespace {

// The procs are lambdas without captures, as plain function pointers require, so they reach the
// host through this.
FakeHost* gHost = nullptr;

}  // namespace

FakeHost::FakeHost() : fCurrent(gHost, this) {
    block.hostSignature = kSignature_Lumetra;
    InstallBasicSuite();
    InstallHandleProcs();
    InstallPropertyProcs();
}

FakeHost::~FakeHost() {
    EXPECT_EQ(fHandles.size(), 0u) << "handles were leaked";
}

Handle FakeHost::MakeHandle(std::string bytes) {
    // A handle is the address of a list element, which stays put while others come and go.
    return reinterpret_cast<Handle>(&fHandles.emplace_back(std::move(bytes)));
}

void FakeHost::InstallBasicSuite() {
    fBasicSuite.acquire = [](const char* name, std::int32_t version, const void** suite) {
        const auto found = gHost->fSuites.find({name, version});
        // Name and version must both match; a refusal leaves `*suite` alone and is not recorded.
        if (found == gHost->fSuites.end()) return kResult_BadParameter;
        *suite = found->second;
        gHost->acquired.push_back(name);
        return kResult_NoError;
    };
    fBasicSuite.release = [](const char* name, std::int32_t version) {
        EXPECT_TRUE(gHost->fSuites.contains({name, version}));
        gHost->released.push_back(name);
        return kResult_NoError;
    };
    block.basicSuite = &fBasicSuite;
}

void FakeHost::InstallHandleProcs() {
    handleProcs.header.count = 6;
    handleProcs.make = [](std::int32_t size) { return gHost->MakeHandle(std::string(size, '\0')); };
    handleProcs.dispose = [](Handle handle) {
        const HandleData* data = &GetData(handle);
        EXPECT_FALSE(data->isLocked);
        // Compares addresses, since two handles may hold equal bytes.
        gHost->fHandles.remove_if([&](const HandleData& each) { return &each == data; });
    };
    handleProcs.getSize = [](Handle handle) { return static_cast<std::int32_t>(GetData(handle).bytes.size()); };
    // The lock is a flag and not a count, so one unlock ends any number of locks.
    handleProcs.lock = [](Handle handle, MoveHigh) -> void* {
        GetData(handle).isLocked = true;
        return GetData(handle).bytes.data();
    };
    handleProcs.unlock = [](Handle handle) { GetData(handle).isLocked = false; };
    block.handleProcs = &handleProcs;
}

void FakeHost::InstallPropertyProcs() {
    fPropertyProcs.header.count = 2;
    fPropertyProcs.get = [](Code signature, Code key, std::int32_t, std::intptr_t* simple, Handle* complex) {
        const auto found = gHost->fProperties.find({signature, key});
        if (found == gHost->fProperties.end()) return kResult_BadParameter;
        if (const auto* bytes = std::get_if<std::string>(&found->second)) {
            *complex = gHost->MakeHandle(*bytes);
        } else {
            *simple = std::get<std::intptr_t>(found->second);
        }
        return kResult_NoError;
    };
    // Stores the number only, even over a property that held bytes.
    fPropertyProcs.set = [](Code signature, Code key, std::int32_t, std::intptr_t simple, Handle) {
        gHost->fProperties[{signature, key}] = simple;
        return kResult_NoError;
    };
    block.propertyProcs = &fPropertyProcs;
}

}  // namespace Orvix
