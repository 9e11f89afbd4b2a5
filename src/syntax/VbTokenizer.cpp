/*
 * Splits one line of Visual Basic into byte ranges for colouring. TokenizeLine strips the line
 * end, then either takes the whole line as a comment carried over from the line above or lets a
 * LineScanner walk it from left to right. The scanner chooses a token kind by the first character,
 * and the ...End helpers find where that token stops without changing anything. The caller passes
 * the returned state in with the next line, so lines must be read in order for continued comments
 * to be seen.
 */
#include "syntax/VbTokenizer.h"

#include "base/Text.h"

#include <algorithm>

namespace quillbox::syntax {
namespace {

constexpr std::string_view kNoWhere;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

bool IsLetter(char c) {
    // char may be signed, and bytes from 0x80 up would then be negative and fail the last test.
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80;
}

bool IsWordChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// The line without its line end.
std::string_view WithoutLineEnd(std::string_view line) {
    const auto last = line.find_last_not_of("\r\n");
    return last == std::string_view::npos ? kNoWhere : line.substr(0, last + 1);
}

// A blank and "_" end the line (blanks may follow): the statement goes on below.
bool EndsWithContinuation(std::string_view line) {
    const auto last = line.find_last_not_of(" \t");
    // The blank before "_" is required: "total_" ends in a name, and a "_" in the first column has
    // nothing before it, so neither continues.
    return last != std::string_view::npos && last >= 1 && line[last] == '_' &&
           IsBlank(line[last - 1]);
}

class LineScanner {
public:
    explicit LineScanner(std::string_view line) : line_(line) {}

    std::vector<Token> Scan() {
        // Each branch of ScanToken returns an end beyond i, which is what makes this loop finish;
        // a new token kind has to keep to that.
        for (std::size_t i = 0; i < line_.size();) {
            i = IsBlank(line_[i]) ? i + 1 : ScanToken(i);
        }
        return std::move(tokens_);
    }

private:
    // Gives '\0' past the end, which is no digit, no word character and in none of the sets
    // tested, so the helpers can look ahead without checking the length.
    char At(std::size_t i) const { return i < line_.size() ? line_[i] : '\0'; }

    std::size_t Add(TokenKind kind, std::size_t begin, std::size_t end) {
        tokens_.push_back({kind, begin, end});
        return end;
    }

    std::size_t ScanToken(std::size_t i) {
        const char c = line_[i];
        if (c == '\'') return Add(TokenKind::Comment, i, line_.size());
        if (c == '"') return Add(TokenKind::String, i, StringEnd(i));
        if (IsDigit(c) || (c == '.' && IsDigit(At(i + 1)))) {
            return Add(TokenKind::Number, i, DecimalEnd(i));
        }
        if (c == '&') {
            // An end equal to i means no radix number starts here, and "&" is the joining
            // operator.
            const auto end = RadixEnd(i);
            return end == i ? Other(i) : Add(TokenKind::Number, i, end);
        }
        if (c == '#') return Hash(i);
        if (c == '[') return Add(TokenKind::Identifier, i, BracketEnd(i));
        if (IsLetter(c)) return Word(i);
        return Other(i);
    }

    std::size_t Other(std::size_t i) { return Add(TokenKind::Other, i, i + 1); }

    // A string runs to its closing quote ("" is a quote inside it) or to the line end.
    std::size_t StringEnd(std::size_t i) const {
        for (auto j = i + 1; j < line_.size(); ++j) {
            if (line_[j] != '"') continue;
            // In "a""b" with its outer quotes, the quote at 2 is followed by another at 3, so both
            // are passed over; the one at 5 stands alone and the end is 6.
            if (At(j + 1) != '"') return j + 1;
            ++j;
        }
        return line_.size();
    }

    std::size_t DigitsEnd(std::size_t i, bool (*isDigit)(char)) const {
        while (i < line_.size() && isDigit(line_[i])) ++i;
        return i;
    }

    std::size_t SuffixEnd(std::size_t i, std::string_view suffixes) const {
        // A suffix counts when no word character follows. In rs!Name the "!" is therefore left out
        // of rs, and Word can see it in front of Name; in a&b the "&" stays an operator.
        return IsOneOf(At(i), suffixes) && !IsWordChar(At(i + 1)) ? i + 1 : i;
    }

    // 12, 1.5, .5, 1E-3, 2.5D+10, each with an optional type suffix.
    std::size_t DecimalEnd(std::size_t i) const {
        auto j = DigitsEnd(i, IsDigit);
        if (At(j) == '.') j = DigitsEnd(j + 1, IsDigit);
        if (IsOneOf(At(j), "eEdD")) {
            const auto sign = IsOneOf(At(j + 1), "+-") ? 1u : 0u;
            // The exponent is taken only with a digit behind it: "1E-3" ends at 4, while in
            // "1Else" the number ends at 1 and a word starts there.
            if (IsDigit(At(j + 1 + sign))) j = DigitsEnd(j + 1 + sign, IsDigit);
        }
        return SuffixEnd(j, "%&!#@^");
    }

    // &HFF, &O17 and &17 (octal), with an optional % or & suffix; i itself when none.
    std::size_t RadixEnd(std::size_t i) const {
        const char radix = At(i + 1);
        if (radix == 'h' || radix == 'H') return RadixDigitsEnd(i + 2, IsHexDigit, i);
        if (radix == 'o' || radix == 'O') return RadixDigitsEnd(i + 2, IsOctalDigit, i);
        return RadixDigitsEnd(i + 1, IsOctalDigit, i);
    }

    std::size_t RadixDigitsEnd(std::size_t first, bool (*isDigit)(char), std::size_t none) const {
        const auto end = DigitsEnd(first, isDigit);
        // Without digits, as in "&HG", the caller's own start is handed back as the sign that
        // there is no number.
        return end == first ? none : SuffixEnd(end, "%&^");
    }

    // "#If" and the other directives open their line; #1/1/2000# is a date; else "#" alone.
    std::size_t Hash(std::size_t i) {
        // No tokens yet means that only blanks precede, so the "#" in Print #1 is never taken for
        // a directive.
        if (tokens_.empty() && IsLetter(At(i + 1))) {
            const auto end = WordCharsEnd(i + 1);
            const bool keyword = IsKeyword(line_.substr(i, end - i));
            return Add(keyword ? TokenKind::Keyword : TokenKind::Other, i, end);
        }
        // 0 can mean "no date" because a real end lies beyond the closing "#", at 2 or more.
        if (const auto end = DateEnd(i)) return Add(TokenKind::Number, i, end);
        return Other(i);
    }

    std::size_t DateEnd(std::size_t i) const {
        const auto close = line_.find('#', i + 1);
        if (close == std::string_view::npos) return 0;
        const auto inside = line_.substr(i + 1, close - i - 1);
        const bool dateChars = std::all_of(inside.begin(), inside.end(), [](char c) {
            return IsDigit(c) || IsOneOf(c, "/-:. APMapm");
        });
        const bool hasDigit = std::any_of(inside.begin(), inside.end(), IsDigit);
        const bool hasSeparator = inside.find_first_of("/-:") != std::string_view::npos;
        // All three tests are needed: file numbers as in "#1, #2" also put text between two signs,
        // and there the comma rules out a date.
        return dateChars && hasDigit && hasSeparator ? close + 1 : 0;
    }

    std::size_t BracketEnd(std::size_t i) const {
        const auto close = line_.find(']', i + 1);
        return close == std::string_view::npos ? line_.size() : close + 1;
    }

    std::size_t WordCharsEnd(std::size_t i) const {
        while (i < line_.size() && IsWordChar(line_[i])) ++i;
        return i;
    }

    // A name after "." or "!" is a member, never a keyword; "Rem" opens a comment.
    std::size_t Word(std::size_t i) {
        const auto end = SuffixEnd(WordCharsEnd(i), "%&!#@$");
        const auto word = line_.substr(i, end - i);
        // This test must come before the other two, or x.Rem would turn the rest of the line into
        // a comment and x.End would be coloured as a keyword.
        if (i > 0 && IsOneOf(line_[i - 1], ".!")) return Add(TokenKind::Identifier, i, end);
        if (text::EqualsIgnoringCase(word, "rem")) return Add(TokenKind::Comment, i, line_.size());
        return Add(IsKeyword(word) ? TokenKind::Keyword : TokenKind::Identifier, i, end);
    }

    std::string_view line_;
    std::vector<Token> tokens_;
};

TokenizedLine ContinuedComment(std::string_view line) {
    TokenizedLine result;
    const auto first = line.find_first_not_of(" \t");
    // A blank line gives no token and, having no "_", also ends the comment.
    if (first != std::string_view::npos) {
        result.tokens.push_back({TokenKind::Comment, first, line.size()});
    }
    result.next = EndsWithContinuation(line) ? LineState::ContinuedComment : LineState::Code;
    return result;
}

}  // namespace

TokenizedLine TokenizeLine(std::string_view line, LineState state) {
    // Comes first because comments and open strings run to the end of the line, and the "_" test
    // expects no line end. Cutting at the tail leaves token offsets valid for the caller's line.
    line = WithoutLineEnd(line);
    if (state == LineState::ContinuedComment) return ContinuedComment(line);
    LineScanner scanner(line);
    TokenizedLine result;
    result.tokens = scanner.Scan();
    // A comment takes the rest of its line, so it can only be the last token. Code that goes on
    // below needs no state, and next keeps its default.
    const bool comment = !result.tokens.empty() && result.tokens.back().kind == TokenKind::Comment;
    if (comment && EndsWithContinuation(line)) result.next = LineState::ContinuedComment;
    return result;
}

}  // namespace quillbox::syntax
