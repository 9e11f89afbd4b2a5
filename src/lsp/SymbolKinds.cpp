#include "lsp/SymbolKinds.h"

#include <array>

namespace quillbox::lsp {

int ProtocolSymbolKind(index::SymbolKind kind) {
    // Module, Sub, Function, Property, Declare, Event, Variable, Constant, Parameter, Type,
    // TypeMember, Enum, EnumMember, Control.
    constexpr std::array<int, 14> kKinds = {2, 12, 12, 7, 12, 24, 13, 14, 13, 23, 8, 10, 22, 19};
    return kKinds[static_cast<std::size_t>(kind)];
}

bool IsCallable(index::SymbolKind kind) {
    using index::SymbolKind;
    return kind == SymbolKind::Sub || kind == SymbolKind::Function || kind == SymbolKind::Property ||
           kind == SymbolKind::Declare;
}

}  // namespace quillbox::lsp
