/*
 * Counts and orders the births and deaths of lazily made services. Each Probe adds its letter to a
 * shared string as it dies, so that string is the record of the order in which DestroyAllServices
 * worked. A test clears the record first and ends with no service alive.
 */
#include "core/services/service.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Orvix {
namespace {

std::string gDestroyed;
bool gFailCreation = false;

template <char Name>
struct Probe;

template <char Name>
CServiceT<Probe<Name>> gService;

/// 'O' uses 'I' while it is being made.
template <char Name>
struct Probe {
    Probe() {
        if (gFailCreation) throw std::runtime_error("refused");
        if constexpr (Name == 'O') gService<'I'>.Get(IfMissing::Create);
    }
    ~Probe() { gDestroyed += Name; }
};

TEST(Services, AreMadeOnceAndDieBeforeWhatTheyWereBuiltOn) {
    gDestroyed.clear();
    EXPECT_EQ(gService<'A'>.Get(IfMissing::GiveNull), nullptr);
    const auto* first = gService<'A'>.Get(IfMissing::Create);
    gService<'O'>.Get(IfMissing::Create);
    EXPECT_EQ(gService<'A'>.Get(IfMissing::Create), first);

    DestroyAllServices();
    // Services die in the reverse of the order in which they were finished, which was A, I, O.
    EXPECT_EQ(gDestroyed, "OIA");
    EXPECT_EQ(gService<'A'>.Get(IfMissing::GiveNull), nullptr);

    gService<'A'>.Get(IfMissing::Create);
    DestroyAllServices();
    EXPECT_EQ(gDestroyed, "OIAA");
}

TEST(Services, FailedRecreationLeavesNoInstanceAndTheNextUseTriesAgain) {
    gDestroyed.clear();
    gService<'A'>.Get(IfMissing::Create);
    gService<'B'>.Get(IfMissing::Create);

    gFailCreation = true;
    EXPECT_THROW(gService<'A'>.Recreate(), std::runtime_error);
    gFailCreation = false;
    EXPECT_EQ(gService<'A'>.Get(IfMissing::GiveNull), nullptr);

    gService<'A'>.Get(IfMissing::Create);
    DestroyAllServices();
    // Recreate ended the old A before the new one refused, which gives the first letter. The A
    // made afterwards is younger than B, so it dies before B.
    EXPECT_EQ(gDestroyed, "AAB");
}

}  // namespace
}  // namespace Orvix
