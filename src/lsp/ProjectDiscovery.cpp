/*
 * Sorts files into projects, groups and sources by their extension, and walks the workspace
 * folders to collect them. DiscoverProjects puts each regular file through the same three path
 * tests that other code can call, then orders each list and removes its duplicates.
 */
#include "lsp/ProjectDiscovery.h"

#include "base/Text.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <span>
#include <string_view>

namespace quillbox::lsp {

namespace {

namespace fs = std::filesystem;

bool HasExtension(const std::string& path, std::span<const std::string_view> extensions) {
    // Only the last extension counts, dot included: "a.bas.FRM" gives ".FRM". A file named just
    // ".bas" has none.
    const std::string extension = fs::path(path).extension().string();
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](std::string_view known) { return text::EqualsIgnoringCase(extension, known); });
}

constexpr std::array<std::string_view, 2> kProjectExtensions = {".vbp", ".mak"};
constexpr std::array<std::string_view, 1> kGroupExtensions = {".vbg"};
constexpr std::array<std::string_view, 6> kSourceExtensions = {".bas", ".frm", ".cls", ".ctl", ".dob", ".pag"};

void SortUnique(std::vector<std::string>& paths) {
    std::sort(paths.begin(), paths.end());
    // std::unique drops only neighbouring equals, so the sort must come first. Duplicates arise
    // when one workspace folder lies inside another.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
}

}  // namespace

bool IsSourcePath(const std::string& path) {
    return HasExtension(path, kSourceExtensions);
}
bool IsProjectPath(const std::string& path) {
    return HasExtension(path, kProjectExtensions);
}
bool IsGroupPath(const std::string& path) {
    return HasExtension(path, kGroupExtensions);
}

DiscoveredFiles DiscoverProjects(const std::vector<std::string>& folders) {
    DiscoveredFiles found;
    for (const std::string& folder : folders) {
        std::error_code error;
        const auto options = fs::directory_options::skip_permission_denied;
        // A folder that cannot be opened yields nothing, and a failing step ends the walk of that
        // folder only, since each folder has its own error code. Linked folders are not entered.
        for (fs::recursive_directory_iterator it(folder, options, error), end; !error && it != end;
             it.increment(error)) {
            // Continuing still runs increment, which sets error anew, so one unreadable entry does
            // not end the walk.
            if (!it->is_regular_file(error)) continue;
            const std::string path = fs::absolute(it->path(), error).lexically_normal().string();
            if (IsProjectPath(path))
                found.projects.push_back(path);
            else if (IsSourcePath(path))
                found.sources.push_back(path);
            else if (IsGroupPath(path))
                found.groups.push_back(path);
        }
    }
    SortUnique(found.groups);
    SortUnique(found.projects);
    SortUnique(found.sources);
    return found;
}

}  // namespace quillbox::lsp
