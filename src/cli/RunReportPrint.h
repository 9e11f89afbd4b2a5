#pragma once

#include "cli/PdfOutput.h"
#include "cli/RunReportFile.h"

#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

namespace quillbox::cli {

// The operands of report: counsel|linker PATH [--date MM-DD-YYYY] [--time HH:MM]
// (-o FILE.pdf | --layout) [--paper a4|letter] [--encoding NAME]; the cross reference has no time, so linker ignores --time.
struct ReportPrintOptions {
    bool counsel = true;
    ReportOptions report;  // report.output is the PDF file, absent with --layout
    Paper paper = Paper::Letter;  // --paper, else the system's
    std::string encoding;         // --encoding, else the desktop program's
};
std::variant<ReportPrintOptions, std::string> ParseReportPrintOptions(const std::vector<std::string>& operands);

// Makes the report as counsel or linker does and prints it as "CodeCounsel file" or
// "CodeLinker file" would with that one report screen open: into the PDF file, or
// with --layout the recording surface's trace to out.
int RunReportPrint(const ReportPrintOptions& options, const PdfOpener& openPdf, std::ostream& out,
                   std::ostream& err);

}  // namespace quillbox::cli
