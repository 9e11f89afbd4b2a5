/*
 * Cuts a file's text into statements and hands them, word by word with their positions, to a
 * StatementHandler. ReadStatements passes the description at the top through line by line and
 * gives the rest to a StatementJoiner. The joiner holds words until a line that is not continued,
 * then drops a leading label and splits at the colons. Lines must come in order, since the
 * tokenizer's state and the held words carry over from one to the next.
 */
#include "index/Statements.h"

#include "base/Text.h"
#include "project/LineReader.h"

#include <algorithm>

namespace quillbox::index {

namespace {

using syntax::TokenKind;

// The underscore must be a token of its own with a blank before it: "x = 1 + _" goes on, while a
// name ending in an underscore does not. Testing begin first keeps the look at the character
// before it inside the line.
bool IsContinuation(const std::vector<syntax::Token>& tokens, std::string_view line) {
    if (tokens.empty()) return false;
    const syntax::Token& last = tokens.back();
    return last.kind == TokenKind::Other && last.end - last.begin == 1 && line[last.begin] == '_' &&
           last.begin > 0 && (line[last.begin - 1] == ' ' || line[last.begin - 1] == '\t');
}

bool IsColon(const Word& word) { return word.kind == TokenKind::Other && word.text == ":"; }

bool IsAttribute(const std::vector<Word>& words) {
    return words.size() >= 2 && words[0].isName() && text::EqualsIgnoringCase(words[0].text, "Attribute");
}

// Joins continued lines into one statement and cuts it at its colons.
class StatementJoiner {
public:
    explicit StatementJoiner(StatementHandler& handler) : handler_(handler) {}

    void line(std::string_view text, std::uint32_t number) {
        const syntax::TokenizedLine tokenized = syntax::TokenizeLine(text, state_);
        state_ = tokenized.next;
        const bool continued = IsContinuation(tokenized.tokens, text);
        if (words_.empty() && !tokenized.tokens.empty())
            firstColumn_ = static_cast<std::uint32_t>(tokenized.tokens.front().begin + 1);
        // The continuation's underscore is the last token, so counting one less keeps it out of
        // the statement.
        const std::size_t count = tokenized.tokens.size() - (continued ? 1 : 0);
        for (std::size_t i = 0; i < count; ++i) {
            const syntax::Token& token = tokenized.tokens[i];
            if (token.kind == TokenKind::Comment) continue;
            // Token offsets count from 0 and columns from 1: a word at offset 4 stands in column
            // 5.
            words_.push_back({token.kind, text.substr(token.begin, token.end - token.begin),
                              {number, static_cast<std::uint32_t>(token.begin + 1)}});
        }
        if (!continued) flush();
    }

    void flush() {
        dropLineLabel();
        if (words_.empty()) return;
        // These lines go out whole, colons included. Elsewhere "a = 1: b = 2" becomes two
        // statements.
        if (words_.front().text.starts_with('#') || IsAttribute(words_)) {
            hand(words_.begin(), words_.end());
        } else {
            auto start = words_.begin();
            for (auto it = words_.begin(); it != words_.end(); ++it) {
                // A colon with "=" after it belongs to a named argument, as in Modal:=True, and
                // must not cut the statement.
                const bool namedArgument = it + 1 != words_.end() && (it + 1)->text == "=";
                if (!IsColon(*it) || namedArgument) continue;
                hand(start, it);
                start = it + 1;
            }
            hand(start, words_.end());
        }
        words_.clear();
    }

private:
    // A line number, or a name and a colon that open the line, is a label.
    void dropLineLabel() {
        if (words_.empty()) return;
        // The colon after a number is optional: "10 x = 1" and "10: x = 1" both leave "x = 1". A
        // name needs its colon, so a lone call before the first colon of a line, "Foo: Bar",
        // counts as a label too.
        if (words_[0].kind == TokenKind::Number) {
            const bool colon = words_.size() > 1 && IsColon(words_[1]);
            words_.erase(words_.begin(), words_.begin() + (colon ? 2 : 1));
        } else if (words_.size() > 1 && words_[0].isName() && IsColon(words_[1]) && words_[0].at.column == firstColumn_) {
            words_.erase(words_.begin(), words_.begin() + 2);
        }
    }

    void hand(std::vector<Word>::iterator begin, std::vector<Word>::iterator end) {
        // Two colons in a row, or one at the end, leave an empty piece. Handlers may call front()
        // on the words unchecked, so it must not reach them.
        if (begin == end) return;
        // The buffer is reused for the next statement, so a handler must copy the words it wants
        // to keep.
        statement_.assign(begin, end);
        if (IsAttribute(statement_))
            handler_.attributeLine(statement_);
        else
            handler_.statement(statement_);
    }

    StatementHandler& handler_;
    syntax::LineState state_ = syntax::LineState::Code;
    std::vector<Word> words_;
    std::vector<Word> statement_;
    std::uint32_t firstColumn_ = 0;
};

// Whether the line closes the description a file of this kind starts with.
bool EndsDescription(std::string_view line, ModuleKind kind) {
    // Both tests together accept only "END" in capitals. The other kinds need "End" from the first
    // column on, so the indented End of a nested control does not close the description.
    if (kind == ModuleKind::Class) return text::EqualsIgnoringCase(line, "END") && line == text::UpperAscii(line);
    return line == "End";
}

// A hand-written class or form may lack the header: its first line is code then.
bool StartsDescription(std::string_view firstLine, ModuleKind kind) {
    if (kind == ModuleKind::Standard) return false;
    const std::string_view line = text::TrimBlanks(firstLine);
    return text::StartsWithIgnoringCase(line, "VERSION") || text::StartsWithIgnoringCase(line, "Begin");
}

}  // namespace

bool Word::is(std::string_view keyword) const { return text::EqualsIgnoringCase(text, keyword); }

bool IsSoftKeyword(std::string_view word) {
    static constexpr std::string_view kSoft[] = {"access", "alias",  "append", "base",   "binary", "compare",
                                                 "input",  "lib",    "line",   "lock",   "output", "random",
                                                 "read",   "seek",   "shared", "unlock", "write"};
    return std::any_of(std::begin(kSoft), std::end(kSoft),
                       [word](std::string_view soft) { return text::EqualsIgnoringCase(word, soft); });
}

std::string_view BareName(std::string_view identifier) {
    // Brackets come off alone, so [Total$] keeps its "$", while Total$ loses it. One type
    // character at most is removed.
    if (identifier.size() >= 2 && identifier.front() == '[' && identifier.back() == ']')
        return identifier.substr(1, identifier.size() - 2);
    if (!identifier.empty() && std::string_view("%&!#@$").find(identifier.back()) != std::string_view::npos)
        identifier.remove_suffix(1);
    return identifier;
}

ModuleKind ModuleKindOf(std::string_view fileName) {
    // Only the last four characters count, in either case, so a path serves as well as a file
    // name. An ending not listed here makes a standard module.
    const std::string extension = text::LowerAscii(text::LastChars(fileName, 4));
    if (extension == ".cls") return ModuleKind::Class;
    if (extension == ".frm") return ModuleKind::Form;
    if (extension == ".ctl") return ModuleKind::UserControl;
    if (extension == ".pag") return ModuleKind::PropertyPage;
    if (extension == ".dob") return ModuleKind::UserDocument;
    if (extension == ".dsr") return ModuleKind::Designer;
    return ModuleKind::Standard;
}

void ReadStatements(std::string_view text, std::string_view fileName, StatementHandler& handler) {
    project::LineReader reader(text);
    const ModuleKind kind = ModuleKindOf(fileName);
    bool inDescription = false;
    StatementJoiner joiner(handler);
    while (!reader.atEnd()) {
        const std::string_view line = reader.next();
        // Only the first line can open the description. Once closed it does not open again, and
        // without a closing line the whole text goes to descriptionLine.
        if (reader.lineNumber() == 1) inDescription = StartsDescription(line, kind);
        if (inDescription) {
            handler.descriptionLine(line, reader.lineNumber());
            inDescription = !EndsDescription(line, kind);
            continue;
        }
        joiner.line(line, reader.lineNumber());
    }
    // A text whose last line is continued still has words held here, which would otherwise be
    // lost.
    joiner.flush();
}

}  // namespace quillbox::index
