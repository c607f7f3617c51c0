#include "host/images/jpeg/buffered_jpeg_start.h"

#include "host/images/jpeg/jpeg_scans.h"
#include "host/system/failure.h"

namespace StandIn {
namespace {

/// The temporary folder is shared by the programs of a user's session, and so is this lock.
constexpr wchar_t kLockName[] = L"Local\\Tonefuse.BufferedJpegStart";

}  // namespace

BufferedJpegStart::BufferedJpegStart(std::string_view file) {
    if (!HasSeveralScans(file)) return;
    fLock.reset(::CreateMutexW(nullptr, FALSE, kLockName));
    if (!fLock) throw Failure{"the system cannot make a lock: error " + std::to_string(::GetLastError())};
    // A lock left by a program that ended while it held it is taken over as it is: the files that it made are
    // closed, and their names free.
    const DWORD waited = ::WaitForSingleObject(fLock.get(), INFINITE);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        throw Failure{"the system cannot take a lock: error " + std::to_string(::GetLastError())};
    }
}

BufferedJpegStart::~BufferedJpegStart() {
    if (fLock) ::ReleaseMutex(fLock.get());
}

}  // namespace StandIn
