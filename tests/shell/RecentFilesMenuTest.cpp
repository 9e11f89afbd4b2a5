// The recent-project entries at the end of the File menu and their storage.
#include "shell/ShellFixture.h"

namespace quillbox::testing {
namespace {

// Looks at the recent files from both sides, the menu entries the user sees and the values in the
// settings, since the two can differ.
class RecentFiles : public ShellFixture {
protected:
    // The captions of the entries in use, first to last.
    QStringList shownEntries() const {
        QStringList shown;
        for (const char* name : {"MVorig1_0", "MVorig1_1", "MVorig1_2", "MVorig1_3"})
            if (action(name)->isVisible()) shown << action(name)->text();
        return shown;
    }
    // Stored slots are numbered from 1 and the menu items from 0, so MVorig1_0 belongs to
    // Project1.
    std::string stored(int slot) const { return settings.read("Recent files", "Project" + std::to_string(slot), ""); }
    std::string module(const char* name) {
        // The first letter of the file name serves as the procedure name: A.bas contains Sub A.
        return folder.write(name, std::string("Attribute VB_Name = \"M\"\r\nSub ") + name[0] + "()\r\nEnd Sub\r\n");
    }
};

TEST_F(RecentFiles, FirstOpenShowsTheEntryAndStoresItForTheNextStart) {
    start();
    EXPECT_FALSE(action("streepje9")->isVisible());
    EXPECT_TRUE(shownEntries().isEmpty());
    const std::string path = writeThreeFileProject();
    openThroughDialog(path);
    const QString entry = "&1 " + QString::fromStdString(path);
    EXPECT_TRUE(action("streepje9")->isVisible());
    EXPECT_EQ(shownEntries(), QStringList{entry});
    EXPECT_EQ(stored(1), path);

    // The old window is destroyed before a new one starts on the same settings, so the entry seen
    // afterwards can only have come from the store.
    window.reset();
    start();
    EXPECT_TRUE(action("streepje9")->isVisible());
    EXPECT_EQ(shownEntries(), QStringList{entry});
}

TEST_F(RecentFiles, OpeningTheSameFileTwiceGivesTwoEntries) {
    start();
    const std::string path = module("A.bas");
    openThroughDialog(path);
    // The second open finds a file loaded and asks whether to close it, so the answer is queued
    // first.
    dialogs.answerNext(host::Answer::Yes);  // close the current files
    openThroughDialog(path);
    const QString shown = QString::fromStdString(path);
    // Opening a path that is already listed adds it again and does not move the old entry.
    EXPECT_EQ(shownEntries(), (QStringList{"&1 " + shown, "&2 " + shown}));
    EXPECT_EQ(stored(2), path);
}

TEST_F(RecentFiles, ChoosingAnEntryOpensItAndOnlyALaterOneMovesToTheTop) {
    const std::vector<std::string> paths = {module("A.bas"), module("B.bas"), module("C.bas"), module("D.bas")};
    // The slots are filled before start(), as if an earlier run had left them. Slot 1 takes the
    // path at index 0.
    for (int slot = 1; slot <= 4; ++slot) settings.write("Recent files", "Project" + std::to_string(slot), paths[slot - 1]);
    start();
    auto entry = [&](int i) { return QString::fromStdString(paths[static_cast<std::size_t>(i)]); };
    const QStringList atStart = {"&1 " + entry(0), "&2 " + entry(1), "&3 " + entry(2), "&4 " + entry(3)};
    ASSERT_EQ(shownEntries(), atStart);

    // The first entry opens and changes neither the menu nor the store.
    settings.write("Recent files", "Project1", "kept");
    action("MVorig1_0")->trigger();
    EXPECT_EQ(window->windowTitle(), "QuillBox - A.bas");
    EXPECT_EQ(shownEntries(), atStart);
    EXPECT_EQ(stored(1), "kept");

    // The third moves to the top; the others keep their order.
    dialogs.answerNext(host::Answer::Yes);
    action("MVorig1_2")->trigger();
    EXPECT_EQ(window->windowTitle(), "QuillBox - C.bas");
    // A, B, C, D becomes C, A, B, D: the entries above the chosen one slide down a place and the
    // one below it stays put.
    EXPECT_EQ(shownEntries(), (QStringList{"&1 " + entry(2), "&2 " + entry(0), "&3 " + entry(1), "&4 " + entry(3)}));
    // This time the list is saved, which also replaces the "kept" left in the first slot.
    EXPECT_EQ(stored(1), paths[2]);
    EXPECT_EQ(stored(2), paths[0]);
    EXPECT_EQ(stored(3), paths[1]);
    EXPECT_EQ(stored(4), paths[3]);
}

}  // namespace
}  // namespace quillbox::testing
