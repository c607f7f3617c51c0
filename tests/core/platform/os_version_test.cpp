#include "core/platform/os_version.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

TEST(OSVersion, KnowsThatEverySupportedSystemIsVistaOrLater) {
    EXPECT_EQ(GetOSVersionInfo().dwOSVersionInfoSize, sizeof(OSVERSIONINFOEXW));
    EXPECT_TRUE(IsWindowsNT());
    EXPECT_TRUE(IsWindowsXPOrLater());
    EXPECT_TRUE(IsWindowsVistaOrLater());
}

}  // namespace
}  // namespace Orvix
