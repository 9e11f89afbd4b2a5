/*
 * Checks Visual Basic projects and prints the findings as text or JSON, or extends a folder's
 * .gitattributes instead. ParseCheckRequest turns the operands into a CheckRequest and refuses
 * combinations that make no sense, so RunCheck can rely on having either a folder to fix or at
 * least one path. For a check, the paths are first flattened into one list of projects without
 * repeats, each project is checked, and one of the two writers prints the results. The exit code
 * comes from the findings themselves, not from what was printed. The .gitattributes branch shares
 * the folder walk but checks no project.
 */
#include "cli/RunCheck.h"

#include "base/Text.h"
#include "check/GitAttributes.h"
#include "check/ProjectCheck.h"
#include "cli/CommandLine.h"
#include "cli/CurrentFolder.h"
#include "cli/FinishOutput.h"
#include "cli/ReadFailure.h"
#include "base/Json.h"
#include "host/local/LocalFileSystem.h"
#include "project/GroupFile.h"
#include "project/PathKind.h"
#include "project/Project.h"
#include "project/RootedPaths.h"
#include "project/SourcePaths.h"
#include "project/ProjectFileReader.h"
#include "project/SourceReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace quillbox::cli {

namespace fs = std::filesystem;
using base::JsonWriter;

namespace {

// StartOf reads no more than this, so telling a binary source from a text one does not load the
// whole file.
constexpr std::size_t kBinaryProbe = 64;

// The regular files under folder, sorted, without git's own folder.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    // With an error code passed in, a folder that cannot be opened gives the end iterator, and so
    // an empty list, instead of an exception.
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (error) break;
        // The call takes effect at the next increment, so it has to be made while the iterator
        // still stands on the folder. A .git that is a plain file, as in a linked work tree, is
        // listed like other files.
        if (it->is_directory(error) && it->path().filename() == ".git") it.disable_recursion_pending();
        else if (it->is_regular_file(error)) found.push_back(it->path());
    }
    // The walk's own order is unspecified; sorting makes the output repeatable. Paths compare
    // folder by folder, so a/x.bas comes before a.b/x.bas, although as plain strings '.' sorts
    // before '/'.
    std::sort(found.begin(), found.end());
    return found;
}

// The projects a group names, by their names on disk with "/" separators; the group
// itself when it cannot be read, so that its check says so.
std::vector<std::string> ProjectsOfGroup(const std::string& group) {
    const host::LocalFileSystem files;
    project::GroupFile read = project::ReadGroupFile(files, group);
    if (read.failure) return {group};
    for (std::string& path : read.projectPaths) {
        // A member with no name on disk keeps the path the group gave, so it still reaches the
        // check instead of dropping out of the list.
        path = files.nameOnDisk(path).value_or(path);
        // AddOnce compares plain strings: without this, Sub\App.vbp from a group and Sub/App.vbp
        // from a folder walk would count as two projects.
        std::replace(path.begin(), path.end(), '\\', '/');
    }
    return read.projectPaths;
}

// The first mention keeps its place: A, B, A gives A, B. The match is on the exact string, so case
// and separators count.
void AddOnce(std::vector<std::string>& projects, std::string path) {
    if (std::find(projects.begin(), projects.end(), path) == projects.end()) projects.push_back(std::move(path));
}

// A group's members take the place where the group stood, which keeps the order given. Members are
// added as they are, so a group named inside a group is not opened in turn.
void AddProjectOrGroup(std::vector<std::string>& projects, const std::string& path) {
    if (!project::IsGroupFilePath(path)) return AddOnce(projects, path);
    for (std::string& member : ProjectsOfGroup(path)) AddOnce(projects, std::move(member));
}

// Each project path absolute, so that its "..\" entries have folders to climb; a group
// (given or in a folder) gives its projects, and a project is checked once.
std::vector<std::string> ProjectPaths(const std::vector<std::string>& paths) {
    std::vector<std::string> projects;
    for (const std::string& path : paths) {
        std::error_code error;
        // A path that does not exist is no folder either, so it goes on the list like a file. A
        // file named outright is taken whatever its name; only files found in a folder are picked
        // by kind.
        if (!fs::is_directory(path, error)) {
            AddProjectOrGroup(projects, AbsolutePath(path));
            continue;
        }
        // A group and the projects it names may lie in the same folder. Both are met here, and the
        // project stays where it was first added.
        for (const fs::path& file : FilesUnder(AbsolutePath(path)))
            if (project::KindOfProjectFile(file.string()) != project::ProjectKind::None ||
                project::IsGroupFilePath(file.string()))
                AddProjectOrGroup(projects, file.string());
    }
    return projects;
}

// "FILE:LINE", as compilers place their messages; the project file alone for itself.
std::string Place(const check::ProjectCheck& check, const check::Finding& finding) {
    const std::string file = FromCurrentFolder(check.path);
    return finding.line == 0 ? file : file + ":" + std::to_string(finding.line);
}

// RunCheck decides the exit code by the same IsNote test, so the two must change together or the
// JSON and the exit code would disagree.
std::string_view Severity(const check::Finding& finding) {
    return check::IsNote(finding.kind) ? "note" : "error";
}

void WriteText(const std::vector<check::ProjectCheck>& checks, std::ostream& out) {
    for (const check::ProjectCheck& check : checks) {
        // Only a project without findings is called clean: one that has just notes prints those
        // notes and no such line, though it does not raise the exit code.
        if (check.findings.empty()) out << FromCurrentFolder(check.path) << ": clean\n";
        for (const check::Finding& finding : check.findings)
            out << Place(check, finding) << ": " << (check::IsNote(finding.kind) ? "note: " : "")
                << check::FindingText(finding) << '\n';
    }
}

// The names of a project's files: from the root given, else from the default one.
project::RootedPaths PathsOf(const host::FileSystem& files, const check::ProjectCheck& check,
                             const std::optional<std::string>& root) {
    // Without a given root, the default is worked out from each project's own folder, so two
    // projects in one run can have paths that start at different places.
    return project::RootedPaths(files, root ? *root : project::DefaultSourceRoot(files, project::FolderOf(check.path)));
}

// The finding's file by its path on disk; a control's file as the project names it.
std::string FileOf(const check::ProjectCheck& check, const check::Finding& finding, const project::RootedPaths& paths) {
    const std::optional<std::string> path = check::FindingPath(check, finding);
    return path ? paths.nameOf(*path) : finding.file;
}

void WriteJson(const std::vector<check::ProjectCheck>& checks, const host::FileSystem& files,
               const std::optional<std::string>& root, std::ostream& out) {
    JsonWriter json(JsonWriter::Style::Spaced);
    json.beginObject();
    json.key("projects");
    json.beginArray();
    for (const check::ProjectCheck& check : checks) {
        const project::RootedPaths paths = PathsOf(files, check, root);
        json.beginObject();
        json.key("path");
        json.value(paths.nameOf(check.path));
        json.key("findings");
        json.beginArray();
        for (const check::Finding& finding : check.findings) {
            json.beginObject();
            json.key("kind");
            json.value(check::FindingKindName(finding.kind));
            json.key("severity");
            json.value(Severity(finding));
            json.key("file");
            json.value(FileOf(check, finding, paths));
            json.key("line");
            json.value(static_cast<std::int64_t>(finding.line));
            json.key("detail");
            json.value(finding.detail);
            json.key("text");
            json.value(check::FindingText(finding));
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.endObject();
    // The document is built whole in memory and goes out in one piece after the last project.
    out << json.text() << '\n';
}

// The first bytes of a file found on disk, read by its exact name: the file service
// would take a "\\" in it for a separator, as project files mean it.
std::string StartOf(const fs::path& file) {
    std::string bytes(kBinaryProbe, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A 10-byte file sets the stream's fail state but leaves gcount at 10, so the count and not
    // the state decides the length, and the zero padding is cut off. A file that cannot be opened
    // gives an empty string.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

// The VB sources under folder saved in binary format, relative to it: those of the files
// that the lines give the text attribute.
std::vector<std::string> BinarySourcesUnder(const fs::path& folder) {
    std::vector<std::string> binary;
    // The name is tested first, so only files that the lines would cover are opened. With folder
    // src, src/forms/Main.frm becomes forms/Main.frm, with the forward slashes that .gitattributes
    // patterns use.
    for (const fs::path& file : FilesUnder(folder))
        if (check::TakesTextAttribute(file.filename().string()) && project::IsBinarySource(StartOf(file)))
            binary.push_back(file.lexically_relative(folder).generic_string());
    return binary;
}

int Fail(std::ostream& err, const std::string& message) {
    err << message << '\n';
    return 1;
}

int FixGitAttributes(const std::string& folder, std::ostream& out, std::ostream& err) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return Fail(err, folder + " is not a folder");
    host::LocalFileSystem files;
    const std::string path = (fs::path(folder) / ".gitattributes").string();
    std::optional<std::string> existing;
    // The link itself is looked at, not its target, so a broken link counts as existing. Whatever
    // stands there must be readable, or the command ends before writing over lines it has not
    // seen.
    if (fs::exists(fs::symlink_status(path, error))) {
        existing = files.readFile(path);
        if (!existing) return Fail(err, ReadFailure(path));
    }
    const check::GitAttributeLines lines = check::VbGitAttributeLines(BinarySourcesUnder(folder));
    for (const std::string& skipped : lines.unwritable)
        err << (fs::path(folder) / skipped).string()
            << ": saved in binary format, but no .gitattributes line can name it (git ignores lines of 2048 bytes or more): skipped\n";
    // Names that no line can hold do not stop the others: the remaining lines are still added, and
    // exit code 1 tells that something was left out.
    const int exitCode = lines.unwritable.empty() ? 0 : 1;
    // A missing file counts as empty text, so creating and extending take the same way. No result
    // means nothing to add, and the file is then not written at all.
    const std::optional<check::ExtendedText> extended = check::ExtendedGitAttributes(existing.value_or(""), lines.lines);
    if (!extended) {
        out << path << ": has every line already\n";
        return FinishOutput(out, err, exitCode);
    }
    if (std::optional<Failure> failure = files.writeFile(path, extended->text)) return Fail(err, failure->message);
    out << path << ": " << extended->linesAdded << " lines added\n";
    return FinishOutput(out, err, exitCode);
}

}  // namespace

std::variant<CheckRequest, std::string> ParseCheckRequest(const std::vector<std::string>& operands) {
    static constexpr KnownOption kOptions[] = {{"--format", true}, {"--fix-gitattributes", true}, {"--source-root", true}};
    auto scanned = ScanArguments(operands, kOptions);
    if (const std::string* why = std::get_if<std::string>(&scanned)) return *why;
    CheckRequest request;
    // The table above has three names, so the last two branches see only the value of --format.
    for (const auto& [name, value] : std::get<ScannedArguments>(scanned).options) {
        if (name == "--fix-gitattributes") request.gitattributesFolder = value;
        else if (name == "--source-root") request.sourceRoot = value;
        else if (value == "json" || value == "text") request.json = value == "json";
        else return "--format is text or json, not '" + value + "'";
    }
    request.paths = std::get<ScannedArguments>(scanned).operands;
    if (AnyBlank(request.paths)) return "a PATH is empty";
    if (request.gitattributesFolder && !request.paths.empty()) return "--fix-gitattributes takes one DIR and no PATH";
    if (!request.gitattributesFolder && request.paths.empty()) return "check needs at least one PATH";
    // The text form prints paths from the current folder, so a source root would have no effect
    // there.
    if (request.sourceRoot && !request.json) return "--source-root is only for --format json";
    if (std::error_code error; request.sourceRoot && !fs::is_directory(*request.sourceRoot, error))
        return "--source-root wants a folder, not '" + *request.sourceRoot + "'";
    // Made absolute only after the test above, so that its message quotes the folder as it was
    // typed.
    if (request.sourceRoot) request.sourceRoot = AbsolutePath(*request.sourceRoot);
    return request;
}

int RunCheck(const CheckRequest& request, std::ostream& out, std::ostream& err) {
    if (request.gitattributesFolder) return FixGitAttributes(*request.gitattributesFolder, out, err);
    host::LocalFileSystem files;
    std::vector<check::ProjectCheck> checks;
    // The checks are complete before the first line is printed. A folder without projects gives an
    // empty list: no text, or an empty "projects" array, and nothing found.
    for (const std::string& path : ProjectPaths(request.paths)) checks.push_back(check::CheckProject(files, path));
    if (request.json) WriteJson(checks, files, request.sourceRoot, out);
    else WriteText(checks, out);
    // Two notes alone give 0; one finding of another kind in one project gives 1 for the whole
    // run.
    const bool found = std::any_of(checks.begin(), checks.end(), [](const check::ProjectCheck& c) {
        return std::any_of(c.findings.begin(), c.findings.end(), [](const check::Finding& f) { return !check::IsNote(f.kind); });
    });
    return FinishOutput(out, err, found ? 1 : 0);
}

}  // namespace quillbox::cli
