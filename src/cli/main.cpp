#include "base/Text.h"
#include "cli/BatchSession.h"
#include "cli/FinishOutput.h"
#include "cli/RunCheck.h"
#include "cli/RunDump.h"
#include "cli/RunStats.h"
#include "cli/RunReportFile.h"
#include "cli/RunReportPrint.h"
#include "cli/PdfOutput.h"
#include "cli/RunFrx.h"
#include "cli/RunListing.h"
#include "cli/RunSite.h"
#include "base/NameAndVersion.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: quillbox-cli COMMAND ARGUMENTS\n"
    "\n"
    "Commands:\n"
    "  dump PATH...   open each project (.VBP, .MAK) or source file (.FRM, .BAS, .CLS)\n"
    "                 in turn and print the project model as one JSON document\n"
    "                 (its strings hold the files' bytes, one code point each, U+0000\n"
    "                 to U+00FF: encode a string as Latin-1 to get the bytes back,\n"
    "                 then decode them as the file's encoding)\n"
    "  stats PATH     open PATH and print the project information, one\n"
    "                 \"Caption: value\" line each\n"
    "  counsel PATH [--date MM-DD-YYYY] [--time HH:MM] [--format json|csv|sarif] [-o FILE]\n"
    "                 open PATH and write the CodeCounsel report (the bytes of\n"
    "                 its .OPT file), or its findings as data, to FILE or\n"
    "                 standard output\n"
    "  linker PATH [--date MM-DD-YYYY] [--format json|csv|dot] [-o FILE]\n"
    "                 open PATH and write the CodeLinker cross reference (the\n"
    "                 bytes of its .XRF file), its use sites as data or its call\n"
    "                 graph, to FILE or standard output\n"
    "                 (counsel, linker and report: date and time default to now)\n"
    "  report counsel|linker PATH [--date MM-DD-YYYY] [--time HH:MM]\n"
    "         (-o FILE.pdf | --layout)\n"
    "                 open PATH, make that report and print it as the Print menu\n"
    "                 would: into the PDF file, or with --layout one line per\n"
    "                 drawing call of a surface with fixed metrics to standard output\n"
    "  frx list FILE  list the icons and graphics of an .FRX file and its pictures'\n"
    "                 kinds, sizes and SHA-1 digests as one JSON document\n"
    "  frx textconv FILE\n"
    "                 one line per record of an .FRX file (offset, kind, size, SHA-1,\n"
    "                 decoded text), for git's diff of FRX files\n"
    "  frx extract FILE POSITION [-o OUT]\n"
    "                 write the bytes of the picture at POSITION unchanged to OUT or\n"
    "                 standard output\n"
    "  frx replace-icon FILE POSITION ICON\n"
    "                 replace the 766-byte icon at POSITION with the 766-byte icon file\n"
    "                 ICON (a backup FILE.bak is kept before the first change)\n"
    "  check PATH... [--format text|json]\n"
    "                 check each project (a folder: every project in it) for what\n"
    "                 stops VB loading it from a git checkout: LF line ends, names found\n"
    "                 only ignoring case, missing files, FRX offsets and records past\n"
    "                 the end, unused Object= lines, binary sources; exit 1 when any\n"
    "  check --fix-gitattributes DIR\n"
    "                 write or extend DIR/.gitattributes so that git keeps VB sources\n"
    "                 CR LF and FRX files binary, diffed through frx textconv\n"
    "  listing PATH... (-o FILE.pdf | --layout) [--header-id TEXT] [--footer-id TEXT]\n"
    "          [--remarks-italic] [--index] [--project-info] [--selected-only NAME,NAME...]\n"
    "          [--proc-bold] [--proc-large] [--proc-new-page]\n"
    "                 open each PATH in turn and print the source listing to a PDF,\n"
    "                 or write its page layout (one line per drawing call)\n"
    "  site PATH... -o DIR [--encoding NAME]\n"
    "                 open each PATH in turn and write the project as a browsable\n"
    "                 HTML site into DIR (missing, empty or a site written before);\n"
    "                 code that is not UTF-8 is read as NAME (Windows-1252)\n"
    "  --version      show the program's name and version\n"
    "  --help         show this text\n"
    "\n"
    "Every load that failed is named on standard error. Exit status: 0 done (also\n"
    "when files a project names are missing), 1 a PATH or a source could not be\n"
    "read or the output not written, 2 wrong usage.\n";

// The one session of the process. It is never freed: freeing a large project row by row
// takes longer than loading it, and the system takes the memory back at exit at once.
quillbox::cli::BatchSession& Session() {
    static auto* const session = new quillbox::cli::BatchSession;
    return *session;
}

bool IsBlank(const std::string& path) { return quillbox::text::TrimBlanks(path).empty(); }

int UsageError(const std::string& why) {
    std::cerr << "quillbox-cli: " << why << "\n\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return UsageError("no command given");
    const std::string& command = args.front();
    const std::vector<std::string> operands(args.begin() + 1, args.end());
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kUsage;
        return quillbox::cli::FinishOutput(std::cout, std::cerr, 0);
    }
    if (command == "--version") {
        std::cout << quillbox::NameAndVersion() << '\n';
        return quillbox::cli::FinishOutput(std::cout, std::cerr, 0);
    }
    if (command == "dump") {
        if (operands.empty()) return UsageError("dump needs at least one PATH");
        if (std::any_of(operands.begin(), operands.end(), IsBlank)) return UsageError("a PATH is empty");
        return quillbox::cli::RunDump(Session(), operands, std::cout, std::cerr);
    }
    if (command == "stats") {
        if (operands.size() != 1) return UsageError("stats needs exactly one PATH");
        if (IsBlank(operands.front())) return UsageError("a PATH is empty");
        return quillbox::cli::RunStats(Session(), operands.front(), std::cout, std::cerr);
    }
    if (command == "counsel" || command == "linker") {
        const bool counsel = command == "counsel";
        const std::vector<std::string> formats =
            counsel ? std::vector<std::string>{"json", "csv", "sarif"} : std::vector<std::string>{"json", "csv", "dot"};
        auto parsed = quillbox::cli::ParseReportOptions(operands, /*withTime=*/counsel, formats);
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError(command + ": " + *why);
        const auto& options = std::get<quillbox::cli::ReportOptions>(parsed);
        return counsel ? quillbox::cli::RunCounsel(Session(), options, std::cout, std::cerr)
                       : quillbox::cli::RunLinker(Session(), options, std::cout, std::cerr);
    }
    if (command == "listing") {
        auto parsed = quillbox::cli::ParseListingOptions(operands);
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError("listing: " + *why);
        return quillbox::cli::RunListing(std::get<quillbox::cli::ListingCommandOptions>(parsed),
                                         quillbox::cli::PdfOutput(), std::cout, std::cerr);
    }
    if (command == "site") {
        auto parsed = quillbox::cli::ParseSiteOptions(operands);
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError("site: " + *why);
        return quillbox::cli::RunSite(Session(), std::get<quillbox::cli::SiteCommandOptions>(parsed), std::cerr);
    }
    if (command == "report") {
        auto parsed = quillbox::cli::ParseReportPrintOptions(operands);
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError("report: " + *why);
        return quillbox::cli::RunReportPrint(std::get<quillbox::cli::ReportPrintOptions>(parsed),
                                             quillbox::cli::PdfOutput(), std::cout, std::cerr);
    }
    if (command == "check") {
        auto parsed = quillbox::cli::ParseCheckRequest(operands);
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError("check: " + *why);
        return quillbox::cli::RunCheck(std::get<quillbox::cli::CheckRequest>(parsed), std::cout, std::cerr);
    }
    if (command == "frx") {
        auto parsed = quillbox::cli::ParseFrxRequest(operands);
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError(*why);
        return quillbox::cli::RunFrx(std::get<quillbox::cli::FrxRequest>(parsed), std::cout, std::cerr);
    }
    return UsageError("unknown command '" + command + "'");
}
