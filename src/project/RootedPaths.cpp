/*
 * Gives files stable names relative to a root folder. Paths are first normalised to one separator
 * and no dot steps, so that the comparison with the root is purely textual. The names of loaded
 * sources are worked out once in the constructor and then looked up by entry. When no root is
 * given, it is found by climbing from the opened project's folder.
 */
#include "project/RootedPaths.h"

#include "base/Utf8.h"
#include "project/SourcePaths.h"

#include <algorithm>
#include <filesystem>

namespace quillbox::project {

namespace {

namespace fs = std::filesystem;

// The path with "/" separators, without "." and ".." steps, doubled or trailing "/".
fs::path Normal(std::string_view path) {
    std::string slashed(path);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    fs::path normal = fs::path(slashed).lexically_normal();
    // A trailing "/" survives normalising as an empty file name: "/a/b/" becomes "/a/b" here. "/"
    // has no relative part and is left alone.
    if (normal.has_relative_path() && !normal.has_filename()) normal = normal.parent_path();
    return normal;
}

// A folder of a git work tree has ".git": the repository's folder (with its HEAD), or in
// a linked work tree or a submodule a file that names it ("gitdir: ...").
bool HoldsGit(const host::FileSystem& files, const fs::path& folder) {
    const std::string git = (folder / ".git").string();
    if (files.exactRegularFileSize(git + "/HEAD")) return true;
    if (!files.exactRegularFileSize(git)) return false;
    const std::optional<std::string> start = files.readStart(git, 7);
    return start && *start == "gitdir:";
}

}  // namespace

RootedPaths::RootedPaths(const host::FileSystem& files, std::string_view root, const std::vector<LoadedSource>& sources)
    : files_(files), root_(Normal(root).generic_string()) {
    // nameOf needs root_, which is set by now. Of two sources sharing an entry name, emplace keeps
    // the first.
    for (const LoadedSource& source : sources) sources_.emplace(source.entry, nameOf(source.path));
}

std::string RootedPaths::nameOf(std::string_view path) const {
    const fs::path onDisk = Normal(files_.nameOnDisk(path).value_or(std::string(path)));
    const fs::path relative = onDisk.lexically_relative(root_);
    // With root /work/app, /work/lib/a.bas comes out as "../lib/a.bas"; the leading ".." shows it
    // lies outside, so its absolute name is used. An empty result means that no relative path
    // exists.
    const bool inside = onDisk.is_absolute() && !relative.empty() && *relative.begin() != "..";
    return text::CodeAsUtf8((inside ? relative : onDisk).generic_string());
}

std::string RootedPaths::nameOfSource(std::string_view fileName) const {
    const auto found = sources_.find(fileName);
    return found != sources_.end() ? found->second : text::CodeAsUtf8(Normal(fileName).generic_string());
}

std::string DefaultSourceRoot(const host::FileSystem& files, std::string_view folder) {
    const fs::path start = Normal(folder);
    for (fs::path at = start; !at.empty(); at = at.parent_path()) {
        if (HoldsGit(files, at)) return at.generic_string();
        // The parent of "/" is "/" itself, so without this the climb would not end.
        if (at == at.parent_path()) break;
    }
    return start.generic_string();
}

RootedPaths ProjectRootedPaths(const host::FileSystem& files, const Project& project, std::string_view root,
                               std::string_view fallbackFolder) {
    if (!root.empty()) return RootedPaths(files, root, project.loadedSources);
    std::string folder = FolderOf(project.openedPath);
    if (folder.empty()) folder = fallbackFolder;
    return RootedPaths(files, DefaultSourceRoot(files, folder), project.loadedSources);
}

}  // namespace quillbox::project
