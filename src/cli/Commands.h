#pragma once

#include "reports/ReportStamp.h"

#include "base/Failure.h"
#include "host/PrintSurface.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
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

// The operands of report: counsel|linker PATH [--date MM-DD-YYYY] [--time HH:MM]
// (-o FILE.pdf | --layout); the cross reference has no time, so linker ignores --time.
struct ReportPrintOptions {
    bool counsel = true;
    ReportOptions report;  // report.output is the PDF file, absent with --layout
};
std::variant<ReportPrintOptions, std::string> ParseReportPrintOptions(const std::vector<std::string>& operands);

// A PDF file being printed.
class PdfDocument {
public:
    virtual ~PdfDocument() = default;
    virtual host::PrintSurface& surface() = 0;
    // After the document ended: why the file did not come out whole, if it did not.
    virtual std::optional<Failure> failure() const = 0;
};
// The document for a path, or why it cannot start.
using PdfOpener = std::function<std::variant<std::unique_ptr<PdfDocument>, Failure>(const std::string& path)>;
// The PDF output of this build (Qt's, loaded by the first PDF asked for).
PdfOpener PdfOutput();
// Qt's PDF output itself, for a program that links Qt anyway; the PDF module's entry.
PdfOpener QtPdfOutput();

// Runs print on the recording surface, its trace going to out, when pdfPath is absent;
// otherwise on the PDF document that openPdf starts for pdfPath, unless pdfPath names
// one of the inputs. The exit code: 0, or 1 when out could not be written, or with the
// reason on err when the PDF could not.
int PrintLayoutOrPdf(const std::optional<std::string>& pdfPath, const std::vector<std::string>& inputs,
                     const PdfOpener& openPdf, const std::function<void(host::PrintSurface&)>& print,
                     std::ostream& out, std::ostream& err);

// Makes the report as counsel or linker does and prints it as "CodeCounsel file" or
// "CodeLinker file" would with that one report screen open: into the PDF file, or
// with --layout the recording surface's trace to out.
int RunReportPrint(const ReportPrintOptions& options, const PdfOpener& openPdf, std::ostream& out,
                   std::ostream& err);

// frx list FILE | frx extract FILE POSITION [-o OUT] | frx replace-icon FILE POSITION ICON.
struct FrxRequest {
    enum class Action { List, Extract, ReplaceIcon } action = Action::List;
    std::string path;
    std::uint64_t position = 0;          // an item's 1-based position, for extract and replace-icon
    std::string iconPath;                // replace-icon
    std::optional<std::string> output;   // extract: standard output when absent
};

// The request, or the reason the operands are wrong.
std::variant<FrxRequest, std::string> ParseFrxRequest(const std::vector<std::string>& operands);

// list prints the listing as one JSON document; extract writes the picture's bytes
// unchanged; replace-icon replaces as the Eye:FRX window does. 1 with the reason on err
// when the file cannot be read, no picture is listed at the position, the picture is
// invalid, or the replacement is refused or fails.
int RunFrx(const FrxRequest& request, std::ostream& out, std::ostream& err);

}  // namespace quillbox::cli
