#include "cli/Commands.h"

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
    "  --help         show this text\n"
    "\n"
    "Exit status: 0 done, 1 an input could not be read, 2 wrong usage.\n";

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
    return UsageError("unknown command '" + command + "'");
}
