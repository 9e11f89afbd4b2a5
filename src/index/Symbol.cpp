/*
 * Turns a symbol's kind into the fixed lower-case word printed for it.
 */
#include "index/Symbol.h"

namespace quillbox::index {

std::string_view KindWord(SymbolKind kind) {
    switch (kind) {
        case SymbolKind::Module: return "module";
        case SymbolKind::Sub: return "sub";
        case SymbolKind::Function: return "function";
        case SymbolKind::Property: return "property";
        case SymbolKind::Declare: return "declare";
        case SymbolKind::Event: return "event";
        case SymbolKind::Variable: return "variable";
        // Constants and enum members share one word, so the word alone cannot tell them apart.
        case SymbolKind::Constant:
        case SymbolKind::EnumMember: return "constant";
        case SymbolKind::Parameter: return "parameter";
        case SymbolKind::Type: return "type";
        case SymbolKind::TypeMember: return "member";
        case SymbolKind::Enum: return "enum";
        case SymbolKind::Control: return "control";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can still
    // warn of an unhandled kind.
    return "";
}

}  // namespace quillbox::index
