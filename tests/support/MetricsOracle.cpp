/*
 * Computes code, comment, decision and nesting counts with a simple scanner, and generates random
 * procedures to try them on. CountCodeByHand cuts the text into lines, Walk turns each line into
 * statements of lower-case words without strings and comments, and the counts come from those
 * words and their neighbours. Nesting depth carries over from statement to statement across the
 * whole text.
 */
#include "support/MetricsOracle.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace quillbox::testing {

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct HandStatement {
    std::vector<std::string> words;  // lower case
    int commas = 0;
};

// Starts with one statement, so back() is valid before any colon is met. Both flags can be set, as
// for code with a trailing comment.
struct HandLine {
    std::vector<HandStatement> statements{1};
    bool code = false, comment = false;
};

HandLine Walk(std::string_view line) {
    HandLine out;
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inString) {
            // A doubled quote closes the string and the next character opens it again, so "a""b
            // If" yields no words.
            if (c == '"') inString = false;
            continue;
        }
        if (c == ' ' || c == '\t') continue;
        if (c == '\'') {
            out.comment = true;
            return out;
        }
        if (std::isalpha(static_cast<unsigned char>(c))) {
            std::size_t end = i;
            while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) ++end;
            const std::string word = Lower(std::string(line.substr(i, end - i)));
            // After a dot or an exclamation mark the word is a member name, so obj.Rem does not
            // start a comment.
            const bool member = i > 0 && (line[i - 1] == '.' || line[i - 1] == '!');
            if (word == "rem" && !member) {
                out.comment = true;
                return out;
            }
            out.code = true;
            out.statements.back().words.push_back(word);
            // The loop's own ++i then lands on the first character after the word.
            i = end - 1;
            continue;
        }
        out.code = true;
        if (c == '"') inString = true;
        else if (c == ':') out.statements.emplace_back();
        else if (c == ',') ++out.statements.back().commas;
    }
    return out;
}

}  // namespace

analysis::CodeCounts CountCodeByHand(std::string_view code) {
    analysis::CodeCounts counts;
    long depth = 0;
    std::size_t start = 0;
    while (start < code.size()) {
        std::size_t end = code.find("\r\n", start);
        // A last line without a break ends at the text's end; start then passes the size and the
        // loop stops.
        if (end == std::string_view::npos) end = code.size();
        const HandLine line = Walk(code.substr(start, end - start));
        start = end + 2;
        // Code wins over a trailing comment, and a blank line counts as neither.
        if (line.code) ++counts.codeLines;
        else if (line.comment) ++counts.commentLines;
        for (const HandStatement& s : line.statements) {
            const std::vector<std::string>& w = s.words;
            for (std::size_t i = 0; i < w.size(); ++i) {
                const std::string before = i > 0 ? w[i - 1] : "", after = i + 1 < w.size() ? w[i + 1] : "";
                // The neighbouring words rule out lookalikes: "End If", "Select Case", "Case
                // Else", "Exit For" and the For of an Open statement are no decisions. "Do While a
                // And b" counts 2, for While and And.
                if (w[i] == "if" && before != "end") ++counts.decisions;
                if (w[i] == "case" && before != "select" && after != "else") ++counts.decisions;
                if (w[i] == "for" && before != "exit" && w[0] != "open") ++counts.decisions;
                if (w[i] == "elseif" || w[i] == "while" || w[i] == "until" || w[i] == "and" || w[i] == "or")
                    ++counts.decisions;
            }
            if (w.empty()) continue;
            const std::string first = w[0], second = w.size() > 1 ? w[1] : "";
            // Only an If whose last word is Then opens a block; "If y Then z = 2" is a decision
            // without depth. Comments are already gone, so one after Then does not matter.
            if (first == "if" && w.back() == "then") ++depth;
            if (first == "select" || first == "for" || first == "do" || first == "while" || first == "with") ++depth;
            if (first == "end" && (second == "if" || second == "select" || second == "with")) --depth;
            // One Next can close several loops: "Next j, i" has one comma and lowers the depth by
            // 2.
            if (first == "next") depth -= 1 + s.commas;
            if (first == "loop" || first == "wend") --depth;
            // Surplus closers, which the random procedures contain, must not push the depth below
            // zero and hide later nesting.
            depth = std::max(0L, depth);
            counts.nesting = std::max<std::int64_t>(counts.nesting, depth);
        }
    }
    return counts;
}

// Draws each line independently, so blocks need not balance. The generator advances with each
// call, so successive calls give different sequences.
std::string RandomProcedure(std::mt19937& random, int lines) {
    // The size is set by hand; with fewer entries than 36 the rest would be null pointers, which
    // std::string cannot take.
    static constexpr std::array<const char*, 36> kLines = {
        "If a > 1 Then", "End If", "If x Then y = 1 Else y = 2", "ElseIf b Or c Then", "Else",
        "Select Case v", "Case 1, 2", "Case Else", "End Select", "For i = 1 To 3", "For Each item In items",
        "Next i", "Next j, i", "Next", "Exit For", "Do While a And b", "Do", "Loop Until c Or d", "Loop",
        "While x", "Wend", "With obj", "End With", "Open f For Input As #1", "' If And Or For While",
        "s = \"If And Or\" & t", "x = 1: If y Then z = 2", "Rem For While Until", "", "   ",
        "label: For k = 0 To 1", "q = obj.Rem + 1  ' trailing", "Debug.Print \"a\"\"b If\"", "CASE ELSE",
        "if z then", "END IF"};
    std::string code = "Sub Generated()\r\n";
    std::uniform_int_distribution<std::size_t> pick(0, kLines.size() - 1);
    for (int i = 0; i < lines; ++i) code += std::string(kLines[pick(random)]) + "\r\n";
    return code + "End Sub\r\n";
}

}  // namespace quillbox::testing
