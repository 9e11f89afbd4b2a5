#pragma once

#include "base/ByteSink.h"
#include "base/Failure.h"
#include "cli/CommandLine.h"
#include "host/FileSystem.h"
#include "project/RootedPaths.h"
#include "reports/ReportFile.h"
#include "reports/ReportStamp.h"
#include "xref/CallGraph.h"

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
// [--format FORMAT] [-o FILE], and the linker's [--root NAME]... [--depth N].
struct ReportOptions {
    std::string path;
    reports::ReportStamp stamp;         // DefaultStamp(), unless given
    std::optional<std::string> output;  // standard output when absent
    std::optional<std::string> format;  // the report's own bytes when absent
    xref::CallGraphScope graph;         // what the linker's call graph shows
    std::optional<std::string> sourceRoot;  // --source-root, absolute: where the data's paths start
    std::string commandLine;            // as a shell reads it back, for the SARIF invocation
    std::optional<std::string> failOn;  // counsel's --fail-on: "warning" or "note"; never fails when absent
    std::optional<std::string> baseline;  // counsel's --baseline: a SARIF file of an earlier run
};

// The names the data formats give the project's files: from --source-root, else from
// the git work tree that holds the project, else from its folder (the current folder
// for standard input).
project::RootedPaths RootedPathsOf(const project::Project& project, const host::FileSystem& files,
                                   const ReportOptions& options);

// The date and time of reports unless given: SOURCE_DATE_EPOCH's moment in UTC when it is
// set (a build of reports is then reproducible), else now; or why its value is wrong.
std::variant<reports::ReportStamp, std::string> DefaultStamp();

// The report options among scanned (--date, --time, --format one of formats, -o,
// --source-root, which names a folder) and its one PATH, or the reason they are wrong.
std::variant<ReportOptions, std::string> ReportOptionsOf(const ScannedArguments& scanned,
                                                         const std::vector<std::string>& formats = {});

// The options, or the reason they are wrong. --time is an option only withTime; --format
// (and --source-root) only with formats, --format one of them.
std::variant<ReportOptions, std::string> ParseReportOptions(const std::vector<std::string>& operands, bool withTime,
                                                            const std::vector<std::string>& formats = {});

// The linker's options: the report options with --format json|csv|dot, and --root NAME
// (given again for more roots) and --depth N (a whole number), which only --format dot
// takes; or the reason they are wrong.
std::variant<ReportOptions, std::string> ParseLinkerOptions(const std::vector<std::string>& operands);

// counsel's options: the report options with --format json|csv|sarif, --source-root, --time,
// --fail-on warning|note|none and --baseline FILE (which only a --format or --fail-on takes); or the
// reason they are wrong.
std::variant<ReportOptions, std::string> ParseCounselOptions(const std::vector<std::string>& operands);

// What a command writes: the report of the project, into the sink, as it is built.
using ReportMaker = std::function<void(const project::Project&, const host::FileSystem&, ByteSink&)>;

// What a command will write once the project is open: the writer of its bytes, or why it
// writes nothing.
using ReportPlan = std::variant<reports::ReportWriter, Failure>;
using ReportPlanner = std::function<ReportPlan(const project::Project&, const host::FileSystem&)>;

// Opens the path in session as dump does and sends the report's bytes to the output
// file or out. The exit code as for counsel.
int WriteReportOf(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err,
                  const ReportMaker& makeReport);

// The same for a report that may find, before it writes, that it has nothing to write:
// then its reason goes to err, no output is made, and the exit code is 1.
int WritePlannedReportOf(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err,
                         const ReportPlanner& plan);

// counsel and linker open the path in session, a fresh one, and write exactly what the
// ".OPT" / ".XRF" file would receive, or with a format the findings (json, csv, sarif) or
// the uses and the call graph (json, csv, dot). The exit code: 0 done, 1 the path could
// not be read, the baseline not read, or a --root names no procedure (nothing is written
// then), the output not written, or a new finding at counsel's --fail-on level or above.
int RunCounsel(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err);
int RunLinker(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quillbox::cli
