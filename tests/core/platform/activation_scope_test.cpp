#include "core/platform/activation_scope.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

/// Only version 6 of the common controls brings a Button class of its own.
bool ButtonsAreThemed() {
    ACTCTX_SECTION_KEYED_DATA data{};
    data.cbSize = sizeof data;
    return ::FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_WINDOW_CLASS_REDIRECTION, L"Button",
                                      &data);
}

TEST(ActivationScope, SelectsThemedControlsUntilTheOutermostScopeEnds) {
    EXPECT_FALSE(ButtonsAreThemed());
    {
        const CActivationScope outer;
        {
            const CActivationScope inner;
            EXPECT_TRUE(ButtonsAreThemed());
        }
        EXPECT_TRUE(ButtonsAreThemed());
    }
    EXPECT_FALSE(ButtonsAreThemed());
}

}  // namespace
}  // namespace Orvix
