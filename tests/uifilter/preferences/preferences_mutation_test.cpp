/*
 * Feeds altered forms of two valid preference values to ReadPreferences through the registry. One
 * value is what WritePreferences stores, read back as raw bytes; the other is spelled out in the
 * opposite byte order, so that both reading paths are covered.
 */
#include "uifilter/preferences/plugin_preferences.h"

#include "core/errors/exception.h"
#include "tests/support/mutations.h"

namespace Project {
namespace {

using namespace Orvix;

constexpr wchar_t kKey[] = L"Software\\Velmora\\BrightStackUI\\VQ2";
constexpr wchar_t kValue[] = L"Preferences";

// Keeps the machine's order within a word, so the reversed value must spell its numbers backwards:
// 0x3400'0000 there means 52, two chunks of 24 bytes and the end word of 4.
std::string Bytes(std::initializer_list<std::uint32_t> words) {
    std::string bytes;
    for (const std::uint32_t word : words) {
        bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
    }
    return bytes;
}

/// Has the registry key to itself while it runs.
class PreferencesMutations : public testing::Test {
protected:
    PreferencesMutations() { ::RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }
    ~PreferencesMutations() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }

    CProcess fProcess;
};

TEST_F(PreferencesMutations, AreRefusedOrRead) {
    ASSERT_TRUE(WritePreferences(fProcess, {77, {kWinState_Normal, {10, 20, 310, 220}}}));
    std::string written(400, '\0');
    DWORD size = static_cast<DWORD>(written.size());
    ASSERT_EQ(::RegGetValueW(HKEY_CURRENT_USER, kKey, kValue, RRF_RT_REG_BINARY, nullptr, written.data(), &size),
              ERROR_SUCCESS);
    written.resize(size);
    // In the other byte order, with an unknown chunk before the known ones.
    const std::string reversed = Bytes({'xvrO', 'rlBL', 0, 0x0100'0000, 0x3400'0000, 'rlBL', 'esle', 0, 0, 0x0400'0000,
                                        5, 'rlBL', 'glFD', 0, 0, 0x0400'0000, 0x4D00'0000, 0});

    FeedMutations<CError>({written, reversed}, [&](std::string_view bytes) {
        ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_BINARY, bytes.data(),
                                    static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
        // Fresh for each input, so nothing carries over. Its content is not compared, because an
        // altered value may still be well formed and hold other numbers.
        PluginPreferences preferences;
        ReadPreferences(fProcess, preferences);
    });
}

}  // namespace
}  // namespace Project
