#pragma once

#include "index/Statements.h"

#include <string>
#include <vector>

namespace quillbox::index {

// Walks the words of one statement from its start.
class StatementCursor {
public:
    explicit StatementCursor(const std::vector<Word>& words) : words_(words) {}

    bool done() const { return at_ >= words_.size(); }
    const Word& first() const { return words_.front(); }
    const Word* peek() const { return done() ? nullptr : &words_[at_]; }

    // Whether the next word is the keyword (ignoring case).
    bool at(std::string_view keyword) const { return !done() && words_[at_].is(keyword); }
    // Takes the next word when it is the keyword.
    bool take(std::string_view keyword) {
        if (!at(keyword)) return false;
        ++at_;
        return true;
    }
    // Takes the next word when it is the punctuation text.
    bool takeOther(std::string_view punctuation) {
        if (done() || words_[at_].kind != syntax::TokenKind::Other || words_[at_].text != punctuation) return false;
        ++at_;
        return true;
    }
    // Takes the next word when it is a name (or a keyword a declaration may use as one).
    const Word* takeName() {
        if (done() || !(words_[at_].isName() || words_[at_].isSoftKeyword())) return nullptr;
        return &words_[at_++];
    }

    // A type name as written, "Long", "VB.TextBox"; takes "* length" after it too.
    std::string typeName() {
        std::string name;
        while (!done() && (words_[at_].isName() || words_[at_].kind == syntax::TokenKind::Keyword)) {
            name += BareName(words_[at_++].text);
            if (!takeOther(".")) break;
            name += '.';
        }
        if (takeOther("*") && !done()) ++at_;
        return name;
    }

    // Skips a parenthesised group when one comes next.
    void skipParentheses() {
        if (done() || words_[at_].text != "(") return;
        int depth = 0;
        for (; !done(); ++at_) {
            if (words_[at_].kind != syntax::TokenKind::Other) continue;
            if (words_[at_].text == "(") ++depth;
            if (words_[at_].text == ")" && --depth == 0) {
                ++at_;
                return;
            }
        }
    }

    // Skips to the next "," or ")" outside parentheses (not taking it).
    void skipItem() {
        int depth = 0;
        for (; !done(); ++at_) {
            const Word& word = words_[at_];
            if (word.kind != syntax::TokenKind::Other) continue;
            if (word.text == "(") ++depth;
            if (word.text == ")" && depth-- == 0) return;
            if (word.text == "," && depth == 0) return;
        }
    }

    // Skips to the last word that is the keyword (a Declare's return type follows its
    // parameters), or to the end when none is.
    void skipToLast(std::string_view keyword) {
        std::size_t last = words_.size();
        for (std::size_t i = at_; i < words_.size(); ++i)
            if (words_[i].is(keyword)) last = i;
        at_ = last;
    }

private:
    const std::vector<Word>& words_;
    std::size_t at_ = 0;
};

}  // namespace quillbox::index
