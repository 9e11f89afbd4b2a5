/*
 * Turns a line of code into HTML by writing its tokens, and the stretches between them, in their
 * order. Each stretch is decoded to UTF-8 and then escaped, and markup goes around it by token
 * kind. CodeLineState carries a continued comment from one line to the next, so the lines must
 * come in source order.
 */
#include "site/CodeLine.h"

#include "site/HtmlText.h"
#include "syntax/VbTokenizer.h"

namespace quillbox::site {

namespace {

using syntax::TokenKind;

const char* ClassOf(TokenKind kind) {
    switch (kind) {
        case TokenKind::Keyword: return "k";
        case TokenKind::String: return "s";
        case TokenKind::Comment: return "c";
        case TokenKind::Number: return "n";
        case TokenKind::Identifier:
        case TokenKind::Other: break;
    }
    // Null tells token() to write no span.
    return nullptr;
}

// The name an identifier stands for: without its brackets or type suffix.
std::string_view NameOf(std::string_view identifier) {
    // "[Name]" gives "Name". The size test keeps a lone "[" from matching, since both its ends
    // would be the same character.
    if (identifier.size() >= 2 && identifier.front() == '[' && identifier.back() == ']')
        return identifier.substr(1, identifier.size() - 2);
    // "Total&" gives "Total"; one suffix character at most is dropped.
    if (!identifier.empty() && std::string_view("%&!#@$").find(identifier.back()) != std::string_view::npos)
        identifier.remove_suffix(1);
    return identifier;
}

class LineWriter {
public:
    LineWriter(std::string& html, const CodePlace& place) : html_(html), place_(place) {}

    void text(std::string_view bytes) {
        // appendUtf8 adds to its target, so the reused buffer is emptied first.
        utf8_.clear();
        place_.decoder.appendUtf8(utf8_, bytes);
        AppendEscaped(html_, utf8_);
    }

    void token(TokenKind kind, std::string_view bytes) {
        if (const char* style = ClassOf(kind)) {
            html_ += "<span class=\"";
            html_ += style;
            html_ += "\">";
            text(bytes);
            html_ += "</span>";
        } else if (kind == TokenKind::Identifier) {
            name(bytes);
        } else {
            text(bytes);
        }
    }

private:
    // A name the project defines links to its definition, unless it stands in it.
    void name(std::string_view bytes) {
        const project::RowNumber row = place_.map.definitionOf(NameOf(bytes), place_.page);
        // Row 0 stands for no definition.
        if (row == 0 || row == place_.row) {
            text(bytes);
            return;
        }
        html_ += "<a href=\"" + Escaped(place_.map.hrefOf(row)) + "\">";
        // The link shows the name as the line has it, brackets or suffix included; the bare name
        // serves the lookup alone.
        text(bytes);
        html_ += "</a>";
    }

    std::string& html_;
    const CodePlace& place_;
    std::string utf8_;
};

}  // namespace

void AppendCodeLine(std::string& html, std::string_view line, CodeLineState& state, const CodePlace& place) {
    const syntax::TokenizedLine tokens = syntax::TokenizeLine(
        line, state.continuedComment ? syntax::LineState::ContinuedComment : syntax::LineState::Code);
    state.continuedComment = tokens.next == syntax::LineState::ContinuedComment;
    LineWriter writer(html, place);
    std::size_t at = 0;
    for (const syntax::Token& token : tokens.tokens) {
        // With tokens at 0-3 and 4-7, this writes nothing, then the token, then the blank at 3,
        // then the second token. It relies on tokens that are in order and do not overlap.
        writer.text(line.substr(at, token.begin - at));
        writer.token(token.kind, line.substr(token.begin, token.end - token.begin));
        at = token.end;
    }
    writer.text(line.substr(at));
}

}  // namespace quillbox::site
