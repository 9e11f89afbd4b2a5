#include "shell/ProjectList.h"

#include "base/Text.h"

#include <algorithm>

namespace quillbox::shell {

void ProjectList::addFile(std::string_view fileName, project::SourcePlace source) {
    entries_.push_back({std::string(fileName) + text::kTab, source, {}, false});
}

void ProjectList::addHeading(std::string_view name) { entries_.push_back({std::string(name), {}, {}, true}); }

void ProjectList::addReportScreen(std::string_view name, std::string_view reportCaptionPart) {
    entries_.push_back({std::string(name), {}, std::string(reportCaptionPart), false});
}

std::optional<project::SourcePlace> ProjectList::firstFile() const {
    const auto file = std::ranges::find_if(entries_, [](const ProjectEntry& e) { return !e.isReportScreen() && !e.heading; });
    if (file == entries_.end()) return std::nullopt;
    return file->source;
}

}  // namespace quillbox::shell
