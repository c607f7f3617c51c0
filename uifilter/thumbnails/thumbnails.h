#pragma once

#include "engine/sources/merge_plugin.h"
#include "panes/sheets/cell_sheet.h"

#include <functional>
#include <vector>

namespace Orvix {
class CHostServices;
}

namespace Project {

class PMergeDocument;
class PThumbCell;

/// The strip of source exposures in the merge dialog: one cell for each source, with its picture, a check box that
/// puts it in the merge or takes it out, and its exposure relative to the reference. While ghost removal is on, a
/// click on a picture makes that source the reference. The dialog's layout makes it and the dialog fills it.
///
/// It works on the run's document, its source records and the host that shows its pictures: those of the plug-in
/// object, unless they were attached.
class PThumbnails : public Orvix::CCellSheet {
public:
    PThumbnails(Orvix::CView& parent, const Orvix::CViewBuildContext& context);
    ~PThumbnails() override;

    /// Borrows all three for the strip's life.
    void Attach(PMergeDocument& document, IMergePlugin& sources, const Orvix::CHostServices& host);
    /// What merges the preview again after a change of the sources in use.
    void SetRemerge(std::function<void()> remerge) { fRemerge = std::move(remerge); }

    /// One picture for each source, in the sources' order. The cells take them at the next ReloadCells.
    virtual void SetImages(SourcePixmaps images);
    /// Each source's exposure value less the reference's.
    virtual void SetExposures(std::vector<float> exposures);
    /// Gives the source records the cells' use, keeps at least two in use by locking their boxes, and reports to the
    /// supervisors by a value message with the strip's id. Has the document select its images and the preview merge
    /// again when `force` is set or the merge changed: when the ghost reference was taken out, or no more than two
    /// remain in use.
    virtual void ApplyUse(bool force);
    /// Puts every cell in use; each remembers its state before.
    virtual void UseAll();
    /// Null beyond the cells.
    virtual PThumbCell* GetThumbCell(std::int32_t index) const;
    virtual bool IsDeGhostActive() const;

    /// -1 when no source is the ghost reference.
    int GetDeGhostImage() const;
    void SetDeGhostImage(int source);
    const Orvix::CHostServices* GetHost() const;

protected:
    /// One cell for each picture; the cells are as wide as the widest picture, and at least kMinimumCellWidth.
    std::int32_t BuildCells() override;

private:
    static constexpr std::int32_t kMinimumCellWidth = 66;

    PMergeDocument* GetDocument() const;
    IMergePlugin* GetSources() const;

    SourcePixmaps fImages;
    std::vector<float> fExposures;
    PMergeDocument* fDocument = nullptr;
    IMergePlugin* fSources = nullptr;
    const Orvix::CHostServices* fHost = nullptr;
    std::function<void()> fRemerge;
};

}  // namespace Project
