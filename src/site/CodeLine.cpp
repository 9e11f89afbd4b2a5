#include "site/CodeLine.h"

#include "site/HtmlText.h"
#include "syntax/VbTokenizer.h"

#include <algorithm>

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

class LineWriter {
public:
    LineWriter(std::string& html, const CodePlace& place)
        : html_(html), place_(place), next_(place.links.begin()) {}

    void text(std::string_view bytes) {
        // appendUtf8 adds to its target, so the reused buffer is emptied first.
        utf8_.clear();
        place_.decoder.appendUtf8(utf8_, bytes);
        AppendEscaped(html_, utf8_);
    }

    // A token of the line that starts at byte `begin`.
    void token(TokenKind kind, std::size_t begin, std::string_view bytes) {
        if (const char* style = ClassOf(kind)) {
            html_ += "<span class=\"";
            html_ += style;
            html_ += "\">";
            text(bytes);
            html_ += "</span>";
        } else if (kind == TokenKind::Identifier) {
            name(begin, bytes);
        } else {
            text(bytes);
        }
    }

private:
    // The parts of a name that links cover lead to their declarations. A link may cover a
    // part only: an event procedure's header links its object and its event apart. A
    // link's column is that of the name's first letter, after an opening bracket.
    void name(std::size_t begin, std::string_view bytes) {
        std::size_t shown = 0;
        for (; next_ != place_.links.end() && next_->column <= begin + bytes.size(); ++next_) {
            if (next_->column <= begin) continue;
            std::size_t start = next_->column - 1 - begin;
            const std::size_t end = std::min(bytes.size(), start + next_->length);
            if (start == 1 && bytes.front() == '[') start = 0;
            const std::optional<std::string> href = place_.map.hrefOf(*next_, place_.row);
            if (start < shown || !href) continue;
            text(bytes.substr(shown, start - shown));
            html_ += "<a href=\"" + Escaped(*href) + "\"";
            if (next_->target == LinkTarget::References) html_ += " class=\"d\"";
            else if (!href->starts_with('#')) title(*next_);
            html_ += ">";
            text(bytes.substr(start, end - start));
            html_ += "</a>";
            shown = end;
        }
        text(bytes.substr(shown));
    }

    // A link to another page says what it leads to; the page script tells it for a link
    // within the page, whose declaration the page holds.
    void title(const CodeLink& link) {
        const DeclaredName* declared = place_.map.declarationOf(link);
        if (!declared) return;
        html_ += " title=\"";
        if (link.target == LinkTarget::Line)
            AppendEscaped(html_, place_.decoder.textAsUtf8(place_.map.pages()[link.declared.source].fileName) + ":" +
                                     std::to_string(link.declared.line) + ": ");
        AppendEscaped(html_, place_.decoder.textAsUtf8(declared->title));
        html_ += "\"";
    }

    std::string& html_;
    const CodePlace& place_;
    std::span<const CodeLink>::iterator next_;  // the first link not yet passed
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
        writer.text(line.substr(at, token.begin - at));
        writer.token(token.kind, token.begin, line.substr(token.begin, token.end - token.begin));
        at = token.end;
    }
    writer.text(line.substr(at));
}

}  // namespace quillbox::site
