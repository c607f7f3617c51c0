#include "core/resources/resource_file.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

std::string TextOf(const std::optional<CMemoryBlock>& bytes) {
    return bytes ? std::string{bytes->As<char>().begin(), bytes->As<char>().end()} : "(missing)";
}

TEST(ResourceFile, FindsResourcesByNameIdAndIndex) {
    const CResourceFile resources;
    EXPECT_EQ(TextOf(resources.LoadResourceByName("TSTf", "Named")), "first");
    EXPECT_EQ(TextOf(resources.LoadResourceById("TSTf", 7)), "seventh");

    // The system lists names before numbers.
    EXPECT_EQ(resources.CountResources("TSTf"), 2u);
    EXPECT_EQ(TextOf(resources.LoadResourceByIndex("TSTf", 0)), "first");
    EXPECT_EQ(TextOf(resources.LoadResourceByIndex("TSTf", 1)), "seventh");
}

TEST(ResourceFile, TellsAnEmptyResourceFromAMissingOne) {
    const CResourceFile resources;
    EXPECT_EQ(TextOf(resources.LoadResourceByName("TSTe", "Empty")), "");
    EXPECT_FALSE(resources.LoadResourceByName("TSTe", "Named"));
    EXPECT_FALSE(resources.LoadResourceByIndex("TSTf", 2));
    EXPECT_FALSE(resources.LoadResourceByIndex("None", 0));
    EXPECT_EQ(resources.CountResources("None"), 0u);
}

}  // namespace
}  // namespace Orvix
