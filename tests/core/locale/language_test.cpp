#include "core/locale/language.h"

#include "core/base/scope_exit.h"
#include "core/text/string_table.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

TEST(Language, FollowsTheSystemUnlessTheTranslationNamesOne) {
    const std::pair<LANGID, CStr> cases[] = {{0x0C0A, "es_ES"}, {0x0804, "zh_CN"}, {0x0C04, "zh_TW"},
                                             {0x0004, "en_US"}, {0x0816, "pt_BR"}, {0x7777, "en_US"}};
    for (const auto& [identifier, language] : cases) {
        EXPECT_EQ(DetectLanguage(identifier), language);
    }

    const ScopeExit forget{ReloadStringTable};
    TheStringTable()->Insert("/Orvix/Language", "ja_JP", IfPresent::Replace);
    EXPECT_EQ(DetectLanguage(0x0C0A), "ja_JP");
    TheStringTable()->Insert("/Orvix/Language", "", IfPresent::Replace);
    EXPECT_EQ(DetectLanguage(0x0C0A), "en_US");
}

TEST(Language, PicksAFaceAndSizeInWhichItsScriptCanBeRead) {
    const struct {
        CStr language, face;
        int sizeFor9;
    } cases[] = {{"ZH_cn", "NSimSun-18030", 12},
                 {"zh_TW", "Tahoma", 12},
                 {"ko_KR", "Tahoma", 11},
                 {"ja_JP", "Tahoma", 11},
                 {"de_DE", "Tahoma", 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(GetUIFontFace(c.language), c.face);
        EXPECT_EQ(ClampUIFontSize(9, c.language), c.sizeFor9);
        EXPECT_EQ(ClampUIFontSize(14, c.language), 14);
    }
}

}  // namespace
}  // namespace Orvix
