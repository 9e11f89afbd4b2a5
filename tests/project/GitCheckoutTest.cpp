#include "project/GitCheckout.h"

#include "host/local/LocalFileSystem.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace quillbox;
using project::GitCheckout;

constexpr const char* kCommit = "4b825dc642cb6eb9a060e54bf8d69288fbee4904";
constexpr const char* kOther = "e69de29bb2d1d6434b8b29ae775ad8c2e48c5391";

std::optional<GitCheckout> CheckoutOf(const std::filesystem::path& file) {
    return project::GitCheckoutHolding(file.string(), host::LocalFileSystem());
}

TEST(GitCheckout, RemoteUrlsBecomeAbsoluteUrisWithoutCredentials) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://example.org/vb/app.git", "https://example.org/vb/app.git"},
        {"https://user:token@example.org/vb/app.git", "https://example.org/vb/app.git"},
        {"ssh://git@example.org:2222/vb/app.git", "ssh://example.org:2222/vb/app.git"},
        {"git@example.org:vb/app.git", "ssh://example.org/vb/app.git"},
        {"example.org:/srv/my app.git", "ssh://example.org/srv/my%20app.git"},
        {"/srv/git/app.git", "file:///srv/git/app.git"},
        {"../app.git", "file:///work/app.git"},
    };
    for (const auto& [url, expected] : cases) EXPECT_EQ(project::RepositoryUriOf(url, "/work/tree"), expected) << url;
}

TEST(GitCheckout, ReadsHeadBranchAndOriginFromGitsFiles) {
    quillbox::testing::TempFolder folder;
    const std::string root = folder.path().generic_string();
    folder.write(".git/HEAD", "ref: refs/heads/main\n");
    folder.write(".git/refs/heads/main", std::string(kCommit) + "\n");
    folder.write(".git/config", "[core]\n\tbare = false\n[remote \"upstream\"]\n\turl = https://example.org/up.git\n"
                                "[remote \"origin\"]\n\turl = git@example.org:vb/app.git\n\tfetch = +refs/heads/*\n");
    const std::string project = folder.write("app/sub/App.vbp", "");
    EXPECT_EQ(CheckoutOf(project), (GitCheckout{root, "ssh://example.org/vb/app.git", kCommit, "main"}));

    // Packed refs; then a detached HEAD; without a remote the work tree names itself.
    std::filesystem::remove(folder.path() / ".git/refs/heads/main");
    folder.write(".git/packed-refs", std::string("# pack-refs with: peeled\n") + kOther + " refs/heads/dev\n" + kCommit +
                                         " refs/heads/main\n");
    EXPECT_EQ(CheckoutOf(project)->revision, kCommit);
    folder.write(".git/HEAD", std::string(kOther) + "\n");
    folder.write(".git/config", "[core]\n");
    EXPECT_EQ(CheckoutOf(project), (GitCheckout{root, "file://" + root, kOther, ""}));

    // Before the first commit the branch is known but no revision.
    folder.write(".git/HEAD", "ref: refs/heads/trunk\n");
    EXPECT_EQ(CheckoutOf(project), (GitCheckout{root, "file://" + root, "", "trunk"}));
}

TEST(GitCheckout, ALinkedWorkTreeHasItsOwnHeadAndSharesRefsAndConfig) {
    quillbox::testing::TempFolder folder;
    folder.write("main/.git/HEAD", "ref: refs/heads/main\n");
    folder.write("main/.git/config", "[remote \"origin\"]\n\turl = https://example.org/vb/app.git\n");
    folder.write("main/.git/refs/heads/topic", std::string(kOther) + "\n");
    folder.write("main/.git/worktrees/linked/HEAD", "ref: refs/heads/topic\n");
    folder.write("main/.git/worktrees/linked/commondir", "../..\n");
    folder.write("linked/.git", "gitdir: ../main/.git/worktrees/linked\n");
    const std::string project = folder.write("linked/App.vbp", "");
    EXPECT_EQ(CheckoutOf(project), (GitCheckout{(folder.path() / "linked").generic_string(),
                                                "https://example.org/vb/app.git", kOther, "topic"}));
}

TEST(GitCheckout, NothingOutsideAWorkTree) {
    quillbox::testing::TempFolder folder;
    folder.write("not-git/.git", "no pointer here\n");
    EXPECT_EQ(CheckoutOf(folder.write("not-git/App.vbp", "")), std::nullopt);
}

}  // namespace
