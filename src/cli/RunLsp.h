#pragma once

#include "lsp/LanguageServer.h"

#include <string>
#include <variant>
#include <vector>

namespace quillbox::cli {

// lsp [--encoding NAME]: the server's options (the code page defaults to the desktop
// program's Encoding setting), or the reason the operands are wrong.
std::variant<lsp::ServerOptions, std::string> ParseLspOptions(const std::vector<std::string>& operands);

// Serves the language server protocol on standard input and output until exit or the
// input closes.
int RunLsp(const lsp::ServerOptions& options);

}  // namespace quillbox::cli
