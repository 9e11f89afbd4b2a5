/*
 * Checks the operands of the language server command and connects the server registered as "lsp"
 * to standard input and output. The server is looked up by name at run time, so this code also
 * works in a program that holds none.
 */
#include "cli/RunLsp.h"

#include "base/StreamServers.h"
#include "base/Text.h"
#include "cli/CommandLine.h"
#include "cli/DesktopEncoding.h"

#include <iostream>

namespace quillbox::cli {

std::variant<LspOptions, std::string> ParseLspOptions(const std::vector<std::string>& operands) {
    static constexpr KnownOption kOptions[] = {{"--encoding", true}, {"--stdio", false}};
    auto scanned = ScanArguments(operands, kOptions);
    if (const std::string* why = std::get_if<std::string>(&scanned)) return *why;
    if (!std::get<ScannedArguments>(scanned).operands.empty())
        return std::string("lsp takes no PATH: it serves its workspace folders");
    LspOptions options;
    options.encoding = DesktopEncoding();
    for (const auto& [name, value] : std::get<ScannedArguments>(scanned).options) {
        if (name == "--stdio") continue;  // what clients pass by habit: standard input and output are all it speaks
        // A blank name gets its own message, before UnknownEncoding is asked. When the option is
        // repeated, the last value stays.
        if (text::TrimBlanks(value).empty()) return name + " needs a value";
        if (const std::optional<std::string> unknown = UnknownEncoding(value)) return *unknown;
        options.encoding = value;
    }
    return options;
}

int RunLsp(const LspOptions& options) {
    // The result tests false when no server goes by that name, so it must be checked before the
    // call.
    const base::StreamServer serve = base::StreamServerNamed("lsp");
    if (!serve) {
        std::cerr << "quillbox-cli: lsp: this program was built without the language server\n";
        return 1;
    }
    return serve(options.encoding, std::cin, std::cout);
}

}  // namespace quillbox::cli
