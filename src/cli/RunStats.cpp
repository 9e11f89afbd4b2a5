#include "cli/RunStats.h"

#include "cli/BatchSession.h"
#include "cli/FinishOutput.h"
#include "project/Project.h"
#include "project/Statistics.h"

#include <ostream>

namespace quillbox::cli {

namespace {

void WriteItems(std::ostream& out, const std::vector<project::InformationItem>& items) {
    for (const project::InformationItem& item : items) out << item.caption << ": " << item.value << '\n';
}

// A group's: each project's information under its path, then the counts over every file
// of the group once (a file two projects share counts in each project but once in the
// total); the counts of files are each project file's own.
void WriteGroupStatistics(std::ostream& out, const project::ProjectGroup& group, const project::Project& loaded) {
    for (const project::GroupProject& member : group.projects) {
        out << "Project: " << member.path << '\n';
        if (member.failure) {
            out << "Error: " << member.failure->message << "\n\n";
            continue;
        }
        project::Project counted;
        counted.info = member.file.info;
        counted.statistics = member.statistics;
        WriteItems(out, project::ProjectInformationItems(counted));
        out << '\n';
    }
    out << "Group: " << group.path << '\n' << "Number of projects: " << group.projects.size() << '\n';
    WriteItems(out, project::CountedItems(loaded.statistics));
}

}  // namespace

int RunStats(BatchSession& session, const std::string& path, std::ostream& out, std::ostream& err) {
    session.open(path);
    if (session.pathUnreadable()) return session.reportFailures(err);
    if (session.group()) WriteGroupStatistics(out, *session.group(), session.project());
    else WriteItems(out, project::ProjectInformationItems(session.project()));
    return FinishOutput(out, err, session.reportFailures(err));
}

}  // namespace quillbox::cli
