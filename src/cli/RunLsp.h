#pragma once

#include <string>
#include <variant>
#include <vector>

namespace quillbox::cli {

struct LspOptions {
    std::string encoding;  // of code that is not UTF-8, unless the client names one
};

// lsp [--encoding NAME]: the server's options (the code page defaults to the desktop
// program's Encoding setting), or the reason the operands are wrong.
std::variant<LspOptions, std::string> ParseLspOptions(const std::vector<std::string>& operands);

// Serves the language server protocol on standard input and output until exit or the
// input closes.
int RunLsp(const LspOptions& options);

}  // namespace quillbox::cli
