#pragma once

#include "reports/ReportStamp.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quillbox::cli {

// Each command returns the process exit code: 0 done, 1 an input could not be read.
int RunDump(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err);
int RunStats(const std::string& path, std::ostream& out, std::ostream& err);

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
int RunCounsel(const ReportOptions& options, std::ostream& out, std::ostream& err);
int RunLinker(const ReportOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quillbox::cli
