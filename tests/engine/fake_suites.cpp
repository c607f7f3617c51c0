/*
 * Stands in for the host's function tables with lambdas that work on ordinary C++ objects. Opaque
 * handles are the addresses of those objects, held in lists of live texts, records and float lists
 * until the caller frees them. Freeing an unknown address fails the test, and so does anything
 * still live when the fake is destroyed. The lambdas capture nothing and reach the fake through
 * one global pointer, so a fake must exist while engine code calls them.
 */
#include "tests/engine/fake_suites.h"

#include "core/text/str.h"

#include <gtest/gtest.h>

#include <utility>

namespace Project {

using namespace Lumetra;

namespace {

FakeSuites* gFake = nullptr;

// A std::list keeps its elements in place as others come and go, so an address can serve as the
// handle.
template <class Opaque, class Object>
Result Make(std::list<Object>& live, std::type_identity_t<Object> object, Opaque* made) {
    *made = reinterpret_cast<Opaque>(&live.emplace_back(std::move(object)));
    return kResult_NoError;
}

template <class Object>
Result Free(std::list<Object>& live, const void* address) {
    // Matches by address, so a second free, or a handle into a record, removes nothing and fails.
    EXPECT_EQ(live.remove_if([=](const Object& object) { return &object == address; }), 1u) << "not the caller's";
    // The object is gone even when a test has this report an error.
    return gFake->freeResult;
}

template <class Value>
Result Store(Value* place, std::type_identity_t<Value> value) {
    *place = std::move(value);
    return kResult_NoError;
}

std::wstring& GetText(Handle handle) {
    return *reinterpret_cast<std::wstring*>(handle);
}

FakeSuites::Floats& GetFloats(List list) {
    return *reinterpret_cast<FakeSuites::Floats*>(list);
}

}  // namespace

FakeSuites::FakeSuites()
    : folderPath(Orvix::CStr::CStrFromStdWString(folder.GetPath()).GetBytes()), fCurrent(gFake, this) {
    InstallFileList();
    InstallHandles();
    InstallDescriptors();
    InstallLists();
}

FakeSuites::~FakeSuites() {
    EXPECT_EQ(fLiveTexts.size() + fLiveRecords.size() + fLiveLists.size(), 0u) << "never freed";
}

void FakeSuites::InstallFileList() {
    fFileList.browseUrl = [](const char* url) { return Store(&gFake->browsedUrl, url); };
    // The path is lent, not copied: it points into folderPath and lasts until that string changes.
    fFileList.getTemporaryFolder = [](const char** path) { return Store(path, gFake->folderPath.c_str()); };
    fFileList.getFreeSpace = [](std::int64_t* byteCount) { return Store(byteCount, gFake->freeSpace); };
}

void FakeSuites::InstallHandles() {
    fHandles.make = [](std::int32_t size) {
        Handle made = nullptr;
        // The size counts bytes. The filler is no terminator, so a caller that forgets to write
        // its own is caught in putPath.
        Make(gFake->fLiveTexts, std::wstring(size / sizeof(wchar_t), L'#'), &made);
        return made;
    };
    fHandles.dispose = [](Handle handle) { Free(gFake->fLiveTexts, handle); };
    fHandles.lock = [](Handle handle) -> void* { return GetText(handle).data(); };
    fHandles.unlock = [](Handle) {};

    fText.makeText = [](const wchar_t* text, Handle* made) {
        // The terminator is stored as part of the text, as putPath expects.
        return Make(gFake->fLiveTexts, std::wstring{text} + L'\0', made);
    };
    fText.readText = [](Handle text, wchar_t* buffer, std::int32_t capacity) {
        // Leaves room for the terminator: a capacity of 4 takes at most three characters and a
        // null.
        return Store(buffer + GetText(text).copy(buffer, capacity - 1), L'\0');
    };
}

void FakeSuites::InstallDescriptors() {
    fDescriptors.make = [](Descriptor* made) { return Make(gFake->fLiveRecords, {}, made); };
    fDescriptors.free = [](Descriptor descriptor) { return Free(gFake->fLiveRecords, descriptor); };
    fDescriptors.fromHandle = [](Handle flattened, Descriptor* made) {
        // The descriptor gets its own copy of the record, so later puts do not touch the flattened
        // one.
        return flattened ? Make(gFake->fLiveRecords, *reinterpret_cast<Record*>(flattened), made) : kResult_NullHandle;
    };
    fDescriptors.hasKey = [](Descriptor descriptor, Code key, Boolean* hasKey) {
        return Store(hasKey, GetRecord(descriptor).lists.contains(key));
    };
    fDescriptors.putList = [](Descriptor descriptor, Code key, List value) {
        // Copies the numbers; the list remains the caller's to free.
        return Store(&GetRecord(descriptor).lists[key], GetFloats(value));
    };
    fDescriptors.getList = [](Descriptor descriptor, Code key, List* value) {
        auto& lists = GetRecord(descriptor).lists;
        // Lends the list inside the record. It is not among the live lists, so a caller that frees
        // it fails the test.
        return lists.contains(key) ? Store(value, reinterpret_cast<List>(&lists[key])) : kResult_BadParameter;
    };
    fDescriptors.putPath = [](Descriptor descriptor, Code key, Handle path) {
        EXPECT_TRUE(GetText(path).ends_with(L'\0'));
        return Store(&GetRecord(descriptor).paths[key], GetText(path));
    };
    fDescriptors.getPath = [](Descriptor descriptor, Code key, Handle* path) {
        // Unlike getList, this makes a new text that the caller has to dispose of.
        return Make(gFake->fLiveTexts, GetRecord(descriptor).paths.at(key), path);
    };
}

void FakeSuites::InstallLists() {
    fLists.make = [](List* made) { return Make(gFake->fLiveLists, {}, made); };
    fLists.free = [](List list) { return Free(gFake->fLiveLists, list); };
    fLists.getCount = [](List list, std::uint32_t* count) { return Store(count, GetFloats(list).size()); };
    fLists.putFloat = [](List list, double value) { return Store(&GetFloats(list).emplace_back(), value); };
    fLists.getFloat = [](List list, std::uint32_t index, double* value) {
        // An index past the end throws instead of reading beyond the list.
        return Store(value, GetFloats(list).at(index));
    };
}

}  // namespace Project
