#include "find/FindSearch.h"
#include "find/FoundPlaces.h"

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

TEST(FindSearch, EveryOccurrenceStartsAfterTheOneBefore) {
    using Offsets = std::vector<std::size_t>;
    EXPECT_EQ(EveryOccurrence("aaaa", "AA", false), (Offsets{0, 2}));
    EXPECT_EQ(EveryOccurrence("x = foo\r\ny = Foo\r\n", "FOO", false), (Offsets{4, 13}));
    EXPECT_EQ(EveryOccurrence("x = foo\r\ny = Foo\r\n", "Foo", true), (Offsets{13}));
    EXPECT_TRUE(EveryOccurrence("abc", "", false).empty());
}

// F3 goes on from the selection in the pane's row, across rows, and round the ends.
TEST(FindSearch, StepsThroughFoundPlacesFromThePanePosition) {
    const std::vector<FoundPlace> places = {{2, {4, 3}}, {2, {13, 3}}, {5, {0, 3}}};
    struct Case {
        PanePosition from;
        bool backward;
        std::size_t index;
        bool wrapped;
    };
    for (const Case& c : {Case{{0, 0, 0}, false, 0, false}, Case{{2, 4, 7}, false, 1, false},
                          Case{{2, 4, 4}, false, 0, false}, Case{{3, 0, 0}, false, 2, false},
                          Case{{5, 0, 3}, false, 0, true}, Case{{2, 13, 16}, true, 0, false},
                          Case{{2, 4, 7}, true, 2, true}, Case{{9, 0, 0}, true, 2, false}}) {
        const std::optional<PlaceStep> step = StepThroughPlaces(places, c.from, c.backward);
        ASSERT_TRUE(step);
        EXPECT_EQ(std::pair(step->index, step->wrapped), std::pair(c.index, c.wrapped))
            << c.from.row << ":" << c.from.selectionStart << (c.backward ? " backward" : "");
    }
    EXPECT_FALSE(StepThroughPlaces({}, {}, false));
}
