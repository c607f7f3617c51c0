#include "layout/language/lexer.h"

#include "layout/language/wrapping_int.h"

#include <algorithm>

namespace Orvix {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr char kQuote = '\'';
// The longer ones first.
constexpr std::string_view kPunctuation[] = {"<=", ">=", "==", "!=", "&&", "||", "(", ")", "{", "}", ",", ":",
                                             ";",  "=",  "&",  "<",  ">",  "+",  "-", "*", "/", "%", "!"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsIdentifierCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || IsDigit(c);
}

std::string_view TakeWhile(std::string_view text, bool (*belongs)(char)) {
    return {text.begin(), std::ranges::find_if_not(text, belongs)};
}

QelToken ReadToken(std::string_view text) {
    if (text.empty()) return {TokenKind::End, text};
    if (IsDigit(text.front())) return {TokenKind::Number, TakeWhile(text, IsDigit)};
    if (IsIdentifierCharacter(text.front())) return {TokenKind::Identifier, TakeWhile(text, IsIdentifierCharacter)};
    if (text.front() == kQuote) {
        const std::size_t close = text.find(kQuote, 1);
        if (close != std::string_view::npos) return {TokenKind::Text, text.substr(0, close + 1)};
    }
    for (const std::string_view mark : kPunctuation) {
        if (text.starts_with(mark)) return {TokenKind::Punctuation, text.substr(0, mark.size())};
    }
    return {TokenKind::Invalid, text};
}

}  // namespace

std::int32_t QelToken::GetNumber() const {
    constexpr int kBase = 10;
    WrappingInt number;
    for (const char digit : spelling) {
        number = number * kBase + (digit - '0');
    }
    return number.Get();
}

std::vector<QelToken> Tokenize(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<QelToken> tokens;
    for (;;) {
        text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
        const QelToken& token = tokens.emplace_back(ReadToken(text));
        if (token.kind == TokenKind::End || token.kind == TokenKind::Invalid) return tokens;
        text.remove_prefix(token.spelling.size());
    }
}

}  // namespace Orvix
