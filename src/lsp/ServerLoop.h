#pragma once

#include "lsp/LanguageServer.h"

#include <iosfwd>

namespace quillbox::lsp {

// Whether the message is the request that a $/cancelRequest names.
bool IsCancelledBy(const Json& message, const Json& cancel);

// Serves the protocol on the streams until the client sends exit or the input closes:
// one thread reads and frames the messages, one answers them in turn, and one makes the
// diagnostics of the projects whose files changed, so that no answer waits for them.
// The exit code: 0 after shutdown and exit, 1 otherwise.
int ServeLanguage(std::istream& in, std::ostream& out, ServerOptions options);

}  // namespace quillbox::lsp
