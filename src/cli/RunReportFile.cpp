#include "cli/RunReportFile.h"

#include "analysis/CounselReport.h"
#include "analysis/CounselRun.h"
#include "analysis/FindingsFormats.h"
#include "base/Text.h"
#include "cli/BatchSession.h"
#include "cli/FinishOutput.h"
#include "host/local/SafeFile.h"
#include "index/SymbolIndex.h"
#include "reports/ReportFile.h"
#include "xref/CrossReference.h"
#include "xref/UseSites.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <ostream>

namespace quillbox::cli {

namespace {

// Writes each piece to a stream.
class StreamSink final : public ByteSink {
public:
    explicit StreamSink(std::ostream& out) : out_(out) {}
    void write(std::string_view bytes) override { out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); }

private:
    std::ostream& out_;
};

}  // namespace

int WriteReportOf(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err,
                  const ReportMaker& makeReport) {
    session.open(options.path);
    if (session.pathUnreadable()) return session.reportFailures(err);
    const int loaded = session.reportFailures(err);
    host::LocalFileSystem files;
    const auto writeReport = [&](ByteSink& sink) { makeReport(session.project(), files, sink); };
    if (!options.output || *options.output == kStandardOutput) {
        StreamSink sink(out);
        writeReport(sink);
        return FinishOutput(out, err, loaded);
    }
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
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : "|") + word;
    return joined;
}

}  // namespace

std::variant<reports::ReportStamp, std::string> DefaultStamp() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr || *epoch == '\0') return reports::CurrentStamp();
    const std::string_view digits(epoch);
    long long seconds = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    if (error != std::errc() || end != digits.data() + digits.size() || seconds < 0)
        return "SOURCE_DATE_EPOCH is not a count of seconds: '" + std::string(digits) + "'";
    return reports::StampAt(static_cast<std::time_t>(seconds), /*universal=*/true);
}

std::variant<ReportOptions, std::string> ReportOptionsOf(const ScannedArguments& scanned,
                                                         const std::vector<std::string>& formats) {
    ReportOptions options;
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
            options.output = value;
        }
    }
    if (scanned.operands.empty()) return "a PATH is needed";
    if (scanned.operands.size() > 1) return "only one PATH may be given";
    if (text::TrimBlanks(scanned.operands.front()).empty()) return "a PATH is empty";
    options.path = scanned.operands.front();
    return options;
}

std::variant<ReportOptions, std::string> ParseReportOptions(const std::vector<std::string>& operands, bool withTime,
                                                            const std::vector<std::string>& formats) {
    std::vector<KnownOption> known = {{"--date", true}, {"-o", true}};
    if (withTime) known.push_back({"--time", true});
    if (!formats.empty()) known.push_back({"--format", true});
    auto scanned = ScanArguments(operands, known);
    if (const std::string* why = std::get_if<std::string>(&scanned)) return *why;
    return ReportOptionsOf(std::get<ScannedArguments>(scanned), formats);
}

int RunCounsel(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err) {
    return WriteReportOf(session, options, out, err,
                         [&](const project::Project& project, const host::FileSystem& files, ByteSink& sink) {
                             analysis::CounselProgress silent;
                             const analysis::CounselResult run = analysis::RunCounsel(project, files, options.stamp, silent);
                             if (!options.format) {
                                 sink.write(analysis::CounselFileBytes(run.report));
                                 return;
                             }
                             const index::SymbolIndex index = index::IndexProject(project, files);
                             sink.write(analysis::FindingsDocument(analysis::CounselFindings(project, run, index),
                                                                   *analysis::FindingsFormatNamed(*options.format)));
                         });
}

int RunLinker(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err) {
    return WriteReportOf(session, options, out, err, [&](const project::Project& project, const host::FileSystem&, ByteSink& sink) {
        xref::LinkerProgress silent;
        if (options.format)
            xref::WriteLinkerDocument(project, *xref::LinkerFormatNamed(*options.format), silent, sink);
        else
            xref::WriteCrossReference(project, options.stamp.date, silent, sink);
    });
}

}  // namespace quillbox::cli
