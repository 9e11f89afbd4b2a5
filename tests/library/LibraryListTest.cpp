/*
 * Checks how an entry is made from a name and its code, and how the list finds, replaces and
 * appends entries. Lookup gives a position counted from 0, which replace then takes.
 */
#include "library/LibraryList.h"

#include <gtest/gtest.h>

namespace {

using namespace quillbox::library;

std::vector<std::string> NamesOf(const LibraryList& list) {
    std::vector<std::string> names;
    for (const LibraryEntry& entry : list.entries()) names.push_back(entry.name);
    return names;
}

TEST(MakeEntry, TrimsTheNameAndDropsTheEmptyLinesBeforeTheFirstLine) {
    const LibraryEntry entry = MakeEntry("  MySub ", "\r\n\r\nSub MySub()\r\n\r\nEnd Sub\r\n");
    // Only empty lines at the very start go: two line ends are dropped here, while the one inside
    // the procedure stays.
    EXPECT_EQ(entry.name, "MySub");
    EXPECT_EQ(entry.text, "Sub MySub()\r\n\r\nEnd Sub\r\n");
    EXPECT_EQ(MakeEntry("A", "  \r\nSub A()\r\n").text, "  \r\nSub A()\r\n");  // blanks are not empty
    EXPECT_EQ(MakeEntry("(declarations)", "\r\n\r\n").text, "");
}

TEST(LibraryList, ANameInAnyLetterCaseFindsItsEntryWhichKeepsItsPlace) {
    LibraryList list;
    for (const char* name : {"A", "MySub", "C", "(declarations)", "E"})
        list.append(MakeEntry(name, std::string("Sub ") + name + "()\r\n"));
    struct Case {
        std::string item;
        std::optional<std::size_t> found;
    };
    const std::vector<Case> cases = {
        {"MySub", 1},          {"MYSUB", 1}, {" mysub  ", 1}, {"(DECLARATIONS)", 3},
        {"e", 4},              {"MySub2", std::nullopt},      {"My Sub", std::nullopt},
        {"", std::nullopt},
    };
    // MakeEntry trims the name first, so find gets "mysub" for " mysub  ". Blanks inside a name
    // still count: "My Sub" is not "MySub".
    for (const Case& c : cases) EXPECT_EQ(list.find(MakeEntry(c.item, "").name), c.found) << c.item;

    // The new entry takes position 1 along with its own spelling of the name; the neighbours do
    // not move.
    list.replace(*list.find("MYSUB"), MakeEntry("MYSUB", "Sub MYSUB()\r\nEnd Sub\r\n"));
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"A", "MYSUB", "C", "(declarations)", "E"}));
    EXPECT_EQ(list.entries()[1].text, "Sub MYSUB()\r\nEnd Sub\r\n");
    list.append(MakeEntry("F", ""));
    EXPECT_EQ(NamesOf(list).back(), "F");
}

TEST(LibraryList, HasNoCapacity) {
    LibraryList list;
    for (int i = 1; i <= 1001; ++i) list.append(MakeEntry("P" + std::to_string(i), "Sub X()\r\n"));
    ASSERT_EQ(list.entries().size(), 1001u);
    // Positions start at 0, so the 1001st entry is found at 1000.
    EXPECT_EQ(list.find("p1001"), 1000u);
}

}  // namespace
