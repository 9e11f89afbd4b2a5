#pragma once

#include "project/ProcedureTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::shell {

// One entry of the project window: a loaded file or a report screen.
struct ProjectEntry {
    std::string text;               // as listed: fields separated by tabs
    project::SourcePlace source = project::kNoSource;  // a file: where it is among the loaded sources
    std::string reportCaptionPart;  // a report screen: what its windows' captions contain
    bool heading = false;           // a project of a group, over its files: no file itself

    bool isReportScreen() const { return !reportCaptionPart.empty(); }
};

// What the project window lists. Each entry knows what it is, so nothing is read back
// out of the texts shown.
class ProjectList {
public:
    // A file by the name its rows carry and its place among the loaded sources, if it
    // was loaded.
    void addFile(std::string_view fileName, project::SourcePlace source);
    // A project of a group by its name; its files follow it.
    void addHeading(std::string_view name);
    // reportCaptionPart is the report's extension (".OPT").
    void addReportScreen(std::string_view name, std::string_view reportCaptionPart);
    void clear() { entries_.clear(); }

    const std::vector<ProjectEntry>& entries() const { return entries_; }
    // The place among the loaded sources of the first file listed, if any.
    std::optional<project::SourcePlace> firstFile() const;

private:
    std::vector<ProjectEntry> entries_;
};

}  // namespace quillbox::shell
