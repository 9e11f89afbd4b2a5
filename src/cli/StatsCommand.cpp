/*
 * Prints the project information of one path from a session of its own, which is freed on return.
 */
#include "cli/BatchSession.h"
#include "cli/Commands.h"
#include "project/Statistics.h"

#include <ostream>

namespace quillbox::cli {

int RunStats(const std::string& path, std::ostream& out, std::ostream& err) {
    BatchSession session;
    session.open(path);
    // Any load failure, not just an unreadable path, ends the command here before an item is
    // printed.
    if (!session.failures().empty()) return session.reportFailures(err);
    for (const project::InformationItem& item : project::ProjectInformationItems(session.project()))
        out << item.caption << ": " << item.value << '\n';
    return session.reportFailures(err);
}

}  // namespace quillbox::cli
