#include "core/process/process.h"
#include "core/text/str.h"
#include "core/text/string_escapes.h"
#include "core/text/string_table.h"

namespace Orvix {
namespace {

constexpr std::string_view kLiteralPrefix = "$$$";

std::optional<CStr> TranslateByProcess(CStr literal) {
    CProcess* const process = CurrentProcess();
    if (!process || process->IsTranslationDisabled() || !process->Translate(literal)) return std::nullopt;
    return literal;
}

CStr GetDefaultText(const CStr& literal) {
    CStrIterator position = literal.Begin();
    position.FindForward(U'=');
    position.Next();
    return DecodeStringEscapes(literal.Mid(position));
}

}  // namespace

void CStr::Localize() {
    *this = Localized();
}

CStr CStr::Localized() const {
    if (!GetBytes().starts_with(kLiteralPrefix)) return *this;

    const std::string_view rest = GetBytes().substr(kLiteralPrefix.size());
    const std::string_view key = rest.substr(0, rest.find('='));
    if (key.empty()) return {};
    if (std::optional known = TheStringTable()->Lookup(key)) return *std::move(known);

    const std::optional translated = TranslateByProcess(*this);
    CStr text = translated ? *translated : GetDefaultText(*this);
    TheStringTable()->Insert(key, text, IfPresent::Keep);
    return text;
}

CStr& CStr::ReplacePlaceholders(std::uint32_t number, const CStr& argument) {
    const CStr placeholder = "^" + FromInt(number);
    if (CStrIterator position = Begin(); position.FindString(placeholder)) {
        Replace(position, placeholder.GetLength(), argument.Localized());
    }
    return *this;
}

}  // namespace Orvix
