/*
 * Makes damaged files from a set of seeds. Next copies one seed and passes it to Mutate one to
 * four times, so that later changes work on the result of earlier ones. All choices are drawn from
 * one generator in a fixed order, so a draw added or moved anywhere changes every file after it.
 */
#include "tests/support/mutations.h"

#include "tests/support/long_run.h"

#include <windows.h>

#include <array>
#include <cstdlib>
#include <limits>

namespace Orvix {

namespace {

constexpr int kShortCount = 300;
constexpr int kLongCount = 100'000;
constexpr int kMaxChanges = 4;
constexpr std::size_t kMaxInserted = 16;

// Count stays last: it is the number of real changes, and drawing below it gives 0 to 5.
enum class Change { Flip, Insert, Delete, Truncate, Splice, ExtremeNumber, Count };

/// As text and as the bytes of 16-bit and 32-bit words in either order.
constexpr std::array<std::string_view, 12> kExtremeTexts{
    "0",     "-1",     "2147483647", "-2147483648", "4294967295", "99999999999999999999",
    "1e308", "-1e400", "nan",        "inf",         "1e-320",     "0x7FFFFFFF",
};
constexpr std::array<std::uint32_t, 7> kExtremeWords{
    0, 1, 0x7FFF, 0x8000, 0xFFFF, 0x7FFF'FFFF, 0xFFFF'FFFF,
};

}  // namespace

Mutator::Mutator(std::vector<std::string> seeds, std::uint32_t seed) : fSeeds(std::move(seeds)), fRandom(seed) {}

std::string Mutator::Next() {
    // There must be at least one seed: Below answers 0 for an empty list, and that index would not
    // exist.
    std::string bytes = fSeeds[Below(fSeeds.size())];
    const std::size_t changes = 1 + Below(kMaxChanges);
    for (std::size_t change = 0; change < changes; ++change) {
        Mutate(bytes);
    }
    return bytes;
}

void Mutator::Mutate(std::string& bytes) {
    // The end itself is a valid place: insertions append there, while a flip, a deletion or a
    // truncation does nothing.
    const std::size_t at = Below(bytes.size() + 1);
    switch (static_cast<Change>(Below(static_cast<std::size_t>(Change::Count)))) {
        case Change::Flip:
            if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
            break;
        case Change::Insert: {
            std::string inserted(1 + Below(kMaxInserted), '\0');
            for (char& byte : inserted) {
                byte = static_cast<char>(fRandom());
            }
            bytes.insert(at, inserted);
            break;
        }
        // A count that runs past the end is cut short by erase.
        case Change::Delete: bytes.erase(at, 1 + Below(kMaxInserted)); break;
        case Change::Truncate: bytes.resize(at); break;
        case Change::Splice: {
            const std::string& other = fSeeds[Below(fSeeds.size())];
            const std::size_t from = Below(other.size());
            // From 7 in a seed of 10 bytes the stretch is 1 to 3 bytes long. An empty seed gives
            // an empty stretch.
            bytes.insert(at, other.substr(from, 1 + Below(other.size() - from)));
            break;
        }
        case Change::ExtremeNumber: PutExtremeNumber(bytes, at); break;
        case Change::Count: break;
    }
}

void Mutator::PutExtremeNumber(std::string& bytes, std::size_t at) {
    if (fRandom() % 2 == 0) {
        const std::string_view text = kExtremeTexts[Below(kExtremeTexts.size())];
        // Takes out anything from no byte to as many as the text has, so the file may grow or keep
        // its length.
        bytes.replace(at, Below(text.size() + 1), text);
        return;
    }
    const std::uint32_t word = kExtremeWords[Below(kExtremeWords.size())];
    const std::size_t size = fRandom() % 2 == 0 ? 2 : 4;
    const bool bigEndian = fRandom() % 2 == 0;
    std::string encoded(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        // As two bytes, 0x8000 becomes 80 00 in big-endian order and 00 80 in the other. Words too
        // wide for two bytes lose their upper half.
        const std::size_t shift = 8 * (bigEndian ? size - 1 - i : i);
        encoded[i] = static_cast<char>(word >> shift);
    }
    bytes.replace(at, size, encoded);
}

int GetMutationCount() {
    return IsLongRun() ? kLongCount : kShortCount;
}

}  // namespace Orvix
