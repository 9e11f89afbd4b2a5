/*
 * Tests the tokenizer line by line against tables of expected results. Described turns tokens into
 * one readable string, so a failure shows the kinds and texts side by side. The first test starts
 * each line afresh, the second carries the state from line to line, and the last asks about single
 * words.
 */
#include "syntax/VbTokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillbox::syntax;

namespace {

// A line's tokens written as "K:text" (K, S, C, N, I, O), blank-separated.
std::string Described(std::string_view line, const std::vector<Token>& tokens) {
    std::string out;
    for (const auto& token : tokens) {
        if (!out.empty()) out += ' ';
        // The kind's number picks its letter, so the letters must stand in the order of the enum;
        // a kind added or moved there needs the same change here.
        out += "KSCNIO"[static_cast<int>(token.kind)];
        out += ':';
        out += line.substr(token.begin, token.end - token.begin);
    }
    return out;
}

struct Case {
    std::string_view line;
    std::string_view tokens;
};

}  // namespace

TEST(VbTokenizer, ClassifiesEveryKindOfToken) {
    // Many rows come in pairs that differ in one detail: "&HFF" is a number, but in "&Hz" the "&"
    // is an operator; "#1/2/1999#" is a date, but "#1" a file number. Print is a keyword at the
    // start of a line and an identifier after "Me.".
    const Case cases[] = {
        {"Dim x As Integer", "K:Dim I:x K:As K:Integer"},
        {"DIM x as INTEGER", "K:DIM I:x K:as K:INTEGER"},
        {"  private sub Form_Load()", "K:private K:sub I:Form_Load O:( O:)"},
        {"x = 1 ' it's a note", "I:x O:= N:1 C:' it's a note"},
        {"Rem the whole line", "C:Rem the whole line"},
        {"rem", "C:rem"},
        {"x = 1: REM after a colon", "I:x O:= N:1 O:: C:REM after a colon"},
        {"Remark = 2", "I:Remark O:= N:2"},
        {"s = \"don't ' stop\" ' real", "I:s O:= S:\"don't ' stop\" C:' real"},
        {"s = \"say \"\"hi\"\"\" & t", "I:s O:= S:\"say \"\"hi\"\"\" O:& I:t"},
        {"s = \"\"\"\"", "I:s O:= S:\"\"\"\""},
        {"s = \"open to the end", "I:s O:= S:\"open to the end"},
        {"n = &HFF + &h1f& - &O17 + &17%", "I:n O:= N:&HFF O:+ N:&h1f& O:- N:&O17 O:+ N:&17%"},
        {"a = b & c", "I:a O:= I:b O:& I:c"},
        {"a = b &Hz", "I:a O:= I:b O:& I:Hz"},
        {"v = 1.5E-3 + .5 + 2D+10 + 3#", "I:v O:= N:1.5E-3 O:+ N:.5 O:+ N:2D+10 O:+ N:3#"},
        {"n& = 10& + 7% + 1.25@ + 2!", "I:n& O:= N:10& O:+ N:7% O:+ N:1.25@ O:+ N:2!"},
        {"s$ = Left$(t$, 2)", "I:s$ O:= I:Left$ O:( I:t$ O:, N:2 O:)"},
        {"x = rs!Name", "I:x O:= I:rs O:! I:Name"},
        {"Me.Print Date", "K:Me O:. I:Print K:Date"},
        {"x = [Type] + 1", "I:x O:= I:[Type] O:+ N:1"},
        {"#If Win32 Then", "K:#If I:Win32 K:Then"},
        {"  #ELSE", "K:#ELSE"},
        {"#End If", "K:#End K:If"},
        {"#Const DEBUG_ON = 1", "K:#Const I:DEBUG_ON O:= N:1"},
        {"Print #1, x", "K:Print O:# N:1 O:, I:x"},
        {"d = #1/2/1999#: Close #1", "I:d O:= N:#1/2/1999# O:: K:Close O:# N:1"},
        {"x = a + _", "I:x O:= I:a O:+ O:_"},
        {"x = 1\r\n", "I:x O:= N:1"},
        {"s = \"\xe6\x97\xa5\xe6\x9c\xac\" ' \x93\xfa\x96\x7b", "I:s O:= S:\"\xe6\x97\xa5\xe6\x9c\xac\" C:' \x93\xfa\x96\x7b"},
        {"\xe6\x97\xa5 = 1", "I:\xe6\x97\xa5 O:= N:1"},
        {"", ""},
        {" \t ", ""},
    };
    // Every row must also end in Code, even "x = a + _": a continued statement needs no state,
    // unlike a continued comment.
    for (const auto& c : cases) {
        const auto result = TokenizeLine(c.line);
        EXPECT_EQ(Described(c.line, result.tokens), c.tokens) << c.line;
        EXPECT_EQ(result.next, LineState::Code) << c.line;
    }
}

TEST(VbTokenizer, CommentEndingInContinuationGoesOnToTheNextLine) {
    struct Step {
        std::string_view line;
        std::string_view tokens;
        LineState next;
    };
    // The order of the steps matters, since each starts in the state the one before it left. "Dim
    // y ' last" is all comment because the line above ended in " _", while the next "Dim y _" is
    // read as code again. The empty line ends the comment continued by "Rem one _". An underscore
    // inside a string, or one with no blank before it, continues nothing.
    const Step steps[] = {
        {"x = 1 ' first _", "I:x O:= N:1 C:' first _", LineState::ContinuedComment},
        {"  still a comment _  ", "C:still a comment _  ", LineState::ContinuedComment},
        {"Dim y ' last", "C:Dim y ' last", LineState::Code},
        {"Dim y _", "K:Dim I:y O:_", LineState::Code},
        {"Rem one _\r\n", "C:Rem one _", LineState::ContinuedComment},
        {"", "", LineState::Code},
        {"s = \"' _\"", "I:s O:= S:\"' _\"", LineState::Code},
        {"' no blank before it_", "C:' no blank before it_", LineState::Code},
    };
    auto state = LineState::Code;
    for (const auto& step : steps) {
        const auto result = TokenizeLine(step.line, state);
        EXPECT_EQ(Described(step.line, result.tokens), step.tokens) << step.line;
        EXPECT_EQ(result.next, step.next) << step.line;
        // Hands the state on from the tokenizer's own answer, so a wrong state can make later
        // steps fail too; the first failure is the one to read.
        state = result.next;
    }
}

TEST(VbTokenizer, KeywordsAreKnownInAnyCase) {
    for (const auto* word : {"If", "IF", "endif_no", "#if", "WithEvents", "paramarray"}) {
        // "endif_no" is the one word expected to fail: it begins with a keyword but is not one as
        // a whole.
        EXPECT_EQ(IsKeyword(word), std::string_view(word) != "endif_no") << word;
    }
}
