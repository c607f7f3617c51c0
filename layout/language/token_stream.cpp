/*
 * Walks the tokens of a text once, from front to back, and tells the observer of each token taken.
 * The parsers look ahead with Peek and IsAt, which move nothing; Accept and Expect advance through
 * Take.
 */
#include "layout/language/token_stream.h"

#include "layout/language/qel_error.h"

#include <algorithm>

namespace Orvix {

const QelToken& CTokenStream::Peek(std::size_t ahead) const {
    // The token list is never empty, as it ends in End or Invalid, so the subtraction cannot wrap.
    return fTokens[std::min(fPosition + ahead, fTokens.size() - 1)];
}

bool CTokenStream::IsAtKeyword(std::string_view keyword) const {
    // With `step` as the keyword, `step()` and `step(a: 1)` open a property list, while `step(4)`
    // is the keyword form.
    const bool opensPropertyList = IsAt(")", 2) || IsAt(":", 3);
    return IsAt(keyword) && IsAt("(", 1) && !opensPropertyList;
}

bool CTokenStream::Accept(std::string_view spelling) {
    if (!IsAt(spelling)) return false;
    Take(SyntaxEvent::PunctuationOrKeywordToken);
    return true;
}

void CTokenStream::Expect(std::string_view spelling) {
    if (!Accept(spelling)) throw CQelError::Syntax();
}

const QelToken& CTokenStream::Expect(TokenKind kind) {
    if (!IsAt(kind)) throw CQelError::Syntax();
    switch (kind) {
        case TokenKind::Identifier: return Take(SyntaxEvent::IdentifierToken);
        case TokenKind::Number: return Take(SyntaxEvent::NumberToken);
        case TokenKind::Text: return Take(SyntaxEvent::TextToken);
        case TokenKind::End: return Take(SyntaxEvent::EndOfDefinition);
        default: return Take(SyntaxEvent::PunctuationOrKeywordToken);
    }
}

ScopedValue<int> CTokenStream::Nest() {
    if (fNesting == kMaxNesting) throw CQelError::Syntax();
    // The count drops back when the caller's ScopedValue dies, so the caller must hold it for as
    // long as the nested piece is parsed.
    return {fNesting, fNesting + 1};
}

void CTokenStream::Report(SyntaxEvent event, Mark start) const {
    if (!fObserver) return;
    // The piece runs from the first token to the end of the last one taken, with any blanks
    // between them. It is empty when nothing was taken.
    const auto begin = fTokens[start].spelling.begin();
    const auto end = start == fPosition ? begin : fTokens[fPosition - 1].spelling.end();
    fObserver->Notify(event, {begin, end});
}

const QelToken& CTokenStream::Take(SyntaxEvent event) {
    // The position moves before the report, so that the piece covers this token.
    const Mark start = fPosition++;
    Report(event, start);
    return fTokens[start];
}

}  // namespace Orvix
