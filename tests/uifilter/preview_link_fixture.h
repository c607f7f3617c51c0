#pragma once

#include "core/host_link/lumetra_filter.h"
#include "engine/document/merge_document.h"
#include "tests/engine/fake_plugin.h"
#include "tests/support/fake_host.h"
#include "tests/support/scoped_virtual_heap.h"
#include "uifilter/preview/preview_pane.h"
#include "windows/views/pane_builder.h"

#include <gtest/gtest.h>

namespace Project {

/// What the preview shows while no plug-in object runs: a small computed merge of a generated bracket.
class PreviewLink final : public IPreviewPlugin {
public:
    PreviewLink() {
        fFilter.CallParameters(&fHost.block);
        EXPECT_TRUE(fDocument.PrepareSources());
        EXPECT_TRUE(fDocument.ComputeAll(UseDescriptor::Yes));
    }

    PMergeDocument& GetMergeDocument() override { return fDocument; }
    IMergePlugin& GetMergePlugin() override { return fMerge; }
    const Orvix::CLumetraFilter& GetFilter() const override { return fFilter; }
    OutputDepth GetOutputDepth() const override { return OutputDepth::Bits16; }
    void CallToningProc3() override {}
    IPreviewDialog* GetMergeDialog(const Orvix::CView& /*preview*/) override { return nullptr; }

    /// The link of the previews that LinkedPreviewBuilder makes, while one lives.
    static inline PreviewLink* gCurrent = nullptr;

private:
    Orvix::ScopedVirtualHeap fHeap;
    Orvix::FakeHost fHost;
    Orvix::CLumetraFilter fFilter;
    FakePlugin fMerge{{64, 48}};
    PMergeDocument fDocument{fMerge};
};

/// Builds the previews of a layout on the current PreviewLink, in place of the process's plug-in object.
class LinkedPreviewBuilder final : public Orvix::CPaneBuilder<PPreviewPane> {
protected:
    Orvix::CPane& Create(Orvix::CView& parent, Orvix::CViewBuildContext& context) const override {
        return parent.Add<PPreviewPane>(context, *PreviewLink::gCurrent);
    }
};

}  // namespace Project
