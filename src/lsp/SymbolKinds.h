#pragma once

#include "index/Symbol.h"

namespace quillbox::lsp {

// The protocol's SymbolKind of an index symbol.
int ProtocolSymbolKind(index::SymbolKind kind);

// Whether the symbol holds code that calls: a Sub, Function or Property, or a Declare.
bool IsCallable(index::SymbolKind kind);

}  // namespace quillbox::lsp
