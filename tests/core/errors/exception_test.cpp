/*
 * Checks which error code the ThrowLastError helpers throw for a given last error, and which texts
 * the exception classes give for their codes.
 */
#include "core/errors/host_error.h"
#include "core/errors/system_error.h"
#include "tests/support/system_error_of.h"

#include <gtest/gtest.h>

#include <optional>

namespace Orvix {
namespace {

template <class Check>
std::optional<long> CodeThrownWith(DWORD lastError, Check check) {
    ::SetLastError(lastError);
    return SystemErrorOf(check);
}

TEST(Exceptions, AFailedCallThrowsEvenWhenItLeftNoLastError) {
    EXPECT_EQ(CodeThrownWith(5, [] { ThrowLastErrorIfNull(nullptr); }), 5);
    // A null result with no last error still throws, with 14 in place of 0. ThrowLastErrorIfFalse
    // throws the 0 itself, while ThrowLastErrorIfSet takes 0 as no error.
    EXPECT_EQ(CodeThrownWith(0, [] { ThrowLastErrorIfNull(nullptr); }), 14);
    EXPECT_EQ(CodeThrownWith(5, [] { ThrowLastErrorIfNull(""); }), std::nullopt);
    EXPECT_EQ(CodeThrownWith(0, [] { ThrowLastErrorIfFalse(false); }), 0);
    EXPECT_EQ(CodeThrownWith(0, ThrowLastErrorIfSet), std::nullopt);
}

TEST(Exceptions, ExplainTheirCodes) {
    EXPECT_EQ(CLumetraError{-108}.GetExplanation().Localized(), "There is not enough memory.");
    EXPECT_EQ(CLumetraError{-1}.GetExplanation().Localized(), "An unknown host error has occurred.");
    EXPECT_EQ(CSystemError{0}.GetExplanation().Localized(), "An unknown operating system error has occurred.");
    EXPECT_EQ(CSystemError{0x2FFFFFFF}.GetExplanation(), "");
    // The second one's text holds an insert.
    for (const DWORD code : {ERROR_ACCESS_DENIED, ERROR_BAD_EXE_FORMAT}) {
        EXPECT_TRUE(CSystemError{code}.GetExplanation().GetBytes().ends_with(".\r\n")) << code;
    }
}

}  // namespace
}  // namespace Orvix
