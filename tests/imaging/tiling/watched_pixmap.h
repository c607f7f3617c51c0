/*
 * Keeps each tile of each plane as two buffers: the stored bytes and the loaded ones that a lock
 * gives out. A first lock copies stored to loaded, and marking a tile dirty copies loaded back to
 * stored. A change must therefore be marked before the tile is next loaded, or it is overwritten.
 */
#pragma once

#include "imaging/pixmaps/pixmap.h"

#include <map>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace Orvix {

/// A tiled 8-bit pixmap that counts its locks, can refuse one, and forgets at once every change that is not marked.
class WatchedPixmap final : public CPixmap {
public:
    WatchedPixmap(IntPoint size, int planeCount, IntPoint tileSize)
        : CPixmap(8, size, planeCount), fTileSize(tileSize) {}

    int GetLockCount() const { return fLockCount; }
    /// All locks after the next `count` throw.
    void AllowLocks(int count) { fLocksAllowed = count; }

    std::byte* LockTile(TilePosition position, TileFlags) override {
        // Thrown before any counter changes, so a refused lock needs no unlock.
        if (fLocksAllowed == 0) throw std::runtime_error{"lock refused"};
        --fLocksAllowed;
        ++fLockCount;
        Tile& tile = GetTile(position);
        // The first lock creates the bytes, as zeros.
        tile.stored.resize(fTileSize.x * fTileSize.y);
        // A nested lock must not reload, or it would wipe out changes made under the outer one.
        if (tile.lockCount++ == 0) tile.loaded = tile.stored;
        return tile.loaded.data();
    }
    void UnlockTile(TilePosition position, TileFlags) noexcept override {
        --fLockCount;
        --GetTile(position).lockCount;
    }
    void MarkTileDirty(TilePosition position) noexcept override { GetTile(position).stored = GetTile(position).loaded; }

    std::size_t GetRowBytes() const override { return fTileSize.x; }
    // Planes are separate tiles here, so there is no step from one plane to the next within a
    // tile.
    std::size_t GetPlaneBytes() const override { return 0; }
    int GetTileWidth() const override { return fTileSize.x; }
    int GetTileHeight() const override { return fTileSize.y; }
    int GetTileLeft(int column) const override { return GetOrigin().x + column * fTileSize.x; }
    int GetTileTop(int row) const override { return GetOrigin().y + row * fTileSize.y; }
    // With the origin at 10 and tiles 2 wide, x = 13 gives column 1, whose left edge is 12.
    int GetTileColumn(int x) const override { return (x - GetOrigin().x) / fTileSize.x; }
    int GetTileRow(int y) const override { return (y - GetOrigin().y) / fTileSize.y; }

private:
    struct Tile {
        std::vector<std::byte> stored;
        std::vector<std::byte> loaded;
        int lockCount = 0;
    };

    void ResizeStorage(IntPoint) override { fTiles.clear(); }
    // Creates a missing tile. Map entries do not move, so a pointer from LockTile() survives the
    // adding of other tiles.
    Tile& GetTile(TilePosition position) { return fTiles[{position.column, position.row, position.plane}]; }

    std::map<std::tuple<int, int, int>, Tile> fTiles;
    IntPoint fTileSize;
    int fLockCount = 0;
    int fLocksAllowed = INT_MAX;
};

}  // namespace Orvix
