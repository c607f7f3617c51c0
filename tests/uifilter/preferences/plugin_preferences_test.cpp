/*
 * Checks the stored form of the preferences in both directions: WritePreferences against a
 * hand-written list of words, and ReadPreferences against whole, unfamiliar and damaged values put
 * straight into the registry. The words are built once as separate chunks, which the cases then
 * combine anew. The last test starts the built library on a damaged value under the same key and
 * expects a failure code with one alert.
 */
#include "uifilter/preferences/plugin_preferences.h"

#include "core/errors/exception.h"
#include "host/session/plugin_library.h"
#include "tests/uifilter/watched_session.h"

#include <vector>

namespace Project {
namespace {

using namespace Orvix;
using Words = std::vector<std::uint32_t>;

constexpr wchar_t kKey[] = L"Software\\Velmora\\BrightStackUI\\VQ2";
constexpr wchar_t kValue[] = L"Preferences";

Words Join(std::initializer_list<Words> parts) {
    Words all;
    for (const Words& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The last word counts the bytes that follow: flags 24, placement 88, settings 20 and the end word
// 4 make 136. A chunk that grows in kWhole needs a new number here. The fifth word of each chunk
// likewise counts the bytes behind its head of five words.
const Words kHeader{'Orvx', 'LBlr', 0, 1, 136};
const Words kFlags{'LBlr', 'DFlg', 0, 0, 4, 77};
/// A normal window at (10, 20, 310, 220).
const Words kPlacementRecord{1, 60, 1, 0, 10, 20, 310, 220, 10, 20, 310, 220, -100u, -100u, 0, 0, 0x0002'0002};
const Words kPlacement = Join({{'LBlr', 'DLoc', 0, 0, 68}, kPlacementRecord});
const Words kSettings{'LBlr', 'BSet', 0, 4, 0};
const Words kEnd{0};
const Words kWhole = Join({kHeader, kFlags, kPlacement, kSettings, kEnd});

const PluginPreferences kStored{77, {kWinState_Normal, {10, 20, 310, 220}}};
const PluginPreferences kOnlyFlags{.fFlags = 77};
const PluginPreferences kDefaults{3, {0, {-100, -100}, {-50, -33}}};

Words InOtherByteOrder(Words words) {
    for (std::uint32_t& word : words) {
        std::ranges::reverse(std::as_writable_bytes(std::span{&word, 1}));
    }
    return words;
}

/// Has the registry key to itself while it runs.
class Preferences : public testing::Test {
protected:
    // Deletes before the test as well as after it, so that a value left by an aborted run cannot
    // pass for one of this run.
    Preferences() { ::RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }
    ~Preferences() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }

    // A failed assertion leaves only this function; the calling test goes on.
    static void Store(const Words& words) {
        const auto size = static_cast<DWORD>(std::span{words}.size_bytes());
        ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_BINARY, words.data(), size), ERROR_SUCCESS);
    }

    CProcess fProcess;
};

TEST_F(Preferences, AreWrittenAsChunksIntoTheRegistry) {
    ASSERT_TRUE(WritePreferences(fProcess, kStored));

    Words words(100);
    DWORD size = 400;
    ::RegGetValueW(HKEY_CURRENT_USER, kKey, kValue, RRF_RT_REG_BINARY, nullptr, words.data(), &size);
    EXPECT_EQ(size, 20u + 24 + 88 + 20 + 4);
    words.resize(size / 4);
    EXPECT_EQ(words, kWhole);
}

// None of these may throw. The length 28 is the flags chunk of 24 bytes and the end word. A chunk
// with an unknown version or owner is stepped over by its own length, so the flags behind the
// newer placement are still read.
TEST_F(Preferences, TakeWhatIsValidAndKeepTheDefaultsForTheRest) {
    const struct {
        const char* why;
        Words value;
        PluginPreferences expected;
    } cases[] = {
        {"whole", kWhole, kStored},
        {"other byte order", InOtherByteOrder(kWhole), kStored},
        {"empty", {}, kDefaults},
        {"header alone", kHeader, kDefaults},
        {"other magic", Join({{'Else', 'LBlr', 0, 1, 28}, kFlags, kEnd}), kDefaults},
        {"other kind", Join({{'Orvx', 'Else', 0, 1, 28}, kFlags, kEnd}), kDefaults},
        {"other version", Join({{'Orvx', 'LBlr', 0, 2, 28}, kFlags, kEnd}), kDefaults},
        {"said to be empty", Join({{'Orvx', 'LBlr', 0, 1, 4}, kFlags, kEnd}), kDefaults},
        {"newer chunk", Join({kHeader, {'LBlr', 'DLoc', 0, 1, 68}, kPlacementRecord, kFlags, kEnd}), kOnlyFlags},
        {"foreign chunk", Join({kHeader, kFlags, {'Else', 'DFlg', 0, 0, 4, 5}, kPlacement, kEnd}), kStored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Store(c.value);
        PluginPreferences preferences;
        ReadPreferences(fProcess, preferences);
        EXPECT_EQ(preferences, c.expected);
    }
}

TEST_F(Preferences, ThatAreDamagedThrowAndKeepWhatCameBefore) {
    // The last one's length would lead back to its own start.
    for (const Words& rest :
         {Words{}, Words{'LBlr', 'DLoc'}, Words{'LBlr', 'Else', 0, 0, 8, 0}, Words{'LBlr', 'Else', 0, 0, -20u, 0}}) {
        // The value ends without an end word, or inside a chunk's head, or 4 bytes short of the 8
        // promised; a length of -20 and the head's 20 bytes add up to 0 in 32 bits. The flags come
        // first, so 77 is already in place when the exception leaves.
        Store(Join({kHeader, kFlags, rest}));
        PluginPreferences preferences;
        EXPECT_THROW(ReadPreferences(fProcess, preferences), CError);
        EXPECT_EQ(preferences, kOnlyFlags);
    }
}

TEST_F(Preferences, ThatAreDamagedAreReportedByStart) {
    Store(Join({kHeader, kFlags}));
    const StandIn::PluginLibrary library;
    WatchedSession session{library.GetEntryPoint(), StandIn::Command{MakeSmallBracket()}};

    EXPECT_EQ(session.Run(), Lumetra::kResult_Failed);
    EXPECT_EQ(session.GetAlerts().size(), 1u);
}

}  // namespace
}  // namespace Project
