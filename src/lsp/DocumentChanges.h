#pragma once

#include "lsp/ProtocolPositions.h"

#include <string>

namespace quillbox::lsp {

// Applies one of didChange's contentChanges to the document's UTF-8 text: the whole text,
// or the text of a range (positions in the client's units; one past the end of a line or
// of the text is taken as that end). False when the change is no change of either form.
bool ApplyChange(std::string& text, const Json& change, PositionEncoding units);

}  // namespace quillbox::lsp
