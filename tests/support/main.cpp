#include "core/platform/module.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // A test program stands in for the plug-in's library: it carries the same resources.
    Orvix::SetModuleInstance(::GetModuleHandleW(nullptr));

    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
