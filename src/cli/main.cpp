#include "cli/Commands.h"
#include "cli/ListingCommand.h"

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
    "  stats PATH     open PATH and print the project information, one\n"
    "                 \"Caption: value\" line each\n"
    "  counsel PATH [--date MM-DD-YYYY] [--time HH:MM] [-o FILE]\n"
    "                 open PATH and write the CodeCounsel report (the bytes of\n"
    "                 its .OPT file) to FILE or standard output\n"
    "  linker PATH [--date MM-DD-YYYY] [-o FILE]\n"
    "                 open PATH and write the CodeLinker cross reference (the\n"
    "                 bytes of its .XRF file) to FILE or standard output\n"
    "                 (date and time default to now)\n"
    "  listing PATH... (-o FILE.pdf | --layout) [--header-id TEXT] [--footer-id TEXT]\n"
    "          [--remarks-italic] [--index] [--project-info] [--selected-only NAME,NAME...]\n"
    "          [--proc-bold] [--proc-large] [--proc-new-page]\n"
    "                 open each PATH in turn and print the source listing to a PDF,\n"
    "                 or write its page layout (one line per drawing call)\n"
    "  --help         show this text\n"
    "\n"
    "Exit status: 0 done, 1 an input could not be read or the output not written,\n"
    "2 wrong usage.\n";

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
        return 0;
    }
    if (command == "dump") {
        if (operands.empty()) return UsageError("dump needs at least one PATH");
        return quillbox::cli::RunDump(operands, std::cout, std::cerr);
    }
    if (command == "stats") {
        if (operands.size() != 1) return UsageError("stats needs exactly one PATH");
        return quillbox::cli::RunStats(operands.front(), std::cout, std::cerr);
    }
    if (command == "counsel" || command == "linker") {
        const bool counsel = command == "counsel";
        auto parsed = quillbox::cli::ParseReportOptions(operands, /*withTime=*/counsel);
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError(command + ": " + *why);
        const auto& options = std::get<quillbox::cli::ReportOptions>(parsed);
        return counsel ? quillbox::cli::RunCounsel(options, std::cout, std::cerr)
                       : quillbox::cli::RunLinker(options, std::cout, std::cerr);
    }
    if (command == "listing") {
        auto parsed = quillbox::cli::ParseListingOptions(operands);
        if (const std::string* why = std::get_if<std::string>(&parsed)) return UsageError("listing: " + *why);
        return quillbox::cli::RunListing(std::get<quillbox::cli::ListingCommandOptions>(parsed), std::cout, std::cerr);
    }
    return UsageError("unknown command '" + command + "'");
}
