#pragma once

#include "engine/sources/merge_plugin.h"

#include <optional>
#include <span>
#include <vector>

namespace Project {

/// The side of an image that a limit applies to.
enum class FitSide { Longer, Width, Height };

/// Reduces a size until that side is within the limit. Keeps the proportions, but no side falls below 1.
Orvix::IntPoint FitSize(Orvix::IntPoint size, int maxSize, FitSide side);

/// Reads the pixels of the sources from the host's layers of the same names. It pairs them up when it is made, so it
/// does not outlive the order of the records.
class PSourceReader {
public:
    /// Throws CLumetraError when a source has no layer.
    explicit PSourceReader(IMergePlugin& plugin);

    /// With 8 bits per sample.
    SourcePixmaps ReadScaledCopies(Orvix::IntPoint size) const;
    /// Gives the pixmap of each source in use these bounds, and the pixels that lie there.
    void ReadBand(const SourcePixmaps& pixmaps, const Orvix::IntRect& bounds) const;

private:
    std::optional<int> FindLayerIndex(const LXPiece& piece, std::span<const Orvix::CStr> layerNames) const;

    IMergePlugin& fPlugin;
    /// For each source; none stands for the merged composite.
    std::vector<std::optional<int>> fLayers;
};

}  // namespace Project
