#pragma once

#include "host/FileSystem.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillbox::reports {

// The name a report is saved under: the main window's caption from the character after
// its first "-" up to the first "." after that, trimmed (PROJECT1 for
// "QuillBox - PROJECT1.MAK"). When the caption holds no "-" or no "." after it, the
// loaded file's name without its extension. Never holds a path separator.
std::string ReportName(std::string_view caption, std::string_view loadedPath);

// folder, a separator, the name and the extension (".OPT", ".XRF").
std::string ReportPath(std::string_view folder, std::string_view name, std::string_view extension);

// Creates or replaces the report file; a failure names the path and the reason.
std::optional<Failure> WriteReport(host::FileSystem& files, const std::string& path, std::string_view bytes);

struct SavedReport {
    std::string path;                // the report window's caption
    std::optional<Failure> failure;  // shown instead of the window
};

// Writes a report as folder/ReportName(caption, loadedPath) + extension, creating the
// folder when it is missing.
SavedReport SaveReport(host::FileSystem& files, std::string_view folder, std::string_view caption,
                       std::string_view loadedPath, std::string_view extension, std::string_view bytes);

}  // namespace quillbox::reports
