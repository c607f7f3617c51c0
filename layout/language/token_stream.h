#pragma once

#include "core/base/scope_exit.h"
#include "layout/language/lexer.h"
#include "layout/language/qel_hooks.h"

namespace Orvix {

/// The parsers' place in a text, which must outlive it. What is expected and not there throws the syntax error.
class CTokenStream {
public:
    /// How deep blocks, parentheses, calls and signs may nest, all counted together.
    static constexpr int kMaxNesting = 200;

    using Mark = std::size_t;

    CTokenStream(std::string_view text, ISyntaxObserver* observer) : fTokens(Tokenize(text)), fObserver(observer) {}

    /// Looking beyond the end gives the last token.
    const QelToken& Peek(std::size_t ahead = 0) const;
    bool IsAt(TokenKind kind, std::size_t ahead = 0) const { return Peek(ahead).kind == kind; }
    bool IsAt(std::string_view spelling, std::size_t ahead = 0) const { return Peek(ahead).spelling == spelling; }
    /// True at `keyword (`, unless a property follows: a class or a host function may have a keyword's name.
    bool IsAtKeyword(std::string_view keyword) const;

    /// Takes punctuation or a keyword if it comes next.
    bool Accept(std::string_view spelling);
    void Expect(std::string_view spelling);
    const QelToken& Expect(TokenKind kind);
    std::string_view ExpectIdentifier() { return Expect(TokenKind::Identifier).spelling; }

    /// Counts one level of nesting while the result lives, so that no text can exhaust the stack.
    ScopedValue<int> Nest();

    Mark GetMark() const { return fPosition; }
    /// Tells the observer that what was taken since `start` is a piece of that kind.
    void Report(SyntaxEvent event, Mark start) const;
    bool AreValuesWanted() const { return !fObserver || fObserver->AreValuesWanted(); }

private:
    const QelToken& Take(SyntaxEvent event);

    std::vector<QelToken> fTokens;
    ISyntaxObserver* fObserver;
    Mark fPosition = 0;
    int fNesting = 0;
};

}  // namespace Orvix
