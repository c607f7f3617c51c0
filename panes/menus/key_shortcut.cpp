#include "panes/menus/key_shortcut.h"

#include "core/messages/keyboard_message.h"
#include "core/text/str.h"

#include <array>
#include <optional>
#include <string_view>

namespace Orvix {
namespace {

/// Keys whose name is a single character, by the first code of each run.
struct CharacterRun {
    KeyCode first;
    std::string_view characters;
};

constexpr std::array kCharacterRuns{
    CharacterRun{KeyCode::A, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    CharacterRun{KeyCode::Digit1, "1234567890"},
    CharacterRun{KeyCode::Pad1, "1234567890"},
    CharacterRun{KeyCode::Exclamation, "!@#$%^&*()`-=[]\\;',./"},
    CharacterRun{KeyCode::Tilde, "~_+{}|:\"<>?"},
    CharacterRun{KeyCode::PadDecimal, ".+-*/="},
};

struct NamedKey {
    KeyCode key;
    const char* name;
};

constexpr std::array kNamedKeys{
    NamedKey{KeyCode::Space, "$$$/Orvix/KeyCommand/Space=Space"},
    NamedKey{KeyCode::Backspace, "$$$/Orvix/KeyCommand/Backspace=Delete"},
    NamedKey{KeyCode::Tab, "$$$/Orvix/KeyCommand/Tab=Tab"},
    NamedKey{KeyCode::Return, "$$$/Orvix/KeyCommand/Enter=Enter"},
    NamedKey{KeyCode::Escape, "$$$/Orvix/KeyCommand/Escape=Esc"},
    NamedKey{KeyCode::F1, "$$$/Orvix/KeyCommand/F1=F1"},
    NamedKey{KeyCode::F2, "$$$/Orvix/KeyCommand/F2=F2"},
    NamedKey{KeyCode::F3, "$$$/Orvix/KeyCommand/F3=F3"},
    NamedKey{KeyCode::F4, "$$$/Orvix/KeyCommand/F4=F4"},
    NamedKey{KeyCode::F5, "$$$/Orvix/KeyCommand/F5=F5"},
    NamedKey{KeyCode::F6, "$$$/Orvix/KeyCommand/F6=F6"},
    NamedKey{KeyCode::F7, "$$$/Orvix/KeyCommand/F7=F7"},
    NamedKey{KeyCode::F8, "$$$/Orvix/KeyCommand/F8=F8"},
    NamedKey{KeyCode::F9, "$$$/Orvix/KeyCommand/F9=F9"},
    NamedKey{KeyCode::F10, "$$$/Orvix/KeyCommand/F10=F10"},
    NamedKey{KeyCode::F11, "$$$/Orvix/KeyCommand/F11=F11"},
    NamedKey{KeyCode::F12, "$$$/Orvix/KeyCommand/F12=F12"},
    NamedKey{KeyCode::PrintScreen, "$$$/Orvix/KeyCommand/PrintScreen=Print Screen"},
    NamedKey{KeyCode::ScrollLock, "$$$/Orvix/KeyCommand/ScrollLock=Scroll Lock"},
    NamedKey{KeyCode::Pause, "$$$/Orvix/KeyCommand/Pause=Pause"},
    NamedKey{KeyCode::Insert, "$$$/Orvix/KeyCommand/Insert=Insert"},
    NamedKey{KeyCode::Delete, "$$$/Orvix/KeyCommand/Delete=Del"},
    NamedKey{KeyCode::Home, "$$$/Orvix/KeyCommand/Home=Home"},
    NamedKey{KeyCode::End, "$$$/Orvix/KeyCommand/End=End"},
    NamedKey{KeyCode::PageUp, "$$$/Orvix/KeyCommand/PageUp=Page Up"},
    NamedKey{KeyCode::PageDown, "$$$/Orvix/KeyCommand/PageDown=Page Down"},
    NamedKey{KeyCode::Left, "$$$/Orvix/KeyCommand/Left=Left Arrow"},
    NamedKey{KeyCode::Right, "$$$/Orvix/KeyCommand/Right=Right Arrow"},
    NamedKey{KeyCode::Up, "$$$/Orvix/KeyCommand/Up=Up Arrow"},
    NamedKey{KeyCode::Down, "$$$/Orvix/KeyCommand/Down=Down Arrow"},
    NamedKey{KeyCode::NumLock, "$$$/Orvix/KeyCommand/NumLock=Num Lock"},
    NamedKey{KeyCode::PadEnter, "$$$/Orvix/KeyCommand/PadEnter=Num Enter"},
};

/// By the index that the command key (1), Alt (2) and Shift (4) make.
constexpr std::array kModifierPatterns{
    "$$$/Orvix/KeyCommand/ModXXX=^0",           "$$$/Orvix/KeyCommand/ModXXC=Ctrl+^0",
    "$$$/Orvix/KeyCommand/ModXAX=Alt+^0",       "$$$/Orvix/KeyCommand/ModXAC=Ctrl+Alt+^0",
    "$$$/Orvix/KeyCommand/ModSXX=Shift+^0",     "$$$/Orvix/KeyCommand/ModSXC=Ctrl+Shift+^0",
    "$$$/Orvix/KeyCommand/ModSAX=Shift+Alt+^0", "$$$/Orvix/KeyCommand/ModSAC=Ctrl+Shift+Alt+^0",
};

/// Unlocalised; none for a key without a name.
std::optional<CStr> FindKeyName(KeyCode key) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.key == key) return CStr{named.name};
    }
    const auto code = static_cast<std::uint32_t>(key);
    for (const CharacterRun& run : kCharacterRuns) {
        const auto first = static_cast<std::uint32_t>(run.first);
        if (code >= first && code - first < run.characters.size())
            return CStr::CStrFromChar(static_cast<char32_t>(run.characters[code - first]));
    }
    return std::nullopt;
}

std::size_t GetPatternIndex(CModifierKeys modifiers) {
    return (modifiers.HasAny(kModifier_Command) ? 1 : 0) + (modifiers.HasAny(kModifier_Alt) ? 2 : 0) +
           (modifiers.HasAny(kModifier_Shift) ? 4 : 0);
}

}  // namespace

bool KeyShortcut::Matches(const CKeyboardMessage& message, bool forced) const {
    return !IsEmpty() && message.MatchesShortcut(key, modifiers, forced ? Repeats::Accept : Repeats::Refuse);
}

bool FormatKeyShortcut(const KeyShortcut& shortcut, CStr& text) {
    text.Clear();
    const std::optional name = FindKeyName(shortcut.key);
    if (!name) return false;
    text = CStr{kModifierPatterns[GetPatternIndex(shortcut.modifiers)]}.Localized();
    text.ReplacePlaceholders(0, *name);
    return true;
}

}  // namespace Orvix
