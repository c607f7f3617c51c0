#include "core/locale/language.h"

#include "core/process/process.h"

#include <algorithm>
#include <initializer_list>

namespace Orvix {
namespace {

constexpr const char* kDefaultLanguage = "en_US";

/// The system's language identifiers that each language serves. All others get the default.
constexpr struct {
    const char* name;
    std::initializer_list<LANGID> identifiers;
} kLanguages[] = {
    {"ar_AE",
     {0x0001, 0x0401, 0x0801, 0x0C01, 0x1001, 0x1401, 0x1801, 0x1C01, 0x2001, 0x2401, 0x2801, 0x2C01, 0x3001, 0x3401,
      0x3801, 0x3C01, 0x4001}},
    {"ar_AR", {0x0429}},
    {"cs_CZ", {0x0405}},
    {"da_DK", {0x0006, 0x0406}},
    {"de_DE", {0x0007, 0x0407, 0x0807, 0x0C07, 0x1007, 0x1407}},
    {"el_GR", {0x0008, 0x0408}},
    {"es_ES", {0x000A, 0x0403, 0x040A, 0x042D, 0x0456, 0x080A, 0x0C0A, 0x100A, 0x140A, 0x180A, 0x1C0A, 0x200A,
               0x240A, 0x280A, 0x2C0A, 0x300A, 0x340A, 0x380A, 0x3C0A, 0x400A, 0x440A, 0x480A, 0x4C0A, 0x500A}},
    {"fi_FI", {0x040B}},
    {"fr_FR", {0x000C, 0x040C, 0x080C, 0x0C0C, 0x100C, 0x140C, 0x180C}},
    {"he_IL", {0x040D}},
    {"hu_HU", {0x040E}},
    {"it_IT", {0x0010, 0x0410, 0x0810}},
    {"ja_JP", {0x0011, 0x0411}},
    {"ko_KR", {0x0012, 0x0412}},
    {"nl_NL", {0x0013, 0x0413, 0x0813}},
    {"no_NO", {0x0014, 0x0414, 0x0814}},
    {"pl_PL", {0x0415}},
    {"pt_BR", {0x0016, 0x0416, 0x0816}},
    {"ro_RO", {0x0418, 0x8418}},
    {"ru_RU", {0x0419, 0x0819}},
    {"sv_SE", {0x001D, 0x041D, 0x081D}},
    {"th_TH", {0x041E}},
    {"tr_TR", {0x041F}},
    {"uk_UA", {0x0422}},
    {"vi_VI", {0x042A}},
    {"zh_CN", {0x0804}},
    {"zh_TW", {0x0404, 0x0C04, 0x1004, 0x1404}},
};

constexpr struct {
    const char* prefix;
    int size;
} kMinimumFontSizes[] = {{"ja", 11}, {"ko", 11}, {"zh", 12}};

const char* FindLanguage(LANGID identifier) {
    for (const auto& [name, identifiers] : kLanguages) {
        if (std::ranges::find(identifiers, identifier) != identifiers.end()) return name;
    }
    return kDefaultLanguage;
}

}  // namespace

CStr GetUILanguage() {
    const CProcess* const process = CurrentProcess();
    return process ? process->GetLanguage() : GetFrameworkLanguage();
}

CStr GetFrameworkLanguage() {
    static const CStr language = DetectLanguage(::GetUserDefaultUILanguage());
    return language;
}

CStr DetectLanguage(LANGID systemLanguage) {
    const CStr named = CStr{"$$$/Orvix/Language=<default>"}.Localized();
    if (named.EqualsCString("<default>")) return FindLanguage(systemLanguage);
    return named.HasText() ? named : kDefaultLanguage;
}

CStr GetUIFontFace(const CStr& language) {
    return language.StartsWithCString("zh_CN", LetterCase::Ignore) ? "NSimSun-18030" : "Tahoma";
}

int ClampUIFontSize(int size, const CStr& language) {
    for (const auto& minimum : kMinimumFontSizes) {
        if (language.StartsWithCString(minimum.prefix, LetterCase::Ignore)) return std::max(size, minimum.size);
    }
    return size;
}

}  // namespace Orvix
