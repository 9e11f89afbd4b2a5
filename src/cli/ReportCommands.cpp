/*
 * Parses the operands of the two report commands and runs them. Both runs go through
 * WriteReportOf, which opens the project, has the given callable turn it into the report's bytes,
 * and delivers them; the callable is the part that differs. ParseReportOptions settles the stamp,
 * so a run does not read the clock for it.
 */
#include "analysis/CounselReport.h"
#include "analysis/CounselRun.h"
#include "cli/BatchSession.h"
#include "cli/Commands.h"
#include "reports/ReportFile.h"
#include "xref/CrossReference.h"

#include <ostream>

namespace quillbox::cli {

namespace {

// Opens the path as dump does and sends the report's bytes to the output file or out.
template <typename MakeReport>
int WriteReportOf(const ReportOptions& options, std::ostream& out, std::ostream& err, MakeReport makeReport) {
    BatchSession session;
    session.open(options.path);
    // A failure on opening ends the command before a report is made. Notices do not stop it; they
    // go to err and stay out of the report's bytes.
    if (!session.failures().empty()) return session.reportFailures(err);
    session.reportNotices(err);
    host::LocalFileSystem files;
    const std::string bytes = makeReport(session.project(), files);
    if (!options.output) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushed before out is tested, so that a write that fails late still gives exit code 1.
        out.flush();
        return out ? 0 : 1;
    }
    if (const std::optional<Failure> failure = reports::WriteReport(files, *options.output, bytes)) {
        err << failure->message << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

std::variant<ReportOptions, std::string> ParseReportOptions(const std::vector<std::string>& operands, bool withTime) {
    ReportOptions options;
    const reports::ReportStamp now = reports::CurrentStamp();
    // Starts as the current date and time; --date and --time each replace their own half, so
    // giving one keeps the other current.
    options.stamp = now;
    std::optional<std::string> path;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const std::string& word = operands[i];
        // Without withTime, --time is not recognised here and ends in the unknown option message
        // below.
        const bool takesValue = word == "--date" || word == "-o" || (withTime && word == "--time");
        if (!takesValue) {
            if (!word.empty() && word.front() == '-' && word != "-") return "unknown option '" + word + "'";
            if (path) return "only one PATH may be given";
            path = word;
            continue;
        }
        if (i + 1 == operands.size()) return word + " needs a value";
        // The next word is the value whatever it looks like: "-o --date" names an output called
        // "--date".
        const std::string& value = operands[++i];
        if (word == "--date") {
            if (!reports::IsReportDate(value)) return "--date wants MM-DD-YYYY, not '" + value + "'";
            options.stamp.date = value;
        } else if (word == "--time") {
            if (!reports::IsReportTime(value)) return "--time wants HH:MM, not '" + value + "'";
            options.stamp.time = value;
        } else {
            options.output = value;
        }
    }
    if (!path) return "a PATH is needed";
    options.path = *path;
    return options;
}

int RunCounsel(const ReportOptions& options, std::ostream& out, std::ostream& err) {
    return WriteReportOf(options, out, err, [&](const project::Project& project, const host::FileSystem& files) {
        analysis::CounselProgress silent;
        return analysis::CounselFileBytes(analysis::RunCounsel(project, files, options.stamp, silent).report);
    });
}

int RunLinker(const ReportOptions& options, std::ostream& out, std::ostream& err) {
    // Of the stamp, just the date is passed on, and the file system goes unused: the cross
    // reference is built from the opened project.
    return WriteReportOf(options, out, err, [&](const project::Project& project, const host::FileSystem&) {
        xref::LinkerProgress silent;
        return xref::BuildCrossReference(project, options.stamp.date, silent);
    });
}

}  // namespace quillbox::cli
