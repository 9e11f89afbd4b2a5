#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::project {

struct Project;
struct ProjectInformation;

// Counted while the source reader walks through the code of every loaded file.
struct Statistics {
    std::int64_t subs = 0;
    std::int64_t functions = 0;
    std::int64_t globalVariables = 0;
    std::int64_t globalConstants = 0;
    std::int64_t globalArrays = 0;
    std::int64_t apiDeclarations = 0;
    std::int64_t localVariables = 0;
    std::int64_t localArrays = 0;
    std::int64_t privateDeclarations = 0;
    std::int64_t publicDeclarations = 0;
    std::int64_t linesOfCode = 0;
    std::int64_t remarks = 0;
    std::int64_t sourceSize = 0;
};

// Applies the line and statement counters to one code line as read.
void CountLine(Statistics& statistics, std::string_view line, bool classFile);

void ResetStatistics(Statistics& statistics);

// Adds every counter of more to total.
void AddCounts(Statistics& total, const Statistics& more);

// One value of the "Project information" window.
struct InformationItem {
    std::string labelName;  // objectName of the value label
    std::string caption;
    std::string value;
};

// The values counted over the code, as the "Project information" window shows them.
std::vector<InformationItem> CountedItems(const Statistics& statistics);

// The project-information values in the order the window shows them; no Version item
// when the project names no version.
std::vector<InformationItem> ProjectInformationItems(const Project& project);

// The version as "major.minor.revision", each part as written; nothing when all three are
// empty (a .MAK, or a .VBP without version lines).
std::optional<std::string> ProjectVersion(const ProjectInformation& info);

}  // namespace quillbox::project
