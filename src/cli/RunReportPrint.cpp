/*
 * Parses the operands of the report command and then makes one of two reports and prints it. The
 * parser stops at the first thing wrong and returns its text in place of the options. The run
 * loads the path into a session of its own, wraps the making of the chosen report in one callback
 * that writes to a sink and the printing of it in another that takes a surface, and hands the
 * second to PrintLayoutOrPdf. Nothing is made or printed until that callback is called.
 */
#include "cli/RunReportPrint.h"

#include "analysis/CounselRun.h"
#include "analysis/CounselTexts.h"
#include "cli/BatchSession.h"
#include "cli/DesktopEncoding.h"
#include "cli/PaperChoice.h"
#include "cli/PrintLayoutOrPdf.h"
#include "host/EventPump.h"
#include "reports/ReportPrinter.h"
#include "analysis/GroupCounselReport.h"
#include "xref/GroupCrossReference.h"
#include "xref/LinkerTexts.h"

#include <algorithm>
#include <ostream>

namespace quillbox::cli {

std::variant<ReportPrintOptions, std::string> ParseReportPrintOptions(const std::vector<std::string>& operands) {
    static constexpr KnownOption kOptions[] = {{"--date", true}, {"--time", true}, {"-o", true}, {"--layout", false}, {"--paper", true}, {"--encoding", true}};
    auto scanned = ScanArguments(operands, kOptions);
    if (const std::string* why = std::get_if<std::string>(&scanned)) return *why;
    ScannedArguments& arguments = std::get<ScannedArguments>(scanned);
    if (arguments.operands.empty() || (arguments.operands.front() != "counsel" && arguments.operands.front() != "linker"))
        return std::string("the first operand is counsel or linker");
    ReportPrintOptions options;
    options.counsel = arguments.operands.front() == "counsel";
    // The report's name is taken off first, so that ReportOptionsOf gets the operands that follow
    // it.
    arguments.operands.erase(arguments.operands.begin());
    auto parsed = ReportOptionsOf(arguments);
    if (const std::string* why = std::get_if<std::string>(&parsed)) return *why;
    options.report = std::get<ReportOptions>(parsed);
    const auto paper = PaperOption(arguments);
    if (const std::string* why = std::get_if<std::string>(&paper)) return *why;
    options.paper = std::get<Paper>(paper);
    options.encoding = DesktopEncoding();
    // Each --encoding is checked, and the last one given replaces the default set above.
    for (const auto& [name, value] : arguments.options) {
        if (name != "--encoding") continue;
        if (const std::optional<std::string> unknown = UnknownEncoding(value)) return *unknown;
        options.encoding = value;
    }
    const bool withLayout = std::any_of(arguments.options.begin(), arguments.options.end(),
                                        [](const auto& option) { return option.first == "--layout"; });
    // The two flags are equal when both forms are given and when neither is, so this one test
    // refuses both cases.
    if (withLayout == options.report.output.has_value()) return std::string("give either -o FILE.pdf or --layout");
    return options;
}

int RunReportPrint(const ReportPrintOptions& options, const PdfOpener& openPdf, std::ostream& out,
                   std::ostream& err) {
    BatchSession session;
    session.open(options.report.path);
    const int loaded = session.reportFailures(err);
    // Without its path there is nothing to print. Other load failures leave loaded to be weighed
    // at the end.
    if (session.pathUnreadable()) return loaded;
    const project::Project& project = session.project();
    // The cross reference is printed as it is made: it grows with the square of same-named procedures.
    const reports::ReportSource report = [&](ByteSink& sink) {
        if (options.counsel) {
            analysis::CounselProgress silent;
            const analysis::CounselResult run = analysis::RunCounsel(project, session.files(), options.report.stamp, silent);
            sink.write(analysis::CounselReportOf(project, session.files(), run, options.report.stamp));
        } else {
            xref::LinkerProgress silent;
            xref::WriteCrossReferenceOf(project, session.files(), options.report.stamp.date, silent, sink);
        }
    };
    const reports::ReportPrintKind& kind = options.counsel ? analysis::counsel::kPrintKind : xref::linker::kPrintKind;
    reports::PrintState state;
    host::EventPump idle;  // no window to repaint, no one to cancel
    // Everything is captured by reference, so print may run only while this function does.
    const auto print = [&](host::PrintSurface& surface) {
        reports::PrintReportsFrom(kind, project.info.title, {report}, state, [&] { return &surface; }, idle);
    };
    const PdfSettings pdf{std::string(kind.headerLead) + project.info.title, options.paper, options.encoding};
    // The worse outcome wins: loaded 1 and a printing that returns 0 give 1.
    return std::max(loaded, PrintLayoutOrPdf(options.report.output, pdf, session.inputPaths(), openPdf, print, out, err));
}

}  // namespace quillbox::cli
