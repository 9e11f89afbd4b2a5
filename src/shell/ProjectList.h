#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::shell {

// One entry of the project window: a loaded file or a report screen.
struct ProjectEntry {
    std::string text;               // as listed: fields separated by tabs
    std::string fileName;           // a file: the name its rows carry
    std::string reportCaptionPart;  // a report screen: what its windows' captions contain

    bool isReportScreen() const { return !reportCaptionPart.empty(); }
};

// What the project window lists. Each entry knows what it is, so nothing is read back
// out of the texts shown.
class ProjectList {
public:
    void addFile(std::string_view fileName);
    // reportCaptionPart is the report's extension (".OPT").
    void addReportScreen(std::string_view name, std::string_view reportCaptionPart);
    void clear() { entries_.clear(); }

    const std::vector<ProjectEntry>& entries() const { return entries_; }
    // The name of the first file listed, if any.
    std::optional<std::string> firstFileName() const;

private:
    std::vector<ProjectEntry> entries_;
};

}  // namespace quillbox::shell
