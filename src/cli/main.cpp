/*
 * Starts the command line program: it routes standard error through a prefixing buffer, answers
 * the help and version requests, and hands any other known command to its parser and its run
 * function. One table of usage entries is the source of the help texts, of the test for a known
 * command and of the suggestions for a misspelt one. Each command follows the same path: its
 * parser gives options or a reason, a reason becomes a usage error with status 2, and options go
 * to the run function, whose result is the exit status. Some commands share one session, made when
 * first asked for.
 */
#include "cli/BatchSession.h"
#include "cli/CommandLine.h"
#include "cli/FinishOutput.h"
#include "cli/NearestWord.h"
#include "cli/PrefixedLines.h"
#include "cli/RunCheck.h"
#include "cli/RunDump.h"
#include "cli/RunStats.h"
#include "cli/RunMetrics.h"
#include "cli/RunReportFile.h"
#include "cli/RunReportPrint.h"
#include "cli/PdfOutput.h"
#include "cli/RunFrx.h"
#include "cli/RunListing.h"
#include "cli/RunLsp.h"
#include "cli/RunSite.h"
#include "base/NameAndVersion.h"

#include <algorithm>
#include <iterator>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// A command's synopsis (its later lines indented under the first's words) and what it
// does, as the usage text shows them.
struct CommandUsage {
    // The word typed for the command. Entries may share it, one for each form of the command, as
    // frx and check do.
    std::string_view command;
    // Begins with the command's word. Later lines carry their own spaces to stand under the first
    // argument, and both usage texts add the same width before every line to keep them there.
    std::string_view synopsis;
    // Like the synopsis, this must end in a newline, because Indented cuts the text at newlines.
    std::string_view description;
};

// The order here is the order of the usage text, and forms of one command are shown in it too. A
// command added here also needs a branch in RunCommand, where a word without one is taken for frx.
constexpr CommandUsage kCommands[] = {
    {"dump",
        "dump PATH... [--encoding NAME]\n",
        "open each project (.VBP, .MAK) or source file (.FRM, .BAS, .CLS)\n"
        "in turn and print the project model as one JSON document\n"
        "(its strings hold the files' bytes, one code point each, U+0000\n"
        "to U+00FF: encode a string as Latin-1 to get the bytes back,\n"
        "then decode them as the file's encoding; with --encoding they\n"
        "are the texts, valid UTF-8 as it is, else read as NAME; the\n"
        "desktop program's Encoding setting is not used)\n"},
    {"stats",
        "stats PATH\n",
        "open PATH and print the project information, one\n"
        "\"Caption: value\" line each\n"},
    {"counsel",
        "counsel PATH [--date MM-DD-YYYY] [--time HH:MM] [--format json|csv|sarif] [-o FILE]\n"
        "        [--source-root DIR] [--fail-on warning|note|none] [--baseline FILE.sarif]\n",
        "open PATH and write the CodeCounsel report (the bytes of\n"
        "its .OPT file), or its findings as data, to FILE or\n"
        "standard output; with --fail-on exit 1 when a finding at\n"
        "that SARIF level or above is found (a removable local is a\n"
        "note); with --baseline only the findings whose fingerprints\n"
        "that earlier SARIF run lacks (SARIF: all, with baselineState\n"
        "new, unchanged or absent)\n"},
    {"linker",
        "linker PATH [--date MM-DD-YYYY] [--format json|csv|dot] [-o FILE]\n"
        "       [--root NAME]... [--depth N] [--source-root DIR]\n",
        "open PATH and write the CodeLinker cross reference (the\n"
        "bytes of its .XRF file), every resolved use of a module-level\n"
        "name as data (json, csv) or the call graph (dot), to FILE or\n"
        "standard output; the graph shows the procedures within N\n"
        "calls (2 unless given) of each --root (NAME or MODULE.NAME,\n"
        "any case), without --root of the start-up object and every\n"
        "event handler\n"
        "(counsel, linker and report: date and time default to now, or\n"
        "to the moment SOURCE_DATE_EPOCH names, in UTC)\n"},
    {"metrics",
        "metrics PATH [--format json|csv] [-o FILE] [--source-root DIR]\n",
        "open PATH and write one row per procedure (lines, code and\n"
        "comment lines, decisions, complexity, nesting, fan-in and\n"
        "fan-out) and the project's summary, JSON unless csv\n"
        "(counsel, linker, metrics and check: the data name each file\n"
        "by its path on disk, relative to DIR, else to the git work\n"
        "tree holding the project, else to the project's folder;\n"
        "SARIF from %SRCROOT%, which originalUriBaseIds gives)\n"},
    {"report",
        "report counsel|linker PATH [--date MM-DD-YYYY] [--time HH:MM]\n"
        "       (-o FILE.pdf | --layout) [--paper a4|letter] [--encoding NAME]\n",
        "open PATH, make that report and print it as the Print menu\n"
        "would: into the PDF file, or with --layout one line per\n"
        "drawing call of a surface with fixed metrics to standard output\n"},
    {"frx",
        "frx list FILE\n",
        "list the icons and graphics of an .FRX file and its pictures'\n"
        "kinds, sizes and SHA-1 digests as one JSON document\n"},
    {"frx",
        "frx textconv FILE\n",
        "one line per record of an .FRX file (offset, kind, size, SHA-1,\n"
        "decoded text), for git's diff of FRX files\n"},
    {"frx",
        "frx extract FILE POSITION [-o OUT]\n",
        "write the bytes of the picture at POSITION unchanged to OUT or\n"
        "standard output\n"},
    {"frx",
        "frx replace-icon FILE POSITION ICON\n",
        "replace the 766-byte icon at POSITION with the 766-byte icon file\n"
        "ICON (a backup FILE.bak is kept before the first change)\n"},
    {"check",
        "check PATH... [--format text|json] [--source-root DIR]\n",
        "check each project (a folder: every project in it) for what\n"
        "stops VB loading it from a git checkout: LF line ends, names found\n"
        "only ignoring case (a note), missing files, FRX offsets and records\n"
        "past the end, unused Object= lines, binary sources, one\n"
        "FILE:LINE: line each; exit 1 when anything but a note is found\n"},
    {"check",
        "check --fix-gitattributes DIR\n",
        "write or extend DIR/.gitattributes so that git keeps VB sources\n"
        "CR LF, FRX files binary, diffed through frx textconv, and binary\n"
        "sources as they are\n"},
    {"listing",
        "listing PATH... (-o FILE.pdf | --layout) [--header-id TEXT] [--footer-id TEXT]\n"
        "        [--remarks-italic] [--index] [--project-info] [--selected-only NAME,NAME...]\n"
        "        [--proc-bold] [--proc-large] [--proc-new-page] [--paper a4|letter]\n"
        "        [--encoding NAME] [--line-numbers] [--mono] [--syntax] [--two-up]\n",
        "open each PATH in turn and print the source listing to a PDF,\n"
        "or write its page layout (one line per drawing call)\n"
        "(report and listing: the paper defaults to /etc/papersize, then\n"
        "the locale's, then letter; code that is not UTF-8 is read as\n"
        "NAME, by default the desktop program's Encoding setting)\n"},
    {"site",
        "site PATH... -o DIR [--encoding NAME]\n",
        "open each PATH in turn and write the project as a browsable\n"
        "HTML site into DIR (missing, empty or a site written before);\n"
        "code that is not UTF-8 is read as NAME (without it: the East\n"
        "Asian code page its bytes read as, with a word on standard error,\n"
        "else the desktop program's Encoding setting, else Windows-1252)\n"},
    {"lsp",
        "lsp [--encoding NAME]\n",
        "serve the Language Server Protocol on standard input and output\n"
        "to the editor that starts it, for the groups (.VBG), projects\n"
        "(.VBP, .MAK) and sources no project names under its workspace\n"
        "folders:\n"
        "symbols, definition, references, hover, calls and diagnostics;\n"
        "code that is not UTF-8 is read as initializationOptions.encoding,\n"
        "else NAME, else the desktop program's Encoding setting; it writes\n"
        "no file and ends with its input\n"},
};

// Added as it stands after the commands, so it carries its own indentation and does not pass
// through Indented.
constexpr std::string_view kUsageEnd =
    "  --version      show the program's name and version\n"
    "  --help, -h     show this text; COMMAND --help (or -h) shows that command's lines\n"
    "\n"
    "Options take their value as \"--date 12-25-2026\" or \"--date=12-25-2026\"; \"--\"\n"
    "ends the options; \"-o -\" is standard output (also for a PDF; not for site's\n"
    "folder). A PATH or FILE \"-\" is standard input: a source read as a module, or\n"
    "an .FRX file for frx list, textconv and extract; a FIFO named is read as well.\n"
    "A PATH may be a project group (.VBG): its projects open as one, start-up first;\n"
    "dump and stats give each project and the whole, and counsel, linker and report\n"
    "a section per project and then the uses across them; site, given several\n"
    "projects or groups, writes one site of them all.\n"
    "Every load that failed is named on standard error. Exit status: 0 done (also\n"
    "when files a project names are missing), 1 a PATH or a source could not be\n"
    "read or the output not written, 2 wrong usage.\n";

// Each line of text after a prefix: the first line's, then the others'.
std::string Indented(std::string_view text, std::string_view first, std::string_view others) {
    std::string lines;
    for (std::size_t start = 0; start < text.size();) {
        // The position just past the newline, so the newline stays with its line. The last line
        // must end in one as well: without it find gives npos, the sum wraps to 0 and the loop
        // starts over. For "ab\ncd\n" the ends are 3 and 6, and 6 is the size, which ends the
        // loop.
        const std::size_t end = text.find('\n', start) + 1;
        // Only the first line starts at 0, so it alone gets the first prefix.
        lines.append(start == 0 ? first : others).append(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

// Deeper than the two spaces before a synopsis, so that the commands stand out at the left.
constexpr std::string_view kDescriptionIndent = "                 ";

// The usage of every command: each synopsis under "Commands:" with what it does below it.
std::string ProgramUsage() {
    std::string usage = "Usage: quillbox-cli COMMAND ARGUMENTS\n\nCommands:\n";
    // A command with several forms comes up once for each entry, every form with its own
    // description below it.
    for (const CommandUsage& entry : kCommands)
        usage += Indented(entry.synopsis, "  ", "  ") + Indented(entry.description, kDescriptionIndent, kDescriptionIndent);
    return usage + std::string(kUsageEnd);
}

// The usage of one command, each of its forms a line that can be typed as it stands.
std::string CommandUsageText(std::string_view command) {
    // Both leads are 20 characters long, so the forms of a command line up under each other, and
    // the spaces in under bring the later lines of a synopsis to the same column.
    constexpr std::string_view kFirst = "Usage: quillbox-cli ", kOther = "   or: quillbox-cli ";
    const std::string under(kFirst.size(), ' ');
    std::string usage;
    for (const CommandUsage& entry : kCommands)
        if (entry.command == command)
            usage += Indented(entry.synopsis, usage.empty() ? kFirst : kOther, under) +
                     Indented(entry.description, kDescriptionIndent, kDescriptionIndent);
    return usage;
}

// Knows only the words of the table. The help and version words are not among them, so main has to
// deal with those before it asks here.
bool IsCommand(std::string_view command) {
    return std::any_of(std::begin(kCommands), std::end(kCommands),
                       [&](const CommandUsage& entry) { return entry.command == command; });
}

// "unknown command 'WORD'", with the command it most likely meant.
std::string UnknownCommand(const std::string& word) {
    // A command with several forms is listed as often as it has entries. The views point into the
    // constant table, so they stay good for the whole run.
    std::vector<std::string_view> commands;
    for (const CommandUsage& entry : kCommands) commands.push_back(entry.command);
    return "unknown command '" + word + "'" + quillbox::cli::DidYouMean(word, commands);
}

// The one session of the process. It is never freed: freeing a large project row by row
// takes longer than loading it, and the system takes the memory back at exit at once.
quillbox::cli::BatchSession& Session() {
    // Made at the first call, so a wrong command line, a help text or a command that does not use
    // it never pays for a session. Later calls give the same one.
    static auto* const session = new quillbox::cli::BatchSession;
    return *session;
}

// A wrong command line: one line of why, and where to read more.
int UsageError(const std::string& why) {
    // Each caller puts the command's name before its reason, as in "stats needs exactly one PATH".
    std::cerr << "quillbox-cli: " << why << std::endl;
    // The pointer is no message of its own: std::clog writes it without the prefix of std::cerr.
    std::clog << "Try 'quillbox-cli --help'." << std::endl;
    // Returned rather than passed to exit, so that a caller can report the error and leave in one
    // return statement.
    return 2;
}

// --source-root says where the data formats' paths start: a report's own bytes have none.
bool RootWithoutData(const quillbox::cli::ReportOptions& options) { return options.sourceRoot && !options.format; }

// Said by both counsel and linker, each with its own name before it.
constexpr std::string_view kRootOnlyForData = "--source-root is only for a --format";

// The paths of stats, which takes no options.
std::variant<std::vector<std::string>, std::string> PathsOf(const std::vector<std::string>& operands) {
    // The list of known options is empty, since stats has none.
    auto scanned = quillbox::cli::ScanArguments(operands, {});
    if (const std::string* why = std::get_if<std::string>(&scanned)) return *why;
    std::vector<std::string> paths = std::get<quillbox::cli::ScannedArguments>(scanned).operands;
    // Only blank paths are refused here. How many paths there may be is for the caller to test.
    if (quillbox::cli::AnyBlank(paths)) return std::string("a PATH is empty");
    return paths;
}

// Expects a command that IsCommand has accepted. In each branch the reason is looked for first,
// because std::get for the options throws when the variant holds the string. The options are
// references into parsed, which therefore has to live until the run function returns.
int RunCommand(const std::string& command, const std::vector<std::string>& operands) {
    using namespace quillbox::cli;
    if (command == "dump") {
        auto parsed = ParseDumpOptions(operands);
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError("dump: " + *why);
        const auto& options = std::get<DumpCommandOptions>(parsed);
        // The parser's success does not mean that a path was given, so the number is tested here,
        // before a session is made.
        if (options.paths.empty()) return UsageError("dump needs at least one PATH");
        return RunDump(Session(), options, std::cout, std::cerr);
    }
    if (command == "stats") {
        auto parsed = PathsOf(operands);
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError("stats: " + *why);
        const auto& paths = std::get<std::vector<std::string>>(parsed);
        if (paths.size() != 1) return UsageError("stats needs exactly one PATH");
        return RunStats(Session(), paths.front(), std::cout, std::cerr);
    }
    if (command == "counsel") {
        auto parsed = ParseCounselOptions(operands);
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError("counsel: " + *why);
        // Tested after the parsing, since the two options may come in either order and only the
        // finished options show whether both were given.
        if (RootWithoutData(std::get<ReportOptions>(parsed))) return UsageError("counsel: " + std::string(kRootOnlyForData));
        // Not const, unlike the options of the other commands, because the command line is still
        // to be filled in.
        ReportOptions& options = std::get<ReportOptions>(parsed);
        // The command is put together again from the fixed program name and the operands, not from
        // argv[0], so the text does not depend on the path the program was started by.
        std::vector<std::string> words = {"quillbox-cli", command};
        words.insert(words.end(), operands.begin(), operands.end());
        options.commandLine = ShellCommandLine(words);
        return RunCounsel(Session(), options, std::cout, std::cerr);
    }
    if (command == "linker") {
        auto parsed = ParseLinkerOptions(operands);
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError("linker: " + *why);
        if (RootWithoutData(std::get<ReportOptions>(parsed))) return UsageError("linker: " + std::string(kRootOnlyForData));
        return RunLinker(Session(), std::get<ReportOptions>(parsed), std::cout, std::cerr);
    }
    if (command == "metrics") {
        // Takes no --time and only these two formats. Its output is data even without --format, so
        // --source-root needs no test against it as in counsel and linker.
        auto parsed = ParseReportOptions(operands, /*withTime=*/false, {"json", "csv"});
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError("metrics: " + *why);
        return RunMetrics(Session(), std::get<ReportOptions>(parsed), std::cout, std::cerr);
    }
    if (command == "listing") {
        auto parsed = ParseListingOptions(operands);
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError("listing: " + *why);
        // Gets no shared session, but a PdfOutput for the file it may have to write.
        return RunListing(std::get<ListingCommandOptions>(parsed), PdfOutput(), std::cout, std::cerr);
    }
    if (command == "site") {
        auto parsed = ParseSiteOptions(operands);
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError("site: " + *why);
        // Gets no standard output, because a site goes into a folder; its messages go to standard
        // error.
        return RunSite(Session(), std::get<SiteCommandOptions>(parsed), MetafileDrawing(), std::cerr);
    }
    if (command == "report") {
        auto parsed = ParseReportPrintOptions(operands);
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError("report: " + *why);
        // Opens a session of its own, so the shared one is not made for it.
        return RunReportPrint(std::get<ReportPrintOptions>(parsed), PdfOutput(), std::cout, std::cerr);
    }
    if (command == "lsp") {
        auto parsed = ParseLspOptions(operands);
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError("lsp: " + *why);
        // RunLsp is not handed the output stream, so the output is finished here, with the
        // server's result as the status to start from.
        return FinishOutput(std::cout, std::cerr, RunLsp(std::get<LspOptions>(parsed)));
    }
    if (command == "check") {
        auto parsed = ParseCheckRequest(operands);
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError("check: " + *why);
        return RunCheck(std::get<CheckRequest>(parsed), std::cout, std::cerr);
    }
    // The one command of the table without a test above is frx, so whatever arrives here is parsed
    // as that. A new command's branch has to stand before this point.
    auto parsed = ParseFrxRequest(operands);
    if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError("frx: " + *why);
    return RunFrx(std::get<FrxRequest>(parsed), std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the first use of the standard streams. From here on they no longer share
    // buffers with C's stdio, so output through printf would not keep its order with std::cout.
    std::ios::sync_with_stdio(false);
    // Never freed: the standard streams are flushed after every static object is gone.
    static auto* const errors = new quillbox::cli::PrefixedLines(*std::cerr.rdbuf(), "quillbox-cli: ");
    // The wrapper was given the stream's former buffer as its target, so it had to be made before
    // this change. From here on every message to std::cerr passes through it, also those of the
    // run functions, which get the stream as their err; std::clog keeps its own buffer.
    std::cerr.rdbuf(errors);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Must come before front, which needs at least one element.
    if (args.empty()) return UsageError("no command given");
    const std::string& command = args.front();
    const std::vector<std::string> operands(args.begin() + 1, args.end());
    // These words are not in the table, so they are tested before IsCommand would refuse them.
    // They count only as the first argument; after a command, AsksForHelp decides.
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << ProgramUsage();
        return quillbox::cli::FinishOutput(std::cout, std::cerr, 0);
    }
    if (command == "--version") {
        std::cout << quillbox::NameAndVersion() << '\n';
        return quillbox::cli::FinishOutput(std::cout, std::cerr, 0);
    }
    // Keeps unknown words from RunCommand, which would read them as frx. A word such as "dmp" ends
    // here with status 2.
    if (!IsCommand(command)) return UsageError(UnknownCommand(command));
    // Asked before any parser sees the operands, so that help can be had without the operands a
    // command needs: "report --help" shows the usage instead of complaining that counsel or linker
    // is not named.
    if (quillbox::cli::AsksForHelp(operands)) {
        std::cout << CommandUsageText(command);
        return quillbox::cli::FinishOutput(std::cout, std::cerr, 0);
    }
    return RunCommand(command, operands);
}
