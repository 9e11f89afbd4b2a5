/*
 * Colours code one text block at a time from the VB tokenizer's tokens. Each block starts in the
 * state its predecessor stored, is tokenized as a byte copy of equal length, and stores the state
 * in which the next block starts.
 */
#include "shell/SyntaxHighlighter.h"

#include "syntax/VbTokenizer.h"

#include <optional>
#include <string>

namespace quillbox::shell {
namespace {

using syntax::LineState;
using syntax::TokenKind;

std::optional<QColor> ColorOf(TokenKind kind) {
    switch (kind) {
        case TokenKind::Keyword: return SyntaxHighlighter::keywordColor();
        case TokenKind::String: return SyntaxHighlighter::stringColor();
        case TokenKind::Comment: return SyntaxHighlighter::commentColor();
        case TokenKind::Number: return SyntaxHighlighter::numberColor();
        default: return std::nullopt;
    }
}

}  // namespace

std::string TokenizerText(const QString& text) {
    // Every byte starts as 0x80, so the loop writes only the ASCII units. UTF-8 would take two
    // bytes for "é" and shift each later token one position to the right.
    std::string narrow(static_cast<std::size_t>(text.size()), '\x80');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) narrow[static_cast<std::size_t>(i)] = static_cast<char>(unit);
    }
    return narrow;
}

SyntaxHighlighter::SyntaxHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

// A block's state is the LineState it hands on (-1, the state of a new block, is Code).
void SyntaxHighlighter::highlightBlock(const QString& text) {
    const auto state = previousBlockState() == static_cast<int>(LineState::ContinuedComment)
                           ? LineState::ContinuedComment
                           : LineState::Code;
    const auto line = syntax::TokenizeLine(TokenizerText(text), state);
    for (const syntax::Token& token : line.tokens) {
        if (const auto color = ColorOf(token.kind)) {
            setFormat(static_cast<int>(token.begin), static_cast<int>(token.end - token.begin), *color);
        }
    }
    // When this value changes, Qt highlights the following block again, so starting or ending a
    // continued comment recolours the lines below.
    setCurrentBlockState(static_cast<int>(line.next));
}

}  // namespace quillbox::shell
