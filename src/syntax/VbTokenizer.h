#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The one Visual Basic tokenizer that the source windows, the listing and the HTML site colour
// with. It reads one line at a time as bytes (ASCII structure; bytes 0x80 and up are taken as
// letters, so Windows code pages and UTF-8 pass through whole).
namespace quillbox::syntax {

enum class TokenKind { Keyword, String, Comment, Number, Identifier, Other };

// A byte range [begin, end) of the line. Blanks (spaces, tabs, line ends) between tokens are
// no token.
struct Token {
    TokenKind kind;
    std::size_t begin;
    std::size_t end;

    bool operator==(const Token&) const = default;
};

// What a line hands to the next: a comment that ends with " _" goes on as a comment.
enum class LineState { Code, ContinuedComment };

struct TokenizedLine {
    std::vector<Token> tokens;
    LineState next = LineState::Code;
};

TokenizedLine TokenizeLine(std::string_view line, LineState state = LineState::Code);

// True when `word` is a keyword, in any letter case ("#If" and the other directives included).
bool IsKeyword(std::string_view word);

}  // namespace quillbox::syntax
