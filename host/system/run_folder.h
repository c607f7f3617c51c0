#pragma once

#include "core/platform/win32.h"
#include "host/system/owned.h"

#include <mutex>
#include <string>

namespace StandIn {

/// A folder of its own in the user's temporary folder for the files of one run, such as the plug-in's radiance, which
/// goes with all that is in it when the object does. The run holds a mark in it open, which no other program can
/// delete while the run lives and which goes when the run ends in any way: so each run removes the folders that
/// killed runs left, and never a live run's.
class RunFolder {
public:
    /// Throws Failure, naming the temporary folder, when no folder can be made there.
    RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    ~RunFolder();

    /// Ending in a backslash.
    const std::wstring& GetPath() const { return fPath; }
    /// Gives the folder up and deletes it with what it holds, as far as nothing in it is still open; from any thread,
    /// as often as asked.
    void Remove();

private:
    std::wstring fPath;
    Owned<HANDLE, ::CloseHandle> fMark;
    std::mutex fRemoving;
};

}  // namespace StandIn
