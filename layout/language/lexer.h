#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Orvix {

enum class TokenKind { Identifier, Number, Text, Punctuation, Invalid, End };

/// One word of layout text, pointing into that text.
struct QelToken {
    /// Wraps beyond 32 bits.
    std::int32_t GetNumber() const;
    /// Without its quotes.
    std::string_view GetText() const { return spelling.substr(1, spelling.size() - 2); }

    TokenKind kind;
    std::string_view spelling;
};

/// Reads up to the end of the text or its first NUL. The last token, and only that, is End or Invalid.
std::vector<QelToken> Tokenize(std::string_view text);

}  // namespace Orvix
