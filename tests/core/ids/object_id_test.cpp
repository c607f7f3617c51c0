#include "core/ids/object_id.h"

#include "core/ids/standard_ids.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

TEST(Identifiers, ANameKeepsItsFirstNumberAndABlockReservesItsRun) {
    const CObjID block = RegisterObjectIdBlock("test/block", 100);
    EXPECT_FALSE(RegisterObjectId(""));
    EXPECT_EQ(RegisterCommandId("test/block"), block);
    EXPECT_EQ(RegisterObjectIdBlock("test/block", 100, 7).GetNumber(), block.GetNumber() + 7);
    EXPECT_EQ(RegisterObjectId("test/after").GetNumber(), block.GetNumber() + 100);
}

TEST(Identifiers, StandardNamesKeepTheirRangesWhenALayoutAsksForThem) {
    RegisterStandardIds();
    EXPECT_TRUE(IsIdInRange(RegisterObjectId("orvix/menu/edit"), CObjID{16000}, CObjID{32767}));
    EXPECT_TRUE(IsIdInRange(RegisterObjectId("orvix/command/undo"), CObjID{32768}, CObjID{65535}));
    EXPECT_GE(RegisterObjectId("Orvix/Alert/Ok"), CObjID{65536});
    EXPECT_EQ(RegisterObjectId("Orvix/Alert/Ok"), kAlert_Yes);
    EXPECT_FALSE(IsIdInRange(kId_TabDock, kId_TabPane, kId_TabPane.GetLast()));
}

}  // namespace
}  // namespace Orvix
