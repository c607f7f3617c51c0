/*
 * Builds a cell from each source picture and carries the cells' use over to the source records,
 * the document and the preview. Pictures and exposures have to be set before the cells are built,
 * since BuildCells reads both. ApplyUse then counts the boxes in use, locks or frees them, writes
 * the records, merges when needed and reports upward. The document, the sources and the host are
 * each looked up on use: the attached one first, otherwise the plug-in instance.
 */
#include "uifilter/thumbnails/thumbnails.h"

#include "core/messages/value_message.h"
#include "core/time/clock.h"
#include "engine/document/merge_document.h"
#include "uifilter/plugin/brightstack_ui_plugin.h"
#include "uifilter/thumbnails/thumb_cell.h"

#include <algorithm>

namespace Project {

using namespace Orvix;

namespace {

/// The fewest sources that a merge keeps in use: their boxes are locked.
constexpr int kFewestInUse = 2;
/// The value of the report of a change of use.
constexpr std::int32_t kUseApplied = 1;

}  // namespace

PThumbnails::PThumbnails(CView& parent, const CViewBuildContext& context) : CCellSheet(parent, context) {}

// The cells only borrow the pictures, and let them go without a look.
PThumbnails::~PThumbnails() = default;

void PThumbnails::Attach(PMergeDocument& document, IMergePlugin& sources, const CHostServices& host) {
    fDocument = &document;
    fSources = &sources;
    fHost = &host;
}

void PThumbnails::SetImages(SourcePixmaps images) {
    // Cells built earlier still point to the pictures replaced here, so they must be rebuilt
    // before they draw again.
    fImages = std::move(images);
}

void PThumbnails::SetExposures(std::vector<float> exposures) {
    fExposures = std::move(exposures);
}

std::int32_t PThumbnails::BuildCells() {
    std::vector<std::unique_ptr<CCellSheetItem>> cells;
    std::int32_t width = kMinimumCellWidth;
    for (std::size_t i = 0; i < fImages.size(); ++i) {
        // A source without an exposure counts as 0, so a short list does no harm.
        const float exposure = i < fExposures.size() ? fExposures[i] : 0.0f;
        cells.push_back(std::make_unique<PThumbCell>(*this, fImages[i].get(), exposure));
        if (fImages[i]) width = std::max(width, fImages[i]->GetBounds().GetWidth());
    }
    SetCells(std::move(cells));
    // Only the width follows the pictures: widths of 50 and 80 give 80, while 50 alone gives the
    // minimum of 66. The height stays as it was.
    SetCellSize({width, GetCellSize().y}, Repaint::Later, false);
    return static_cast<std::int32_t>(fImages.size());
}

PThumbCell* PThumbnails::GetThumbCell(std::int32_t index) const {
    return dynamic_cast<PThumbCell*>(GetCell(index));
}

void PThumbnails::UseAll() {
    for (std::int32_t i = 0; i < GetCellCount(); ++i) {
        if (PThumbCell* cell = GetThumbCell(i)) cell->MarkUsed();
    }
}

void PThumbnails::ApplyUse(bool force) {
    // Without a reference this is -1, which matches no cell's index.
    const int reference = GetDeGhostImage();
    int inUse = 0;
    bool mergeNeeded = false;
    for (std::int32_t i = 0; i < GetCellCount(); ++i) {
        const PThumbCell* cell = GetThumbCell(i);
        if (!cell) continue;
        if (cell->IsUsed()) {
            ++inUse;
        } else if (i == reference) {
            mergeNeeded = true;
        }
    }

    // The sources in use are locked once no more could be taken out, so that a merge always has two.
    const bool locked = inUse <= kFewestInUse;
    if (locked) mergeNeeded = true;
    for (std::int32_t i = 0; i < GetCellCount(); ++i) {
        // When one of three sources is taken out, the two left are locked and the third stays
        // free. Once it is put back, all three are free again.
        if (PThumbCell* cell = GetThumbCell(i)) cell->SetCheckEnabled(!(locked && cell->IsUsed()));
    }

    if (IMergePlugin* sources = GetSources()) {
        // The smaller of the two counts keeps the index within both the cells and the records.
        const int count = std::min<int>(GetCellCount(), sources->GetSourceCount());
        for (int i = 0; i < count; ++i)
            sources->GetSource(i).SetUsed(GetThumbCell(i) && GetThumbCell(i)->IsUsed());
    }

    if (force || mergeNeeded) {
        // The records are written by now, so the document selects by the new use before the
        // preview merges.
        if (PMergeDocument* document = GetDocument()) document->UpdateImageSelection();
        if (fRemerge) fRemerge();
        if (mergeNeeded) InvalidateWhole();
    }

    // The report goes out even when nothing was merged, but not when the merge throws.
    PassUpValue(CValMsg<std::int32_t>{
        this, CModifierKeys{}, GetTickTime(), GetId(), ChangeKind::Changed, {kUseApplied, kUseApplied, kUseApplied}});
}

bool PThumbnails::IsDeGhostActive() const {
    return GetDeGhostImage() != PMergeDocument::kNoGhostReference;
}

int PThumbnails::GetDeGhostImage() const {
    const PMergeDocument* document = GetDocument();
    return document ? document->GetDeGhostImage() : PMergeDocument::kNoGhostReference;
}

void PThumbnails::SetDeGhostImage(int source) {
    if (PMergeDocument* document = GetDocument()) document->SetDeGhostImage(source);
}

PMergeDocument* PThumbnails::GetDocument() const {
    if (fDocument) return fDocument;
    const PBrightstackUIPlugin* plugin = GetPluginInstance();
    return plugin ? plugin->GetMergeDocument() : nullptr;
}

IMergePlugin* PThumbnails::GetSources() const {
    if (fSources) return fSources;
    return GetPluginInstance();
}

const CHostServices* PThumbnails::GetHost() const {
    if (fHost) return fHost;
    // A null instance stays null through the conversion to its base, so callers must test the
    // result.
    return GetPluginInstance();
}

}  // namespace Project
