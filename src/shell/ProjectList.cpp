/*
 * Keeps files and report screens in one vector in the order they were added. An entry's kind
 * follows from reportCaptionPart alone: addFile leaves it empty, so a report screen needs a
 * non-empty one.
 */
#include "shell/ProjectList.h"

#include "base/Text.h"

#include <algorithm>

namespace quillbox::shell {

// The tab ends the first field of the listed text; fileName stays without it.
void ProjectList::addFile(std::string_view fileName) {
    entries_.push_back({std::string(fileName) + text::kTab, std::string(fileName), {}});
}

void ProjectList::addReportScreen(std::string_view name, std::string_view reportCaptionPart) {
    entries_.push_back({std::string(name), {}, std::string(reportCaptionPart)});
}

std::optional<std::string> ProjectList::firstFileName() const {
    const auto file = std::ranges::find_if(entries_, [](const ProjectEntry& e) { return !e.isReportScreen(); });
    if (file == entries_.end()) return std::nullopt;
    return file->fileName;
}

}  // namespace quillbox::shell
