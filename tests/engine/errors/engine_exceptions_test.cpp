/*
 * Checks the message text that the engine's exceptions build, and the length at which it is cut.
 */
#include "engine/errors/engine_exceptions.h"

#include <gtest/gtest.h>

namespace Project {
namespace {

TEST(EngineExceptions, GiveTheReporterABoundedMessage) {
    // The stdio exception takes its reason from errno, so this is set directly before.
    errno = ENOENT;
    EXPECT_EQ(TStdioException(TStdioException::Operation::Writing, "a.txt").GetMessage(),
              "Error No such file or directory writing file a.txt");
    // The %s survives here, while TImageException formats its text.
    EXPECT_EQ(TParseException("100%s", "a.txt", 7).GetMessage(), "Error reading file a.txt on line 7: 100%s");
    EXPECT_EQ(TImageException("Image %d is empty", 3).GetMessage(), "Image 3 is empty");
    EXPECT_EQ(TException{}.GetMessage().Localized(), "Unknown exception");

    const std::string tooLong(5000, 'x');
    EXPECT_EQ(TImageException("%s", tooLong.c_str()).GetMessage().GetLength(), 1999u);
    EXPECT_EQ(TStdioException({}, tooLong.c_str()).GetMessage().GetLength(), 1023u);
}

}  // namespace
}  // namespace Project
