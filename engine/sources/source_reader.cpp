/*
 * Finds the host layer that belongs to each source, and reads pixels through that pairing. The
 * constructor settles it once, as one layer index for each source, and both reading methods only
 * look it up. Those indices follow the order of the records, so sorting the records afterwards
 * would give sources the wrong pixels.
 */
#include "engine/sources/source_reader.h"

#include "core/errors/host_error.h"
#include "core/host_interface/document.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace Project {

using namespace Orvix;

namespace {

/// Only the host's order tells which of several equally named layers is whose.
std::vector<int> GetSourcesAsListed(IMergePlugin& plugin) {
    std::vector<int> sources(plugin.GetSourceCount());
    std::iota(sources.begin(), sources.end(), 0);
    std::ranges::stable_sort(sources, {}, [&](int source) { return plugin.GetSource(source).GetListPosition(); });
    return sources;
}

}  // namespace

// With a limit of 1000 on the longer side, 4000 x 3000 has a ratio of 0.25 and becomes 1000 x 750.
// A size already within the limit is returned as it is, never enlarged.
IntPoint FitSize(IntPoint size, int maxSize, FitSide side) {
    const bool fitsWidth = side == FitSide::Width || (side == FitSide::Longer && size.x > size.y);
    const int fitted = fitsWidth ? size.x : size.y;
    if (fitted <= maxSize) return size;

    const double ratio = static_cast<double>(maxSize) / fitted;
    const int other = std::max(1, static_cast<int>((fitsWidth ? size.y : size.x) * ratio));
    return fitsWidth ? IntPoint{maxSize, other} : IntPoint{other, maxSize};
}

PSourceReader::PSourceReader(IMergePlugin& plugin) : fPlugin(plugin) {
    const std::vector<CStr> layerNames = plugin.GetLayerNames();
    // A lone source with at most one layer needs no matching name, and reads the merged composite.
    if (plugin.GetSourceCount() == 1 && layerNames.size() <= 1) {
        fLayers.push_back(std::nullopt);
        return;
    }
    // All entries start out empty, and FindLayerIndex reads them to see which layers are taken. So
    // each result has to be stored before the next search.
    fLayers.resize(plugin.GetSourceCount());
    for (const int source : GetSourcesAsListed(plugin)) {
        fLayers[source] = FindLayerIndex(plugin.GetSource(source), layerNames);
        if (!fLayers[source]) throw CLumetraError{Lumetra::kResult_BadParameter};
    }
}

/// The first layer of the record's name that no source has yet.
std::optional<int> PSourceReader::FindLayerIndex(const LXPiece& piece, std::span<const CStr> layerNames) const {
    const CStr fullName = piece.GetFullName();
    // A longer name is compared by its first kMaxNameLength characters only.
    const CStr name = fullName.SubstringCount(fullName.Begin(), Lumetra::LayerRecord::kMaxNameLength);
    for (int layer = 0; layer < std::ssize(layerNames); ++layer) {
        if (layerNames[layer] == name && std::ranges::count(fLayers, std::optional{layer}) == 0) return layer;
    }
    return std::nullopt;
}

SourcePixmaps PSourceReader::ReadScaledCopies(IntPoint size) const {
    SourcePixmaps copies;
    for (const std::optional<int> layer : fLayers) {
        copies.push_back(fPlugin.NewSourcePixmap(size, kBitsOf<std::uint8_t>));
        fPlugin.FillScaledCopy(*copies.back(), layer);
    }
    return copies;
}

void PSourceReader::ReadBand(const SourcePixmaps& pixmaps, const IntRect& bounds) const {
    for (int source = 0; source < std::ssize(fLayers); ++source) {
        // The pixmap of an unused source keeps its old bounds and pixels.
        if (!fPlugin.GetSource(source).IsUsed()) continue;
        // The bounds come first, because FillBand takes from them which pixels to read.
        pixmaps[source]->SetBounds(bounds);
        fPlugin.FillBand(*pixmaps[source], fLayers[source]);
    }
}

}  // namespace Project
