/*
 * Splits paths and turns the names in a project file into paths to open, working on text alone.
 * FolderOf keeps the trailing separator, and the other functions count on it: ResolveInFolder
 * joins folder and name without adding one, and RelativeFile strips the folder as a plain prefix.
 */
#include "project/SourcePaths.h"

#include <algorithm>

#include "base/Text.h"

namespace quillbox::project {

namespace {

constexpr std::string_view kSeparators = "\\/";

bool IsRooted(std::string_view path) {
    if (!path.empty() && (path.front() == '\\' || path.front() == '/')) return true;
    const bool driveLetter = path.size() >= 2 && path[1] == ':' &&
                             ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return driveLetter;
}

}  // namespace

std::string FolderOf(std::string_view path) {
    const std::size_t last = path.find_last_of(kSeparators);
    return last == std::string_view::npos ? std::string() : std::string(path.substr(0, last + 1));
}

std::string FileNameOf(std::string_view path) {
    const std::size_t last = path.find_last_of(kSeparators);
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

std::optional<std::string> ResolveSourceEntry(std::string& entry, std::string_view folder) {
    // "Module=M; M.bas" becomes "M.bas": the text is taken from after the blank that follows the
    // ";". The entry is rewritten even when no path results.
    if (const std::size_t equals = entry.find('='); equals != std::string::npos) {
        const std::size_t semicolon = entry.find(';');
        entry = semicolon != std::string::npos ? std::string(text::After(entry, semicolon + 1))
                                               : std::string(text::After(entry, equals));
    }
    return ResolveInFolder(entry, folder);
}

std::optional<std::string> ResolveInFolder(std::string_view path, std::string_view folder) {
    if (const std::size_t up = path.find("..\\"); up != std::string_view::npos) {
        const std::string_view rest = path.substr(up + 3);
        if (folder.empty()) return std::nullopt;
        // For "..\M.bas" in "C:\Work\App\" the trailing "\" goes, the last separator left is the
        // one after "Work", and the result is "C:\Work\M.bas". In "C:\" none is left, so there is
        // no parent.
        const std::string_view withoutTrailing = folder.substr(0, folder.size() - 1);
        const std::size_t last = withoutTrailing.find_last_of(kSeparators);
        if (last == std::string_view::npos) return std::nullopt;
        return std::string(withoutTrailing.substr(0, last)) + "\\" + std::string(rest);
    }
    if (IsRooted(path)) return std::string(path);
    return std::string(folder) + std::string(path);
}

std::string RelativeFile(std::string_view file, std::string_view folder) {
    if (!folder.empty() && file.starts_with(folder)) file.remove_prefix(folder.size());
    std::string relative(file);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return relative;
}

}  // namespace quillbox::project
