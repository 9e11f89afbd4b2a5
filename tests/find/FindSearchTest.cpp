/*
 * Checks the project search and the scrolling arithmetic for a hit, without any window. A small
 * procedure table is built from pairs of item and code, and the search text is first brought into
 * the form in which it is compared. That step and the search take the same exact flag, so the two
 * must be given alike. Hits are flattened to "row:item" strings, so one comparison covers row
 * numbers, order and names.
 */
#include "find/FindSearch.h"

#include <gtest/gtest.h>

using namespace quillbox::find;
using quillbox::project::MakeKey;
using quillbox::project::ProcedureTable;

namespace {

// The item is split at its tab into file and procedure name. Without a tab both parts would be the
// whole item, since npos + 1 wraps to 0. The first row handed out after makeEmpty() is 2, which is
// why the expected hits start there.
ProcedureTable TableOf(const std::vector<std::pair<std::string, std::string>>& rows) {
    ProcedureTable table;
    table.makeEmpty();
    for (const auto& [item, code] : rows) {
        const auto r = table.advance();
        const std::size_t tab = item.find('\t');
        table.row(r).key = MakeKey(r, item.substr(0, tab), item.substr(tab + 1));
        table.row(r).code = code;
    }
    return table;
}

std::vector<std::string> Items(const std::vector<FindHit>& hits) {
    std::vector<std::string> items;
    for (const FindHit& hit : hits) items.push_back(std::to_string(hit.row) + ":" + hit.item);
    return items;
}

}  // namespace

TEST(FindSearch, ExactFlagDecidesLetterCaseAndEachRowIsListedOnce) {
    const ProcedureTable table = TableOf({{"A.bas\t(declarations)", "Dim a\r\nDim b\r\n"},
                                          {"A.bas\tLoad", "Sub Load()\r\n  dim x\r\nEnd Sub\r\n"},
                                          {"B.bas\tLoad", "Sub Load()\r\nEnd Sub\r\n"}});
    // The blanks around the text are dropped. Row 2 holds "Dim" twice and is still listed once.
    EXPECT_EQ(Items(FindInProject(table, SearchTextAsCompared("  dim ", false), false)),
              (std::vector<std::string>{"2:A.bas\t(declarations)", "3:A.bas\tLoad"}));
    EXPECT_EQ(Items(FindInProject(table, SearchTextAsCompared("dim", true), true)),
              std::vector<std::string>{"3:A.bas\tLoad"});
    // The same procedure name in two files: told apart by the file name.
    EXPECT_EQ(Items(FindInProject(table, SearchTextAsCompared("sub load", false), false)),
              (std::vector<std::string>{"3:A.bas\tLoad", "4:B.bas\tLoad"}));
    EXPECT_TRUE(FindInProject(table, "NOWHERE", false).empty());
}

TEST(FindSearch, BlankSearchTextFindsEveryRowWithCode) {
    ProcedureTable table = TableOf({{"A.bas\tX", "Sub X()\r\n"}, {"A.bas\tY", "   "}});
    table.advance();  // an empty row
    EXPECT_EQ(SearchTextAsCompared("   ", false), "");
    // Row 3 holds blanks only and row 4 nothing, so neither counts as code.
    EXPECT_EQ(Items(FindInProject(table, "", false)), std::vector<std::string>{"2:A.bas\tX"});
}

TEST(FindSearch, HitIsFoundAtItsFirstOccurrenceIgnoringCaseAndScrolledIntoView) {
    // The "foo" at 4 wins over the exact "Foo" at 13.
    EXPECT_EQ(FirstOccurrenceIgnoringCase("x = foo\r\ny = Foo\r\n", "Foo"), 4u);
    EXPECT_EQ(FirstOccurrenceIgnoringCase("abc", "ABD"), std::string_view::npos);
    EXPECT_EQ(LinesToScrollForHit(40, 16), 26);
    EXPECT_EQ(LinesToScrollForHit(14, 16), 0);
    EXPECT_EQ(LinesToScrollForHit(10, 16), 0);
    // A pane too low for 15 lines still shows the hit, on its last line.
    EXPECT_EQ(LinesToScrollForHit(40, 10), 31);
    // With 10 lines showing, 9 stand above the hit: 12 - 9 = 3.
    EXPECT_EQ(LinesToScrollForHit(12, 10), 3);
    EXPECT_EQ(LinesToScrollForHit(5, 10), 0);
}
