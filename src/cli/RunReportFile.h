#pragma once

#include "base/ByteSink.h"
#include "cli/CommandLine.h"
#include "host/FileSystem.h"
#include "reports/ReportStamp.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quillbox::project {
struct Project;
}

namespace quillbox::cli {

class BatchSession;

// The operands of counsel and linker: PATH [--date MM-DD-YYYY] [--time HH:MM]
// [--format FORMAT] [-o FILE].
struct ReportOptions {
    std::string path;
    reports::ReportStamp stamp;         // DefaultStamp(), unless given
    std::optional<std::string> output;  // standard output when absent
    std::optional<std::string> format;  // the report's own bytes when absent
};

// The date and time of reports unless given: SOURCE_DATE_EPOCH's moment in UTC when it is
// set (a build of reports is then reproducible), else now; or why its value is wrong.
std::variant<reports::ReportStamp, std::string> DefaultStamp();

// The report options among scanned (--date, --time, --format one of formats, -o) and its
// one PATH, or the reason they are wrong.
std::variant<ReportOptions, std::string> ReportOptionsOf(const ScannedArguments& scanned,
                                                         const std::vector<std::string>& formats = {});

// The options, or the reason they are wrong. --time is an option only withTime; --format
// takes one of formats.
std::variant<ReportOptions, std::string> ParseReportOptions(const std::vector<std::string>& operands, bool withTime,
                                                            const std::vector<std::string>& formats = {});

// What a command writes: the report of the project, into the sink, as it is built.
using ReportMaker = std::function<void(const project::Project&, const host::FileSystem&, ByteSink&)>;

// Opens the path in session as dump does and sends the report's bytes to the output
// file or out. The exit code as for counsel.
int WriteReportOf(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err,
                  const ReportMaker& makeReport);

// counsel and linker open the path in session, a fresh one, and write exactly what the
// ".OPT" / ".XRF" file would receive, or with a format the findings (json, csv, sarif) or
// the use sites (json, csv, dot). The exit code: 0 done, 1 the path could not be read
// (nothing is written then) or the output not written.
int RunCounsel(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err);
int RunLinker(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quillbox::cli
