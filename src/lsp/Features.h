#pragma once

#include "lsp/ProtocolPositions.h"
#include "lsp/Workspace.h"

#include <string_view>

// The answers to the protocol's requests: thin calls into the index, each over one served
// file. A place past the end of a line or file gives an empty answer.
namespace quillbox::lsp {

// The symbol at the protocol's position of a file, kNoSymbol when there is none.
index::SymbolId SymbolAtPosition(const FileAt& at, const Json& position, PositionEncoding units);

// {uri, range} of a symbol's name where it is declared.
Json DeclarationLocation(const ServedProject& project, index::SymbolId symbol, PositionEncoding units);

Json Definition(const FileAt& at, const Json& position, PositionEncoding units);
Json References(const FileAt& at, const Json& position, bool withDeclaration, PositionEncoding units);
Json DocumentHighlight(const FileAt& at, const Json& position, PositionEncoding units);
Json Hover(const FileAt& at, const Json& position, PositionEncoding units);

// The call hierarchy: the procedure at a position, and the calls into and out of an item
// that names its project, file and symbol in its data.
Json PrepareCallHierarchy(const FileAt& at, const Json& position, PositionEncoding units, std::size_t projectNumber);
Json IncomingCalls(ServedProject& project, std::size_t projectNumber, index::SymbolId symbol, PositionEncoding units);
Json OutgoingCalls(ServedProject& project, std::size_t projectNumber, index::SymbolId symbol, PositionEncoding units);

// Every symbol of the file, each procedure, type and enum with its members as children.
Json DocumentSymbols(const FileAt& at, PositionEncoding units);
// The symbols of every project whose name holds the query ignoring case: the exact names
// first, then those starting with it, then the others, each group by name.
Json WorkspaceSymbols(Workspace& workspace, std::string_view query, PositionEncoding units);

// The tokens' types, in the legend's order.
const std::vector<std::string_view>& SemanticTokenTypes();
Json SemanticTokens(const FileAt& at, PositionEncoding units);
Json FoldingRanges(const FileAt& at);

}  // namespace quillbox::lsp
