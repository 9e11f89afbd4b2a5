#include "host/local/LocalFileSystem.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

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

TEST(LocalFileSystem, ReplaceKeepsTheFilesNameLinkAndPermissions) {
    namespace fs = std::filesystem;
    quillbox::testing::TempFolder folder;
    const std::string existing = folder.write("Lib/QB_VB.LIB", "old");
    fs::permissions(existing, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(existing, folder.path() / "link.lib");
    LocalFileSystem files;

    EXPECT_EQ(files.replaceFile(folder.path().string() + "/lib/qb_vb.lib", "new"), std::nullopt);
    EXPECT_EQ(files.readFile(existing), "new");
    EXPECT_EQ(fs::status(existing).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(files.replaceFile((folder.path() / "link.lib").string(), "linked"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link.lib"));
    EXPECT_EQ(files.readFile(existing), "linked");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path() / "Lib"), {}), 1);

    EXPECT_EQ(files.replaceFile(folder.path().string() + "/New.LIB", ""), std::nullopt);
    EXPECT_EQ(files.readFile(folder.path().string() + "/New.LIB"), "");
}
