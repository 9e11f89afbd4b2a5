#include "host/local/LocalFileSystem.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

using quillbox::host::LocalFileSystem;

TEST(LocalFileSystem, WindowsPathsResolveWithEitherSeparatorInAnyLetterCase) {
    quillbox::testing::TempFolder folder;
    folder.write("Proj/Forms/Main.frm", "bytes\r\n\xff");
    const std::string root = folder.path().string();
    LocalFileSystem files;
    for (const std::string& path : {root + "/Proj/Forms/Main.frm", root + "\\PROJ\\forms\\MAIN.FRM",
                                    root + "/proj\\Other\\..\\Forms/./main.frm"}) {
        if (path.find("Other") != std::string::npos) folder.write("Proj/Other/x", "");
        EXPECT_EQ(files.readFile(path), std::string("bytes\r\n\xff")) << path;
    }
    EXPECT_FALSE(files.readFile(root + "/Proj/Forms/Gone.frm"));
    EXPECT_FALSE(files.readFile(root + "/Proj/Forms"));  // a folder is not a file
    EXPECT_FALSE(files.readFile(""));
    EXPECT_TRUE(files.exists(root + "\\proj"));
}

TEST(LocalFileSystem, WriteReplacesTheFileUnderItsOwnLetterCaseAndReportsFailures) {
    quillbox::testing::TempFolder folder;
    const std::string existing = folder.write("Report.OPT", "old");
    LocalFileSystem files;
    EXPECT_EQ(files.writeFile(folder.path().string() + "/report.opt", "new"), std::nullopt);
    EXPECT_EQ(files.readFile(existing), "new");
    EXPECT_NE(files.writeFile(folder.path().string() + "/no/such/folder/x.opt", "x"), std::nullopt);
}
