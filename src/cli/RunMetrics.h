#pragma once

#include "cli/RunReportFile.h"

#include <iosfwd>

namespace quillbox::cli {

class BatchSession;

// metrics PATH [--format json|csv] [-o FILE]: opens the path in session, a fresh one, and
// writes a row per procedure and the project's summary (JSON unless csv). The exit
// code as for counsel.
int RunMetrics(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quillbox::cli
