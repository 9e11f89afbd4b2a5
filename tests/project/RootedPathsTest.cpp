/*
 * Builds small folder trees in a temporary folder and checks how source files are named relative
 * to a root, and which root is chosen by default. RootedPaths takes the root and a list of entry
 * names with their paths; nameOf works from a path, nameOfSource from an entry name.
 * DefaultSourceRoot looks from a folder upwards for a Git work tree.
 */
#include "project/RootedPaths.h"

#include "host/local/LocalFileSystem.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace quillbox;
using quillbox::testing::TempFolder;

TEST(RootedPaths, NameEachFileAsItIsOnDiskFromTheRootOrAbsoluteOutsideIt) {
    const TempFolder folder;
    const std::string top = folder.path().string(), repo = top + "/my repo";
    folder.write("my repo/Source/Class/Ftp.cls", "");
    folder.write("my repo/add_class/CAccount.cls", "");
    folder.write("Elsewhere/Shared.bas", "");
    host::LocalFileSystem files;
    // The root is given with a closing slash that root() leaves off. The pair links an entry name
    // to its path, whose spelling and backslash differ from the disk on purpose.
    const project::RootedPaths paths(files, repo + "/", {{"FTP.cls", repo + "/Source\\CLASS\\FTP.cls"}});
    EXPECT_EQ(paths.root(), repo);
    struct Case {
        std::string path, name;
    };
    const std::vector<Case> cases = {
        {repo + "/Source/Class/Ftp.cls", "Source/Class/Ftp.cls"},
        {repo + "/source\\class\\FTP.CLS", "Source/Class/Ftp.cls"},          // spelled as on disk
        {repo + "/Source/../add_class/CAccount.cls", "add_class/CAccount.cls"},  // no ".." steps
        {repo + "/Source\\Gone.bas", "Source/Gone.bas"},                        // not on disk: as given
        {top + "/elsewhere/shared.bas", top + "/Elsewhere/Shared.bas"},          // outside the root
        {top + "/my repository/X.bas", top + "/my repository/X.bas"},           // a name that only starts like it
        {"-", "-"},                                                             // standard input
    };
    for (const Case& c : cases) EXPECT_EQ(paths.nameOf(c.path), c.name) << c.path;
    EXPECT_EQ(paths.nameOfSource("FTP.cls"), "Source/Class/Ftp.cls");
    // An entry that is not in the list has no path to look up, so it comes back as given with its
    // backslash turned into a slash.
    EXPECT_EQ(paths.nameOfSource("Not\\Loaded.bas"), "Not/Loaded.bas");
}

TEST(RootedPaths, TheDefaultRootIsTheGitWorkTreeHoldingTheFolderElseTheFolder) {
    const TempFolder folder;
    const std::string top = folder.path().string();
    folder.write("repo/.git/HEAD", "ref: refs/heads/main\n");
    folder.write("repo/a/b/P.vbp", "");
    // A linked work tree has a .git file instead of a folder, and its "gitdir:" text makes it a
    // root nearer than the repository above it.
    folder.write("repo/linked/.git", "gitdir: ../.git/worktrees/linked\n");
    folder.write("repo/linked/p/P.vbp", "");
    folder.write("plain/p/P.vbp", "");
    folder.write("odd/.git", "not a link to a repository\n");
    folder.write("odd/p/P.vbp", "");
    host::LocalFileSystem files;
    EXPECT_EQ(project::DefaultSourceRoot(files, top + "/repo/a/b/"), top + "/repo");
    EXPECT_EQ(project::DefaultSourceRoot(files, top + "/repo"), top + "/repo");
    EXPECT_EQ(project::DefaultSourceRoot(files, top + "/repo/linked/p"), top + "/repo/linked");
    EXPECT_EQ(project::DefaultSourceRoot(files, top + "/plain/p/"), top + "/plain/p");
    // A .git file without a "gitdir:" line does not make a root, so the answer falls back to the
    // folder asked about.
    EXPECT_EQ(project::DefaultSourceRoot(files, top + "/odd/p"), top + "/odd/p");
}

}  // namespace
