#include "core/input/key_code.h"

#include <gtest/gtest.h>

#include <utility>

namespace Orvix {
namespace {

TEST(KeyCode, EveryRunOfCodesBeginsAndEndsOnItsKeys) {
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {0, 255},   {1, 32},    {4, 13},    {5, 255},   {10, 65},   {35, 90},  {36, 255},  {40, 49},
        {49, 48},   {50, 49},   {59, 48},   {60, 192},  {65, 220},  {70, 191}, {71, 255},  {80, 192},
        {82, 187},  {90, 191},  {99, 27},   {100, 112}, {111, 123}, {112, 44}, {114, 19},  {130, 45},
        {132, 36},  {135, 34},  {140, 37},  {141, 39},  {143, 40},  {150, 97}, {158, 105}, {159, 96},
        {160, 110}, {163, 106}, {164, 111}, {165, 255}, {166, 144}, {167, 13}, {168, 255},
    };
    for (const auto& [code, virtualKey] : cases) {
        EXPECT_EQ(KeyCodeToVirtualKey(KeyCode{code}), virtualKey) << code;
    }
}

}  // namespace
}  // namespace Orvix
