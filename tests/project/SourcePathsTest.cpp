/*
 * Checks how paths are split and how a project's source entry becomes a path. FolderOf keeps the
 * trailing separator, so a folder and a file name can simply be joined. ResolveSourceEntry takes
 * such a folder, cuts the entry down to its file part in place and returns the path, or nullopt
 * when the entry climbs out of a folder that has no parent.
 */
#include "project/SourcePaths.h"

#include <gtest/gtest.h>

using namespace quillbox::project;

TEST(SourcePaths, FolderAndFileNameSplitAtEitherSeparator) {
    EXPECT_EQ(FolderOf("C:\\WORK\\APP\\APP.VBP"), "C:\\WORK\\APP\\");
    EXPECT_EQ(FileNameOf("C:\\WORK\\APP\\APP.VBP"), "APP.VBP");
    EXPECT_EQ(FolderOf("/home/ann/app/App.vbp"), "/home/ann/app/");
    EXPECT_EQ(FileNameOf("/home/ann/app/App.vbp"), "App.vbp");
    EXPECT_EQ(FolderOf("App.vbp"), "");
    EXPECT_EQ(FileNameOf("App.vbp"), "App.vbp");
}

// A leading ".." removes the folder's last directory and its separators, and the rest of the entry
// is appended: "C:\WORK\APP\" with "..\SHARED\C1.CLS" gives "C:\WORK" plus "\SHARED\C1.CLS".
TEST(SourcePaths, ResolveSourceEntryRewritesTheEntryAndBuildsThePath) {
    struct Case {
        std::string entry, folder, rewritten, path;
    };
    const std::vector<Case> cases = {
        {"Form=Form1.frm", "C:\\WORK\\APP\\", "Form1.frm", "C:\\WORK\\APP\\Form1.frm"},
        {"Module=Module1; Module1.bas", "/p/", "Module1.bas", "/p/Module1.bas"},
        {"Class=C1; ..\\SHARED\\C1.CLS", "C:\\WORK\\APP\\", "..\\SHARED\\C1.CLS", "C:\\WORK\\SHARED\\C1.CLS"},
        {"..\\SHARED\\UTIL.BAS", "C:\\WORK\\APP\\", "..\\SHARED\\UTIL.BAS", "C:\\WORK\\SHARED\\UTIL.BAS"},
        // Only the first "..\" climbs; the rest is left to the file service.
        {"..\\..\\LIB\\A.BAS", "/home/ann/app/", "..\\..\\LIB\\A.BAS", "/home/ann\\..\\LIB\\A.BAS"},
        // Relative directories are taken inside the project folder, rooted paths stay.
        {"Form=SUB\\X.FRM", "/p/", "SUB\\X.FRM", "/p/SUB\\X.FRM"},
        {"Form=C:\\VB\\X.FRM", "/p/", "C:\\VB\\X.FRM", "C:\\VB\\X.FRM"},
        {"\\VB\\X.FRM", "/p/", "\\VB\\X.FRM", "\\VB\\X.FRM"},
        {"/home/ann/single.bas", "", "/home/ann/single.bas", "/home/ann/single.bas"},
    };
    for (const Case& c : cases) {
        // A copy, because the call changes its argument and the messages still need the original
        // entry.
        std::string entry = c.entry;
        EXPECT_EQ(ResolveSourceEntry(entry, c.folder), c.path) << c.entry;
        EXPECT_EQ(entry, c.rewritten) << c.entry;
    }
}

TEST(SourcePaths, ClimbingAboveTheFolderGivesNoPath) {
    // An empty folder and the two roots have no directory left to remove.
    for (const char* folder : {"", "/", "C:\\"}) {
        std::string entry = "..\\X.BAS";
        EXPECT_EQ(ResolveSourceEntry(entry, folder), std::nullopt) << folder;
    }
}
