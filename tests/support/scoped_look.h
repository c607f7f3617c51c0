#pragma once

#include <gtest/gtest.h>

namespace Orvix {

enum class Look { Themed, Classic };

/// Gives this process the look until the scope is left. Classic switches the system's visual style off, for native
/// controls too, and open windows hear of it. The system colours stay, and so do the settings of other processes.
class [[nodiscard]] ScopedLook {
public:
    /// Throws std::runtime_error when the system does not show the look afterwards.
    explicit ScopedLook(Look look);
    ScopedLook(const ScopedLook&) = delete;
    ScopedLook& operator=(const ScopedLook&) = delete;
    ~ScopedLook();

private:
    Look fPrevious;
};

/// The fixture of tests that run once under each look.
///
///     using FrameLooks = InBothLooks;
///     INSTANTIATE_IN_BOTH_LOOKS(FrameLooks);
///     TEST_P(FrameLooks, LeaveTheInteriorAlone) { ... }
class InBothLooks : public testing::TestWithParam<Look> {
    const ScopedLook fLook{GetParam()};
};

void PrintTo(Look look, std::ostream* stream);

#define INSTANTIATE_IN_BOTH_LOOKS(suite) INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(Look::Themed, Look::Classic))

}  // namespace Orvix
