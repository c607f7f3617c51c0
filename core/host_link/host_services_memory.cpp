/*
 * Wraps the host's handle, buffer and resource procedures as member functions. They look their
 * table up afresh in the parameter block and go through CallHost or FindHostProc, so an absent
 * procedure is not called and yields zero or null. No function here keeps a handle or buffer, so
 * pairing lock with unlock is left to the caller. Refusals surface as CLumetraError in the
 * functions that create, resize or add.
 */
#include "core/errors/host_error.h"
#include "core/host_link/host_services.h"

namespace Orvix {

using Lumetra::Buffer;
using Lumetra::BufferProcs;
using Lumetra::Handle;
using Lumetra::HandleProcs;
using Lumetra::ResourceProcs;

namespace {

void ThrowIfHostError(Lumetra::Result result) {
    if (result != Lumetra::kResult_NoError) throw CLumetraError{result};
}

}  // namespace

Handle CHostServices::NewHandle(std::int32_t size) const {
    const HandleProcs* procs = GetHandleProcs();
    // Checked before making: a handle that could not be disposed of would leak.
    const bool canDispose = HasHostProcs(procs, &HandleProcs::dispose);
    const Handle handle = canDispose ? CallHost(procs, &HandleProcs::make, size) : nullptr;
    // A missing dispose, a missing make and a refusal by the host all end here, with the same
    // error.
    if (!handle) throw CLumetraError{Lumetra::kResult_OutOfMemory};
    return handle;
}

void CHostServices::DisposeHandle(Handle handle) const {
    // Null is accepted, so GetSimpleProperty can pass on a complex part that the host never
    // filled.
    if (handle) CallHost(GetHandleProcs(), &HandleProcs::dispose, handle);
}

void CHostServices::DisposeRegularHandle(Handle handle) const {
    const auto disposeRegular = FindHostProc(GetHandleProcs(), &HandleProcs::disposeRegular);
    if (handle && disposeRegular) {
        disposeRegular(handle);
    } else {
        // Also taken for a null handle, which DisposeHandle ignores.
        DisposeHandle(handle);
    }
}

std::int32_t CHostServices::GetHandleSize(Handle handle) const {
    return CallHost(GetHandleProcs(), &HandleProcs::getSize, handle);
}

void CHostServices::SetHandleSize(Handle handle, std::int32_t size) const {
    ThrowIfHostError(CallHost(GetHandleProcs(), &HandleProcs::setSize, handle, size));
}

void* CHostServices::LockHandle(Handle handle, Lumetra::MoveHigh moveHigh) const {
    return CallHost(GetHandleProcs(), &HandleProcs::lock, handle, moveHigh);
}

void CHostServices::UnlockHandle(Handle handle) const {
    CallHost(GetHandleProcs(), &HandleProcs::unlock, handle);
}

void CHostServices::RecoverSpace(std::int32_t size) const {
    CallHost(GetHandleProcs(), &HandleProcs::recoverSpace, size);
}

Buffer CHostServices::AllocateBuffer(std::int32_t size) const {
    Buffer buffer = nullptr;
    ThrowIfHostError(CallHost(GetBufferProcs(), &BufferProcs::allocate, size, &buffer));
    // Needed besides the result check: without an allocate procedure nothing is called and the
    // buffer stays null.
    if (!buffer) throw CLumetraError{Lumetra::kResult_OutOfMemory};
    return buffer;
}

void* CHostServices::LockBuffer(Buffer buffer, Lumetra::MoveHigh moveHigh) const {
    return CallHost(GetBufferProcs(), &BufferProcs::lock, buffer, moveHigh);
}

void CHostServices::UnlockBuffer(Buffer buffer) const {
    CallHost(GetBufferProcs(), &BufferProcs::unlock, buffer);
}

void CHostServices::FreeBuffer(Buffer buffer) const {
    CallHost(GetBufferProcs(), &BufferProcs::free, buffer);
}

std::int32_t CHostServices::GetBufferSpaceAvailable() const {
    // 0 can mean no space or no procedure; HasBufferSpaceProc tells the two apart.
    return CallHost(GetBufferProcs(), &BufferProcs::getSpace);
}

void CHostServices::ReserveBufferSpace(std::int32_t size) const {
    CallHost(GetBufferProcs(), &BufferProcs::reserve, size);
}

std::int16_t CHostServices::CountResources(Lumetra::Code type) const {
    // 0 may also mean that the host has no resource procedures.
    return CallHost(GetResourceProcs(), &ResourceProcs::count, type);
}

Handle CHostServices::GetResource(Lumetra::Code type, std::int16_t index) const {
    return CallHost(GetResourceProcs(), &ResourceProcs::get, type, index);
}

void CHostServices::DeleteResource(Lumetra::Code type, std::int16_t index) const {
    CallHost(GetResourceProcs(), &ResourceProcs::remove, type, index);
}

void CHostServices::AddResource(Lumetra::Code type, Handle data) const {
    ThrowIfHostError(CallHost(GetResourceProcs(), &ResourceProcs::add, type, data));
}

}  // namespace Orvix
