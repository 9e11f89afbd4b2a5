#pragma once

#include "reports/ReportStamp.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quillbox::cli {

class BatchSession;

// Each command opens its paths in session, a fresh one, and returns the process exit
// code: 0 done, 1 an input could not be read or the output not written.
int RunDump(BatchSession& session, const std::vector<std::string>& paths, std::ostream& out, std::ostream& err);
int RunStats(BatchSession& session, const std::string& path, std::ostream& out, std::ostream& err);

// Flushes out; exitCode, or 1 with a line on err when out could not be written.
int FinishOutput(std::ostream& out, std::ostream& err, int exitCode);

// The operands of counsel and linker: PATH [--date MM-DD-YYYY] [--time HH:MM] [-o FILE].
struct ReportOptions {
    std::string path;
    reports::ReportStamp stamp;         // now, unless given
    std::optional<std::string> output;  // standard output when absent
};

// The options, or the reason they are wrong. --time is an option only withTime.
std::variant<ReportOptions, std::string> ParseReportOptions(const std::vector<std::string>& operands, bool withTime);

// Write exactly what the ".OPT" / ".XRF" file would receive; 1 also when the output
// file cannot be written. Nothing is written when PATH cannot be read.
int RunCounsel(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err);
int RunLinker(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quillbox::cli
