/*
 * Parses the options of the report commands and carries a report from an opened project to its
 * output. Control goes through WritePlannedReportOf: it opens the path, asks a planner for either
 * a writer or a failure, and lets the writer run on standard output or on a file. Because planning
 * comes before the output is touched, a refused report leaves an existing file as it was. Counsel
 * and linker supply planners of their own, while simpler reports pass a maker that cannot refuse.
 * The parsers share one scan, and each command then picks its own options from it.
 */
#include "cli/RunReportFile.h"

#include "analysis/CounselReport.h"
#include "analysis/CounselRun.h"
#include "analysis/FindingsFormats.h"
#include "analysis/GroupCounselReport.h"
#include "base/Text.h"
#include "project/GitCheckout.h"
#include "project/Project.h"
#include "cli/BatchSession.h"
#include "cli/CurrentFolder.h"
#include "cli/FinishOutput.h"
#include "cli/StreamSink.h"
#include "host/local/SafeFile.h"
#include "index/SymbolIndex.h"
#include "reports/ReportFile.h"
#include "xref/CrossReference.h"
#include "xref/GroupCrossReference.h"
#include "xref/UseSites.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>

namespace quillbox::cli {

// Wraps the maker in a plan that always yields a writer. The writer holds its captures by
// reference, which works because WritePlannedReportOf runs it before returning.
int WriteReportOf(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err,
                  const ReportMaker& makeReport) {
    return WritePlannedReportOf(session, options, out, err,
                                [&](const project::Project& project, const host::FileSystem& files) -> ReportPlan {
                                    return [&](ByteSink& sink) { makeReport(project, files, sink); };
                                });
}

int WritePlannedReportOf(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err,
                         const ReportPlanner& plan) {
    session.open(options.path);
    // An unreadable path ends the run here. Lesser failures are reported on the next line and the
    // report is still made, with their code as the result unless writing fails.
    if (session.pathUnreadable()) return session.reportFailures(err);
    const int loaded = session.reportFailures(err);
    host::FileSystem& files = session.files();
    // Must follow open, as the planner works on the loaded project, and precede any output, as it
    // may still refuse.
    const ReportPlan planned = plan(session.project(), files);
    if (const Failure* failure = std::get_if<Failure>(&planned)) {
        err << failure->message << '\n';
        return 1;
    }
    const reports::ReportWriter& writeReport = std::get<reports::ReportWriter>(planned);
    if (!options.output || *options.output == kStandardOutput) {
        StreamSink sink(out);
        writeReport(sink);
        return FinishOutput(out, err, loaded);
    }
    // Checked before WriteReport runs, so that a report does not replace a file the project was
    // read from. The first failure found is the one reported.
    std::optional<Failure> failure = host::OutputOverInput(*options.output, session.inputPaths());
    if (!failure) failure = reports::WriteReport(files, *options.output, writeReport);
    if (failure) {
        err << failure->message << '\n';
        return 1;
    }
    return loaded;
}

namespace {

// The words joined by "|".
std::string OneOf(const std::vector<std::string>& words) {
    // The separator is left out while joined is empty: "json" and "csv" give "json|csv".
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : "|") + word;
    return joined;
}

}  // namespace

project::RootedPaths RootedPathsOf(const project::Project& project, const host::FileSystem& files,
                                   const ReportOptions& options) {
    return project::ProjectRootedPaths(files, project, options.sourceRoot.value_or(""), AbsolutePath("."));
}

std::variant<reports::ReportStamp, std::string> DefaultStamp() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    // A variable that is set but empty counts as unset.
    if (epoch == nullptr || *epoch == '\0') return reports::CurrentStamp();
    const std::string_view digits(epoch);
    long long seconds = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    // The whole text must be a number: "12x" stops at the x, short of the end, "-5" is negative,
    // and a value too large for long long sets error.
    if (error != std::errc() || end != digits.data() + digits.size() || seconds < 0)
        return "SOURCE_DATE_EPOCH is not a count of seconds: '" + std::string(digits) + "'";
    return reports::StampAt(static_cast<std::time_t>(seconds), /*universal=*/true);
}

// Options it does not know are passed over without complaint, which lets ParseCounselOptions and
// ReadCallGraphScope read theirs from the same scan.
std::variant<ReportOptions, std::string> ReportOptionsOf(const ScannedArguments& scanned,
                                                         const std::vector<std::string>& formats) {
    ReportOptions options;
    // Comes first so that --date and --time can each override their half. A malformed
    // SOURCE_DATE_EPOCH is therefore refused even when both are given.
    auto stamp = DefaultStamp();
    if (const std::string* why = std::get_if<std::string>(&stamp)) return *why;
    options.stamp = std::get<reports::ReportStamp>(stamp);
    for (const auto& [name, value] : scanned.options) {
        if (name == "--date") {
            if (!reports::IsReportDate(value)) return "--date wants MM-DD-YYYY, not '" + value + "'";
            options.stamp.date = value;
        } else if (name == "--time") {
            if (!reports::IsReportTime(value)) return "--time wants HH:MM, not '" + value + "'";
            options.stamp.time = value;
        } else if (name == "--format") {
            if (std::find(formats.begin(), formats.end(), value) == formats.end())
                return "--format wants " + OneOf(formats) + ", not '" + value + "'";
            options.format = value;
        } else if (name == "-o") {
            options.output = FullName(value);
        } else if (name == "--source-root") {
            // With the error_code overload, a path that cannot be examined counts as no folder
            // instead of throwing.
            if (std::error_code error; !std::filesystem::is_directory(value, error))
                return "--source-root wants a folder, not '" + value + "'";
            // Made absolute at once, so later steps do not depend on the current folder.
            options.sourceRoot = AbsolutePath(value);
        }
    }
    if (scanned.operands.empty()) return "a PATH is needed";
    if (scanned.operands.size() > 1) return "only one PATH may be given";
    if (text::TrimBlanks(scanned.operands.front()).empty()) return "a PATH is empty";
    options.path = scanned.operands.front();
    return options;
}

namespace {

// Decides what ScanArguments will accept: an option left out here is unknown to the command.
// --source-root goes with --format, since it shapes the paths in the data formats.
std::vector<KnownOption> ReportOptionNames(bool withTime, bool withFormat) {
    std::vector<KnownOption> known = {{"--date", true}, {"-o", true}};
    if (withTime) known.push_back({"--time", true});
    if (withFormat) known.insert(known.end(), {{"--format", true}, {"--source-root", true}});
    return known;
}

// The call graph's --root and --depth options among scanned, into options; or why they
// are wrong.
std::optional<std::string> ReadCallGraphScope(const ScannedArguments& scanned, ReportOptions& options) {
    // Needs options.format already filled in by ReportOptionsOf. The order on the command line
    // then does not matter: "--root Main --format dot" is accepted.
    for (const auto& [name, value] : scanned.options) {
        if (name != "--root" && name != "--depth") continue;
        // An absent format also compares unequal to "dot", so the report's plain form refuses
        // these options too.
        if (options.format != "dot") return name + " is only for --format dot";
        if (name == "--root") {
            // Roots add up over repeated options, whereas a repeated --depth overwrites the
            // earlier one.
            options.graph.roots.push_back(value);
            continue;
        }
        // Parses straight into the scope. "3" is taken; "3x" is refused because end stops at the
        // x, and a number out of range because error is set.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.graph.depth);
        if (value.empty() || error != std::errc() || end != value.data() + value.size())
            return "--depth wants a whole number, not '" + value + "'";
    }
    return std::nullopt;
}

}  // namespace

std::variant<ReportOptions, std::string> ParseReportOptions(const std::vector<std::string>& operands, bool withTime,
                                                            const std::vector<std::string>& formats) {
    // An empty formats list means the command has no data formats, so --format and --source-root
    // are not offered to the scan.
    auto scanned = ScanArguments(operands, ReportOptionNames(withTime, !formats.empty()));
    if (const std::string* why = std::get_if<std::string>(&scanned)) return *why;
    return ReportOptionsOf(std::get<ScannedArguments>(scanned), formats);
}

namespace {

// The report options of a command that takes options of its own beside them, and what was
// scanned, to read those from.
struct ScannedReport {
    ScannedArguments arguments;
    ReportOptions options;
};

// The command's own options must join the known ones before the scan, or it would refuse them.
// Their values are left for the caller to check.
std::variant<ScannedReport, std::string> ScanReport(const std::vector<std::string>& operands, bool withTime,
                                                    std::initializer_list<KnownOption> own,
                                                    const std::vector<std::string>& formats) {
    std::vector<KnownOption> known = ReportOptionNames(withTime, /*withFormat=*/true);
    known.insert(known.end(), own);
    auto scanned = ScanArguments(operands, known);
    if (const std::string* why = std::get_if<std::string>(&scanned)) return *why;
    ScannedArguments& arguments = std::get<ScannedArguments>(scanned);
    auto options = ReportOptionsOf(arguments, formats);
    if (const std::string* why = std::get_if<std::string>(&options)) return *why;
    // The arguments are moved just now because ReportOptionsOf had to read them first.
    return ScannedReport{std::move(arguments), std::get<ReportOptions>(std::move(options))};
}

}  // namespace

std::variant<ReportOptions, std::string> ParseLinkerOptions(const std::vector<std::string>& operands) {
    auto scanned = ScanReport(operands, /*withTime=*/false, {{"--root", true}, {"--depth", true}}, {"json", "csv", "dot"});
    if (const std::string* why = std::get_if<std::string>(&scanned)) return *why;
    ScannedReport& report = std::get<ScannedReport>(scanned);
    if (const std::optional<std::string> why = ReadCallGraphScope(report.arguments, report.options)) return *why;
    // report is a reference into scanned, so without the move the options would be copied.
    return std::move(report.options);
}

std::variant<ReportOptions, std::string> ParseCounselOptions(const std::vector<std::string>& operands) {
    auto scanned =
        ScanReport(operands, /*withTime=*/true, {{"--fail-on", true}, {"--baseline", true}}, {"json", "csv", "sarif"});
    if (const std::string* why = std::get_if<std::string>(&scanned)) return *why;
    ScannedReport& report = std::get<ScannedReport>(scanned);
    ReportOptions& options = report.options;
    for (const auto& [name, value] : report.arguments.options) {
        if (name == "--fail-on") {
            if (value != "warning" && value != "note" && value != "none")
                return "--fail-on wants warning|note|none, not '" + value + "'";
            // "none" is stored as no level at all, so "--fail-on warning --fail-on none" ends
            // without a gate.
            options.failOn = value == "none" ? std::nullopt : std::optional<std::string>(value);
        } else if (name == "--baseline") {
            options.baseline = FullName(value);
        }
    }
    // Tested after the loop so that option order does not matter. "--baseline" with "--fail-on
    // none" and no format is refused too, as failOn is empty by then.
    if (options.baseline && !options.format && !options.failOn)
        return std::string("--baseline is only for a --format or --fail-on");
    return std::move(options);
}

namespace {

// The SARIF invocation, and the checkout the project lies in.
analysis::FindingsRun FindingsRunOf(const project::Project& project, const host::FileSystem& files,
                                    const ReportOptions& options, const project::RootedPaths& paths) {
    // The baseline is not filled in here; RunCounsel adds it once the gate has been tested.
    return {options.commandLine, project::GitCheckoutHolding(project.openedPath, files), std::string(paths.root()), {}};
}

// The earlier run named by --baseline, or why it cannot be read.
std::variant<analysis::FindingsBaseline, Failure> BaselineOf(const host::FileSystem& files, const std::string& path) {
    const std::optional<std::string> bytes = files.readFile(path);
    if (!bytes) return Failure{"cannot read the baseline '" + path + "'"};
    auto baseline = analysis::ReadFindingsBaseline(*bytes);
    // The reader's reason completes the sentence, so it has to read on after "is".
    if (const std::string* why = std::get_if<std::string>(&baseline))
        return Failure{"the baseline '" + path + "' is " + *why};
    return std::get<analysis::FindingsBaseline>(std::move(baseline));
}

// The bytes, already made.
reports::ReportWriter WrittenBytes(std::string bytes) {
    // The closure owns the bytes, so the writer stays usable after the planner's locals are gone.
    return [bytes = std::move(bytes)](ByteSink& sink) { sink.write(bytes); };
}

// The findings of a counsel run; the symbol index they are found on is gone when they are
// given back.
std::vector<analysis::Finding> FindingsOfRun(const project::Project& project, const host::FileSystem& files,
                                             const analysis::CounselResult& run, const project::RootedPaths& paths) {
    return analysis::CounselFindingsOf(project, run, index::IndexProject(project, files), paths);
}

}  // namespace

// The findings are only made when they are written or --fail-on needs them; a document of
// them is written as it is made, once the counsel's report and the symbol index are gone.
int RunCounsel(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err) {
    // Set by the planner and read after WritePlannedReportOf returns, since a plan has no room for
    // an exit code.
    bool gateReached = false;
    const auto plan = [&](const project::Project& project, const host::FileSystem& files) -> ReportPlan {
        std::optional<analysis::FindingsBaseline> baseline;
        // Read ahead of the counsel run, so a baseline that cannot be read ends the command before
        // the analysis is done.
        if (options.baseline) {
            auto read = BaselineOf(files, *options.baseline);
            if (const Failure* failure = std::get_if<Failure>(&read)) return *failure;
            baseline = std::get<analysis::FindingsBaseline>(std::move(read));
        }
        analysis::CounselProgress silent;
        const analysis::CounselResult run = analysis::RunCounsel(project, files, options.stamp, silent);
        // Makes the bytes during planning: run is a local of the planner, so a writer that built
        // the report later would refer to a result that no longer exists.
        const auto reportFile = [&] {
            return WrittenBytes(analysis::CounselFileBytes(analysis::CounselReportOf(project, files, run, options.stamp)));
        };
        if (!options.format && !options.failOn) return reportFile();
        const project::RootedPaths paths = RootedPathsOf(project, files, options);
        std::vector<analysis::Finding> findings = FindingsOfRun(project, files, run, paths);
        // Has to come before findings and baseline are moved away below. The gate is tested
        // whether or not a format was given.
        if (options.failOn)
            gateReached = analysis::AnyNewFindingAtLeast(
                findings, baseline, *options.failOn == "note" ? analysis::FindingSeverity::Note : analysis::FindingSeverity::Warning);
        // With --fail-on alone the findings serve just the gate, and the output is the report's
        // own bytes.
        if (!options.format) return reportFile();
        analysis::FindingsRun described = FindingsRunOf(project, files, options, paths);
        described.baseline = std::move(baseline);
        // Everything is captured by value because the writer runs after the planner has returned.
        // The format name is dereferenced unchecked and relies on ParseCounselOptions having
        // limited it to json, csv or sarif.
        return [findings = std::move(findings), described = std::move(described),
                format = *analysis::FindingsFormatNamed(*options.format)](ByteSink& sink) {
            analysis::WriteFindingsDocument(findings, format, described, sink);
        };
    };
    const int code = WritePlannedReportOf(session, options, out, err, plan);
    // The gate turns just a 0 into 1; a code from loading or writing is kept. The report has been
    // written by then, so a reached gate does not withhold it.
    return code == 0 && gateReached ? 1 : code;
}

// The data formats come from the symbol index; the ".XRF" text from its own search.
int RunLinker(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err) {
    const auto plan = [&](const project::Project& project, const host::FileSystem& files) -> ReportPlan {
        // The index is a temporary that ends with this statement, so the document cannot lean on
        // it later. A --root that names no procedure comes back as a Failure, which stops the run
        // before output.
        if (options.format)
            return xref::LinkerDocument(project, index::IndexProject(project, files),
                                        RootedPathsOf(project, files, options), *xref::LinkerFormatNamed(*options.format),
                                        options.graph);
        // The search waits until the sink is there and writes into it directly. Of the stamp it
        // uses the date alone.
        return [&](ByteSink& sink) {
            xref::LinkerProgress silent;
            xref::WriteCrossReferenceOf(project, files, options.stamp.date, silent, sink);
        };
    };
    return WritePlannedReportOf(session, options, out, err, plan);
}

}  // namespace quillbox::cli
