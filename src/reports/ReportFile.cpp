/*
 * Works out where a report goes and writes it there. SaveReport is the full path through the code:
 * it derives the name from the caption or the loaded file, joins it to the folder and extension,
 * creates the folder and then writes. Failures come back as values, with the path filled in either
 * way.
 */
#include "reports/ReportFile.h"

#include "base/Text.h"
#include "project/SourcePaths.h"

namespace quillbox::reports {

std::string ReportName(std::string_view caption, std::string_view loadedPath) {
    const std::size_t dash = caption.find('-');
    // Without a dash the search is skipped and dot is npos too, which leads to the loaded file's
    // name. For "QuillBox - PROJECT1.MAK" dash is 9 and dot is 19, so the nine characters from 10
    // on are taken and trimmed.
    const std::size_t dot = dash == std::string_view::npos ? dash : caption.find('.', dash + 1);
    if (dot != std::string_view::npos)
        return project::FileNameOf(text::TrimBlanks(caption.substr(dash + 1, dot - dash - 1)));
    std::string name = project::FileNameOf(loadedPath);
    // Cuts at the last dot, so my.tool.vbp gives my.tool.
    if (const std::size_t extension = name.rfind('.'); extension != std::string::npos) name.erase(extension);
    return name;
}

std::string ReportPath(std::string_view folder, std::string_view name, std::string_view extension) {
    std::string path(folder);
    // Either slash counts as a separator already present; an empty folder gets none, which leaves
    // a relative path.
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    path += name;
    path += extension;
    return path;
}

std::optional<Failure> WriteReport(host::FileSystem& files, const std::string& path, const ReportWriter& writeReport) {
    return files.writeFileFrom(path, writeReport);
}

SavedReport SaveReport(host::FileSystem& files, std::string_view folder, std::string_view caption,
                       std::string_view loadedPath, std::string_view extension, const ReportWriter& writeReport) {
    SavedReport saved{ReportPath(folder, ReportName(caption, loadedPath), extension), std::nullopt};
    // The folder's error is reworded to name the report's path, and a failure here skips the
    // write.
    if (std::optional<Failure> reason = files.createFolder(folder))
        saved.failure = host::CouldNotWrite(saved.path, reason->message);
    if (!saved.failure) saved.failure = WriteReport(files, saved.path, writeReport);
    return saved;
}

}  // namespace quillbox::reports
