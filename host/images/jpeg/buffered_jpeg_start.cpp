#include "host/images/jpeg/buffered_jpeg_start.h"

#include "host/images/jpeg/jpeg_scans.h"
#include "host/system/failure.h"
#include "host/system/owned.h"

#include <atomic>
#include <mutex>
#include <string>

namespace StandIn {
namespace {

/// The temporary folder is shared by the programs of a user's session, and so is this lock.
constexpr wchar_t kLockName[] = L"Local\\Tonefuse.BufferedJpegStart";
/// Another program may hold the shared lock for ever: stopped, or in a debugger. Past this, the starts of this
/// program go on without it.
constexpr DWORD kSharedLockPatience = 3000;
/// Once the lock was not had in time, for each start after: far longer than a start that goes on holds it.
constexpr DWORD kStuckLockPatience = 500;

/// Starts in this program wait for each other, with the shared lock or without it.
std::mutex gOwnStarts;
/// Set once the shared lock was not had in time, so that each file after does not wait as long again; cleared when it
/// is had once more.
std::atomic<bool> gIsSharedLockStuck = false;

[[noreturn]] void ThrowLockFailure() {
    throw Failure{"the system cannot make or take a lock: error " + std::to_string(::GetLastError())};
}

/// Reads another stream, and holds the lock from its making until the first read at or beyond `headersEnd`, or
/// until LetGo: the decoder asks for more only once it has used all that it was given, so by then it has taken in
/// the headers and made its temporary files. Any thread may read; only the one that made it lets the lock go, as the
/// system's mutexes require, which the decoder's start on that thread does.
/// A reference-counted COM object. No exception leaves its methods.
// COM interfaces have no virtual destructor: Release deletes the object, whose destructor is private.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class WatchingStream final : public IStream {
public:
    WatchingStream(IStream& inner, std::size_t headersEnd)
        : fInner(&inner), fHeadersEnd(headersEnd), fOwnStart(gOwnStarts) {
        fLock.reset(::CreateMutexW(nullptr, FALSE, kLockName));
        if (!fLock) ThrowLockFailure();
        // A lock left by a program that ended while it held it is taken over as it is: the files that it made are
        // closed, and their names free.
        const DWORD waited =
            ::WaitForSingleObject(fLock.get(), gIsSharedLockStuck ? kStuckLockPatience : kSharedLockPatience);
        if (waited == WAIT_TIMEOUT) {
            gIsSharedLockStuck = true;
            fLock.reset();
        } else if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
            ThrowLockFailure();
        } else {
            gIsSharedLockStuck = false;
        }
        fHolder = ::GetCurrentThreadId();
    }
    WatchingStream(const WatchingStream&) = delete;
    WatchingStream& operator=(const WatchingStream&) = delete;

    void LetGo() {
        if (fHolder.load() != ::GetCurrentThreadId()) return;
        fHolder = 0;
        if (fLock) ::ReleaseMutex(fLock.get());
        fOwnStart.unlock();
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (id != IID_IUnknown && id != IID_ISequentialStream && id != IID_IStream) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IStream*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++fReferences; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --fReferences;
        if (left == 0) delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE Read(void* bytes, ULONG size, ULONG* read) override {
        ULARGE_INTEGER at{};
        if (fHolder.load() != 0 && SUCCEEDED(fInner->Seek({}, STREAM_SEEK_CUR, &at)) && at.QuadPart >= fHeadersEnd) {
            LetGo();
        }
        return fInner->Read(bytes, size, read);
    }
    HRESULT STDMETHODCALLTYPE Write(const void* bytes, ULONG size, ULONG* written) override {
        return fInner->Write(bytes, size, written);
    }
    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override {
        return fInner->Seek(move, origin, position);
    }
    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER size) override { return fInner->SetSize(size); }
    HRESULT STDMETHODCALLTYPE CopyTo(IStream* target, ULARGE_INTEGER size, ULARGE_INTEGER* read,
                                     ULARGE_INTEGER* written) override {
        return fInner->CopyTo(target, size, read, written);
    }
    HRESULT STDMETHODCALLTYPE Commit(DWORD flags) override { return fInner->Commit(flags); }
    HRESULT STDMETHODCALLTYPE Revert() override { return fInner->Revert(); }
    HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER size, DWORD type) override {
        return fInner->LockRegion(offset, size, type);
    }
    HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER size, DWORD type) override {
        return fInner->UnlockRegion(offset, size, type);
    }
    HRESULT STDMETHODCALLTYPE Stat(STATSTG* status, DWORD flags) override { return fInner->Stat(status, flags); }
    // A clone would read without the watch, and the decoder needs none.
    HRESULT STDMETHODCALLTYPE Clone(IStream** clone) override {
        if (clone != nullptr) *clone = nullptr;
        return E_NOTIMPL;
    }

private:
    ~WatchingStream() { LetGo(); }

    ComPtr<IStream> fInner;
    std::size_t fHeadersEnd;
    std::unique_lock<std::mutex> fOwnStart;
    /// Null when the shared lock was not had in time.
    Owned<HANDLE, ::CloseHandle> fLock;
    /// The thread that holds the locks, or 0.
    std::atomic<DWORD> fHolder = 0;
    std::atomic<ULONG> fReferences = 1;
};
#pragma GCC diagnostic pop

}  // namespace

BufferedJpegStart::BufferedJpegStart(std::string_view file, IStream& stream) : fStream(stream) {
    const std::optional<std::size_t> headersEnd = FindSeveralScans(file);
    if (!headersEnd) return;
    // The new stream's first reference is handed over.
    fWatching.Attach(new WatchingStream{stream, *headersEnd});
}

BufferedJpegStart::~BufferedJpegStart() {
    if (fWatching) static_cast<WatchingStream*>(fWatching.Get())->LetGo();
}

IStream& BufferedJpegStart::GetStream() const {
    return fWatching ? *fWatching.Get() : fStream;
}

}  // namespace StandIn
