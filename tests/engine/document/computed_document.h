/*
 * Prepares and computes a merge in the constructor, so tests start from a finished result. The
 * plug-in is declared first because the document is built from it.
 */
#pragma once

#include "engine/document/merge_document.h"
#include "tests/engine/fake_plugin.h"

#include <gtest/gtest.h>

namespace Project {

/// A document as Prepare leaves it.
struct ComputedDocument {
    explicit ComputedDocument(Orvix::IntPoint size = {64, 48}, Lumetra::ImageFormat format = {3, 8})
        : plugin(size, format) {
        EXPECT_TRUE(document.PrepareSources());
        EXPECT_TRUE(document.ComputeAll(UseDescriptor::Yes));
    }

    FakePlugin plugin;
    PMergeDocument document{plugin};
};

}  // namespace Project
