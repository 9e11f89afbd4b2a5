/*
 * Finds the git work tree that holds a path and reads its repository URI, branch and commit from
 * git's own files. GitCheckoutHolding climbs the folders until GitFolderAt recognises one, and
 * CheckoutAt then fills the record. Two folders matter there: the work tree's own git folder,
 * which holds HEAD, and the common folder, which holds the config and packed refs. In a plain
 * checkout they are the same.
 */
#include "project/GitCheckout.h"

#include "base/Text.h"
#include "base/Uri.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace quillbox::project {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRefPrefix = "ref: ";
constexpr std::string_view kGitDirPrefix = "gitdir: ";
constexpr std::string_view kBranchPrefix = "refs/heads/";

std::string_view TrimLine(std::string_view s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

// The lines are views into text, which must outlive them. A final line feed adds no empty line.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(TrimLine(text.substr(0, end)));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

std::optional<std::string> ReadTrimmed(const host::FileSystem& files, const fs::path& path) {
    const std::optional<std::string> bytes = files.readFile(path.generic_string());
    if (!bytes) return std::nullopt;
    // Copied because bytes ends with this function. A blank file gives an empty string, an
    // unreadable one nothing.
    return std::string(TrimLine(*bytes));
}

// A path that a file of git's names: taken from base when relative.
fs::path PathFrom(const fs::path& base, std::string_view named) {
    // Normalising works on the path's text alone: "../repo/.git" named from "/w/app" gives
    // "/w/repo/.git".
    const fs::path path(named);
    return (path.is_absolute() ? path : base / path).lexically_normal();
}

// The repository folder of the work tree at folder: ".git" itself, or where a ".git" file points.
std::optional<fs::path> GitFolderAt(const fs::path& folder, const host::FileSystem& files) {
    const fs::path dotGit = folder / ".git";
    // A readable HEAD, not the mere presence of ".git", makes this the repository folder.
    if (files.readFile((dotGit / "HEAD").generic_string())) return dotGit;
    const std::optional<std::string> pointer = ReadTrimmed(files, dotGit);
    if (pointer && pointer->starts_with(kGitDirPrefix))
        return PathFrom(folder, std::string_view(*pointer).substr(kGitDirPrefix.size()));
    return std::nullopt;
}

// The folder a linked work tree shares its refs and config with.
fs::path CommonFolder(const fs::path& gitFolder, const host::FileSystem& files) {
    // From "/r/.git/worktrees/a" a commondir of "../.." leads to "/r/.git".
    const std::optional<std::string> common = ReadTrimmed(files, gitFolder / "commondir");
    return common ? PathFrom(gitFolder, *common) : gitFolder;
}

std::string PackedRef(const fs::path& common, std::string_view ref, const host::FileSystem& files) {
    const std::optional<std::string> packed = files.readFile((common / "packed-refs").generic_string());
    if (!packed) return {};
    for (std::string_view line : LinesOf(*packed)) {
        // An entry is the commit, a blank and the full ref name. Lines for peeled tags hold no
        // blank and drop out here.
        const std::size_t blank = line.find(' ');
        if (blank != std::string_view::npos && line.substr(blank + 1) == ref) return std::string(line.substr(0, blank));
    }
    return {};
}

std::string CommitOfRef(const fs::path& gitFolder, const fs::path& common, std::string_view ref,
                        const host::FileSystem& files) {
    // Loose ref files come before packed-refs, where git can leave an older commit after a ref has
    // moved.
    for (const fs::path& folder : {gitFolder, common})
        if (std::optional<std::string> commit = ReadTrimmed(files, folder / std::string(ref))) return *commit;
    return PackedRef(common, ref, files);
}

// The remotes of git's config, in its order, each (name, url).
std::vector<std::pair<std::string, std::string>> RemotesOf(std::string_view config) {
    std::vector<std::pair<std::string, std::string>> remotes;
    std::optional<std::string> remote;
    for (std::string_view line : LinesOf(config)) {
        if (line.starts_with('[')) {
            // Any section header ends the current remote, so a url in a submodule section is not
            // taken for a remote's.
            remote.reset();
            // Without quotes both searches give npos, and with a single one they meet, so neither
            // header starts a remote.
            const std::size_t open = line.find('"'), close = line.rfind('"');
            if (text::StartsWithIgnoringCase(line, "[remote ") && open != close)
                remote = std::string(line.substr(open + 1, close - open - 1));
            continue;
        }
        // Only the first "=" splits the line, so a later one stays in the url.
        const std::size_t equals = line.find('=');
        if (remote && equals != std::string_view::npos && text::EqualsIgnoringCase(TrimLine(line.substr(0, equals)), "url"))
            remotes.emplace_back(*remote, std::string(TrimLine(line.substr(equals + 1))));
    }
    return remotes;
}

std::string RemoteUrl(const fs::path& common, const host::FileSystem& files) {
    const std::optional<std::string> config = files.readFile((common / "config").generic_string());
    if (!config) return {};
    const auto remotes = RemotesOf(*config);
    for (const auto& [name, url] : remotes)
        if (name == "origin") return url;
    return remotes.empty() ? std::string() : remotes.front().second;
}

std::string WithoutUserInfo(std::string_view url, std::size_t schemeEnd) {
    const std::size_t hostStart = schemeEnd + 3;
    const std::size_t pathStart = std::min(url.find('/', hostStart), url.size());
    // Only an "@" before the path counts, and the last one there, since the user part may hold one
    // itself. After the scheme, "me:a@b@host/r@2" becomes "host/r@2".
    const std::size_t at = url.substr(0, pathStart).rfind('@');
    if (at == std::string_view::npos || at < hostStart) return std::string(url);
    return std::string(url.substr(0, hostStart)) + std::string(url.substr(at + 1));
}

GitCheckout CheckoutAt(const fs::path& workTree, const fs::path& gitFolder, const host::FileSystem& files) {
    GitCheckout checkout;
    checkout.workTree = workTree.generic_string();
    const fs::path common = CommonFolder(gitFolder, files);
    const std::string url = RemoteUrl(common, files);
    checkout.repositoryUri = url.empty() ? uri::OfFile(checkout.workTree) : RepositoryUriOf(url, checkout.workTree);
    const std::string head = ReadTrimmed(files, gitFolder / "HEAD").value_or("");
    // A detached HEAD holds the commit itself, so no branch is set. An unreadable HEAD also ends
    // here, with an empty revision.
    if (!head.starts_with(kRefPrefix)) {
        checkout.revision = head;
        return checkout;
    }
    const std::string_view ref = std::string_view(head).substr(kRefPrefix.size());
    // "refs/heads/feature/x" gives the branch "feature/x". Another kind of ref sets no branch, but
    // its commit is still looked up.
    if (ref.starts_with(kBranchPrefix)) checkout.branch = std::string(ref.substr(kBranchPrefix.size()));
    checkout.revision = CommitOfRef(gitFolder, common, ref, files);
    return checkout;
}

}  // namespace

std::string RepositoryUriOf(std::string_view remoteUrl, std::string_view workTree) {
    const std::size_t scheme = remoteUrl.find("://");
    if (scheme != std::string_view::npos) return WithoutUserInfo(remoteUrl, scheme);
    const std::size_t colon = remoteUrl.find(':');
    // Git's short ssh form, such as "git@host:team/app", has no slash before its colon. With one,
    // as in "./a:b", the text is a local path.
    if (colon != std::string_view::npos && remoteUrl.substr(0, colon).find('/') == std::string_view::npos) {
        std::string_view host = remoteUrl.substr(0, colon);
        if (const std::size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
        std::string_view path = remoteUrl.substr(colon + 1);
        // The slash after the host is added below, so "host:/srv/app" and "host:srv/app" give the
        // same URI.
        if (path.starts_with('/')) path.remove_prefix(1);
        return "ssh://" + std::string(host) + "/" + uri::OfPath(path);
    }
    return uri::OfFile(PathFrom(fs::path(workTree), remoteUrl).generic_string());
}

std::optional<GitCheckout> GitCheckoutHolding(std::string_view path, const host::FileSystem& files) {
    std::error_code error;
    const fs::path absolute = fs::absolute(fs::path(path), error);
    if (error) return std::nullopt;
    // Starts at the parent, so path should name a file. For "/w/app/src/a.bas" the search tries
    // src, app, w and the root, and the innermost work tree wins.
    for (fs::path folder = absolute.lexically_normal().parent_path();; folder = folder.parent_path()) {
        if (const std::optional<fs::path> gitFolder = GitFolderAt(folder, files))
            return CheckoutAt(folder, *gitFolder, files);
        // The root is its own parent, which ends the climb.
        if (folder == folder.parent_path()) return std::nullopt;
    }
}

}  // namespace quillbox::project
