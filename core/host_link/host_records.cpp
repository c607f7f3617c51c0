/*
 * Works out which host features are usable, from the tables and records reached through the
 * parameter block. The getters fall back to a block of zeros, so before a block arrives the
 * questions here answer false. The handle check is part of those for resources, properties and
 * descriptors.
 */
#include "core/host_link/host_records.h"

namespace Orvix {
namespace {

constexpr int kFullReadProcCount = 18;
constexpr int kFullWriteProcCount = 14;

// Goes by the header's count alone: with 18 asked for, a table of 17 is refused and a longer one
// passes.
bool HasProcCount(const Lumetra::TableHeader* table, int count) {
    return table && table->count >= count;
}

}  // namespace

bool CHostRecords::HasBufferSpaceProc() const {
    using Procs = Lumetra::BufferProcs;
    return HasHostProcs(GetBufferProcs(), &Procs::allocate, &Procs::lock, &Procs::unlock, &Procs::free,
                        &Procs::getSpace);
}

bool CHostRecords::HasFullHandleProcs() const {
    using Procs = Lumetra::HandleProcs;
    // disposeRegular is not asked for, as DisposeRegularHandle can do with dispose.
    return HasHostProcs(GetHandleProcs(), &Procs::make, &Procs::dispose, &Procs::getSize, &Procs::setSize, &Procs::lock,
                        &Procs::unlock, &Procs::recoverSpace);
}

bool CHostRecords::HasFullResourceProcs() const {
    using Procs = Lumetra::ResourceProcs;
    return HasFullHandleProcs() &&
           HasHostProcs(GetResourceProcs(), &Procs::count, &Procs::get, &Procs::remove, &Procs::add);
}

bool CHostRecords::HasFullPropertyProcs() const {
    using Procs = Lumetra::PropertyProcs;
    return HasFullHandleProcs() && HasHostProcs(GetPropertyProcs(), &Procs::get, &Procs::set);
}

bool CHostRecords::HasDocumentAccess() const {
    // The suite is requested only when the host passed no table of port procedures.
    return GetDocumentInfo() && (GetChannelPortProcs() || GetHostSuite<Lumetra::ChannelPortsSuite>());
}

bool CHostRecords::IsLargeDocument() const {
    // fBlock cannot be null past the first test, which would have read the zeroed block.
    return HasLargeDocumentRecord() && fBlock->largeDocument->inUse != 0;
}

void CHostRecords::SetLargeDocument(bool isLarge) {
    if (HasLargeDocumentRecord()) fBlock->largeDocument->inUse = isLarge;
}

bool CHostRecords::IsSilentPlay() const {
    const Lumetra::DescriptorParams* params = GetDescriptorParams();
    return params && params->playMode == Lumetra::PlayMode::Silent;
}

bool CHostRecords::CanReadDescriptor() const {
    const Lumetra::DescriptorParams* params = GetDescriptorParams();
    return HasFullHandleProcs() && params && params->descriptor && HasProcCount(params->readProcs, kFullReadProcCount);
}

bool CHostRecords::CanWriteDescriptor() const {
    const Lumetra::DescriptorParams* params = GetDescriptorParams();
    // Unlike reading, writing needs no descriptor from the host.
    return HasFullHandleProcs() && params && HasProcCount(params->writeProcs, kFullWriteProcCount);
}

}  // namespace Orvix
