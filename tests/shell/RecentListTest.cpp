/*
 * Checks the recent list by itself, without a menu or a settings store. Paths enter through add()
 * or through fill(), which asks a callback for each stored slot, and leave as captions for the
 * menu and as slots to save. Entries are addressed from 0, while slots and the numbers in the
 * captions start at 1.
 */
#include "shell/RecentList.h"

#include <gtest/gtest.h>

using quillbox::shell::RecentList;

namespace {

// Hidden entries are left out, so a gap does not show in this result; the test about gaps asks for
// single entries instead.
std::vector<std::string> Shown(const RecentList& list) {
    std::vector<std::string> shown;
    for (int i = 0; i < RecentList::kEntries; ++i)
        if (list.entry(i).visible) shown.push_back(list.entry(i).caption);
    return shown;
}

}  // namespace

TEST(RecentList, AddingPutsPathsOnTopWithoutRemovingDuplicates) {
    RecentList list;
    EXPECT_FALSE(list.separatorVisible());
    list.add("C:\\A\\ONE.MAK");
    EXPECT_TRUE(list.separatorVisible());
    EXPECT_EQ(Shown(list), std::vector<std::string>{"&1 C:\\A\\ONE.MAK"});
    list.add("C:\\A\\ONE.MAK");
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"&1 C:\\A\\ONE.MAK", "&2 C:\\A\\ONE.MAK"}));
    // These make five additions in all for four places, so the older of the two ONE.MAK entries
    // drops off the end.
    for (const char* path : {"/b.vbp", "/c.vbp", "/d.vbp"}) list.add(path);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"&1 /d.vbp", "&2 /c.vbp", "&3 /b.vbp", "&4 C:\\A\\ONE.MAK"}));
}

TEST(RecentList, ChoosingAnEntryMovesItToTheTopExceptTheFirst) {
    RecentList list;
    // The empty string at index 0 is padding that lets a slot number serve directly as an index.
    const std::vector<std::string> stored = {"", "/one.vbp", "/two.vbp", "/three.vbp", "/four.vbp"};
    list.fill([&](int slot) { return stored[static_cast<std::size_t>(slot)]; });
    // Entry 2 is the third one and so comes from slot 3.
    EXPECT_EQ(list.pathToOpen(2), "/three.vbp");
    EXPECT_TRUE(list.moveToTop(2));
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"&1 /three.vbp", "&2 /one.vbp", "&3 /two.vbp", "&4 /four.vbp"}));
    // The first entry is already on top, and false tells the caller that nothing moved.
    EXPECT_FALSE(list.moveToTop(0));
    EXPECT_EQ(list.slotsToSave().front(), (std::pair<int, std::string>{1, "/three.vbp"}));
}

TEST(RecentList, GapsInTheStoreStayGapsAndEmptySlotsAreNotWritten) {
    RecentList list;
    // Two blanks stand for an unused slot, so a stored value of blanks alone counts as empty.
    list.fill([](int slot) { return slot == 3 ? std::string("/x.mak") : std::string("  "); });
    EXPECT_TRUE(list.separatorVisible());
    EXPECT_FALSE(list.entry(0).visible);
    // The number in the caption comes from the position and not from a count of visible entries,
    // so a lone path in slot 3 is still number 3.
    EXPECT_EQ(list.entry(2).caption, "&3 /x.mak");
    // Just the used slot is returned, under its own number, so saving does not move the path to
    // slot 1.
    EXPECT_EQ(list.slotsToSave(), (std::vector<std::pair<int, std::string>>{{3, "/x.mak"}}));
    RecentList empty;
    EXPECT_TRUE(empty.slotsToSave().empty());
}
