/*
 * Reads a project group file into the list of project paths it names. ReadGroupFile walks the text
 * with LineReader, lets ValueOf pick out the two keys it knows, resolves each value against the
 * group's folder and drops repeats by comparing names from ComparableName. The paths handed back
 * keep their resolved spelling; the comparable form serves only for the comparison.
 */
#include "project/GroupFile.h"

#include "base/Text.h"
#include "project/LineReader.h"
#include "project/SourcePaths.h"

#include <algorithm>

namespace quillbox::project {

namespace {

// A path as the file system finds it, in one spelling for comparing: lower case with
// "/" separators, so that "Sub\A.vbp" and "sub/a.VBP" name one project.
std::string ComparableName(const host::FileSystem& files, std::string_view path) {
    // A path the file system has no name for is compared as written.
    std::string name = files.nameOnDisk(path).value_or(std::string(path));
    std::replace(name.begin(), name.end(), '\\', '/');
    return text::LowerAscii(name);
}

// The value of a "KEY=value" line when its key is key (any case).
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
    // Only the first "=" parts key from value, so the value may itself hold "=".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || !text::EqualsIgnoringCase(text::TrimBlanks(line.substr(0, equals)), key))
        return std::nullopt;
    return text::TrimBlanks(line.substr(equals + 1));
}

}  // namespace

bool IsGroupFilePath(std::string_view path) { return text::UpperAscii(text::LastChars(path, 4)) == ".VBG"; }

Failure CouldNotRead(const host::FileSystem& files, std::string_view path) {
    // Asked only after a read has failed, so a file that exists here is one that would not open.
    const char* reason = files.exists(path) ? "it cannot be opened" : "No such file or directory";
    return Failure{std::string(path) + " could not be read: " + reason};
}

GroupFile ReadGroupFile(const host::FileSystem& files, std::string_view path) {
    GroupFile group;
    const std::optional<std::string> bytes = files.readFile(path);
    if (!bytes) {
        group.failure = CouldNotRead(files, path);
        return group;
    }
    struct Named {
        std::string path, name;
        bool startup;
    };
    std::vector<Named> named;
    const std::string self = ComparableName(files, path), folder = FolderOf(path);
    for (LineReader reader(*bytes); !reader.atEnd();) {
        const std::string_view line = reader.next();
        const std::optional<std::string_view> startup = ValueOf(line, "StartupProject");
        const std::optional<std::string_view> value = startup ? startup : ValueOf(line, "Project");
        // An empty value or one that gives no path skips the line, even for StartupProject.
        const std::optional<std::string> project = value && !value->empty() ? ResolveInFolder(*value, folder) : std::nullopt;
        if (!project) continue;
        std::string name = ComparableName(files, *project);
        const auto before = std::find_if(named.begin(), named.end(), [&](const Named& n) { return n.name == name; });
        // A repeat adds no entry but can still mark the earlier one as start-up: "Project=A.vbp"
        // followed by "StartupProject=a.VBP" leaves one project, marked.
        if (before != named.end()) before->startup = before->startup || startup;
        else if (name != self) named.push_back({*project, std::move(name), startup.has_value()});
    }
    // Only the first start-up project counts; it goes first.
    const auto first = std::find_if(named.begin(), named.end(), [](const Named& n) { return n.startup; });
    group.startupNamed = first != named.end();
    // Moves the start-up project to the front and keeps the others in order: A, B, C with C marked
    // becomes C, A, B.
    if (group.startupNamed) std::rotate(named.begin(), first, first + 1);
    for (Named& n : named) group.projectPaths.push_back(std::move(n.path));
    return group;
}

}  // namespace quillbox::project
