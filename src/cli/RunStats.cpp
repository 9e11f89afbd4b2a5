/*
 * Opens one path and prints its project information, a line for each item, or only the failures
 * when the path cannot be read.
 */
#include "cli/RunStats.h"

#include "cli/BatchSession.h"
#include "cli/FinishOutput.h"
#include "project/Statistics.h"

#include <ostream>

namespace quillbox::cli {

int RunStats(BatchSession& session, const std::string& path, std::ostream& out, std::ostream& err) {
    session.open(path);
    if (session.pathUnreadable()) return session.reportFailures(err);
    for (const project::InformationItem& item : project::ProjectInformationItems(session.project()))
        out << item.caption << ": " << item.value << '\n';
    // The failures are reported after the items, and their code goes through FinishOutput with the
    // stream.
    return FinishOutput(out, err, session.reportFailures(err));
}

}  // namespace quillbox::cli
