/*
 * Moves a tile's bytes between its slot on disk and a buffer borrowed from the heap. Locking loads
 * the tile; the heap calls Purge to get the buffer back. A tile that was never written out is not
 * read either, so it starts with whatever the buffer held.
 */
#include "imaging/virtual_heap/virtual_tile.h"

#include "core/base/scope_exit.h"
#include "imaging/virtual_heap/virtual_heap.h"

namespace Orvix {

VirtualTile::~VirtualTile() {
    fHeap.ReleaseVirtualTile(*this);
}

std::byte* VirtualTile::Lock(TileFlags flags) {
    Load();
    ++fLockCount;
    if (flags.Has(kTile_Touch)) Touch();
    return GetBytes().data();
}

void VirtualTile::Unlock(TileFlags flags) noexcept {
    if (fLockCount == 0) return;
    --fLockCount;
    if (flags.Has(kTile_Modified)) {
        // MarkDirty touches the tile as well.
        MarkDirty();
    } else if (flags.Has(kTile_Touch)) {
        Touch();
    }
}

void VirtualTile::Touch() noexcept {
    if (IsLoaded()) fHeap.TouchChunk(*this);
}

void VirtualTile::MarkDirty() noexcept {
    if (IsLoaded()) fIsModified = true;
    Touch();
}

void VirtualTile::Load() {
    if (IsLoaded()) return;
    fHeap.AttachChunk(*this);
    if (!fIsOnDisk) return;

    // Until the read is through, the buffer holds another tile's bytes.
    ScopeExit detach{[this] { fHeap.DetachChunk(*this); }};
    // The read may allocate and so make the heap purge; the extra lock keeps this tile's buffer
    // from being taken meanwhile.
    const ScopedValue locked{fLockCount, fLockCount + 1};
    const auto [port, offset] = fHeap.GetTileLocation(fLocation);
    port.ReadAt(GetBytes(), offset);
    detach.Dismiss();
}

void VirtualTile::WriteOut() {
    if (!fIsModified) return;
    const auto [port, offset] = fHeap.GetTileLocation(fLocation);
    port.WriteAt(GetBytes(), offset);
    // Reached only when the write succeeded; after a failure the tile stays modified and, as Purge
    // detaches last, loaded.
    fIsOnDisk = true;
    fIsModified = false;
}

void VirtualTile::Purge() {
    WriteOut();
    fHeap.DetachChunk(*this);
}

}  // namespace Orvix
