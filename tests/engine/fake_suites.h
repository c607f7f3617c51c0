#pragma once

#include "core/base/scope_exit.h"
#include "core/host_interface/file_list_suite.h"
#include "core/host_interface/memory_suites.h"
#include "core/host_interface/scripting_suites.h"
#include "core/host_interface/text_suites.h"
#include "engine/scripting/host_suites.h"
#include "tests/support/temporary_folder.h"

#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Project {

/// The code of the CLumetraError that an action throws; none when it throws nothing.
template <class Action>
std::optional<int> HostErrorOf(Action action) {
    try {
        action();
    } catch (const Orvix::CLumetraError& error) {
        return error.GetCode();
    }
    return std::nullopt;
}

/// Fills the slots of the suites that the engine itself calls: a temporary folder, text handles, and descriptors of
/// float lists and paths. One at a time. It fails the test when it dies with anything that was not freed.
class FakeSuites {
public:
    using Floats = std::vector<double>;
    struct Record {
        std::map<Lumetra::Code, Floats> lists;
        std::map<Lumetra::Code, std::wstring> paths;
    };

    FakeSuites();
    ~FakeSuites();

    /// A flattened descriptor is the record itself.
    static Lumetra::Handle Flatten(Record& record) { return reinterpret_cast<Lumetra::Handle>(&record); }
    static Record& GetRecord(Lumetra::Descriptor descriptor) { return *reinterpret_cast<Record*>(descriptor); }

    Orvix::TemporaryFolder folder;
    std::string folderPath;
    std::int64_t freeSpace = 1LL << 40;
    std::string browsedUrl;
    /// What freeing a descriptor or a list answers.
    Lumetra::Result freeResult = 0;

private:
    template <class Suite>
    struct Offered : Suite {
        Orvix::ScopedValue<const Suite*> slot{gSuite<Suite>, this};
    };

    void InstallFileList();
    void InstallHandles();
    void InstallDescriptors();
    void InstallLists();

    Orvix::ScopedValue<FakeSuites*> fCurrent;
    Offered<Lumetra::FileListSuite> fFileList;
    Offered<Lumetra::HandleSuite> fHandles;
    Offered<Lumetra::RapidpaneSuite4> fText;
    Offered<Lumetra::DescriptorSuite> fDescriptors;
    Offered<Lumetra::ListSuite> fLists;
    std::list<std::wstring> fLiveTexts;
    std::list<Record> fLiveRecords;
    std::list<Floats> fLiveLists;
};

}  // namespace Project
