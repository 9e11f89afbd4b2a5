#include "compose/CodeLinks.h"

#include "index/SymbolIndex.h"

#include <algorithm>
#include <utility>

namespace quillbox::compose {

namespace {

site::LinkTarget TargetOf(index::SymbolKind kind) {
    if (kind == index::SymbolKind::Module) return site::LinkTarget::Source;
    return index::IsProcedure(kind) ? site::LinkTarget::Procedure : site::LinkTarget::Line;
}

// A module leads to its page, whatever line its name stands on.
site::CodeLink LinkOf(const index::Reference& reference, const index::Symbol& target) {
    const site::LinkTarget kind = TargetOf(target.kind);
    const std::uint32_t declaredLine = kind == site::LinkTarget::Source ? 0 : target.at.line;
    return {reference.at.line, reference.at.column, reference.length, kind, {reference.target.file, declaredLine}};
}

// A call, or a use of a property, which leads to each of its accessors: the index does not
// tell a read from a write. A handler's or implementation's header calls nothing.
void AddProcedureUses(std::uint32_t file, const index::Reference& reference, const index::Symbol& target,
                      std::vector<site::ProcedureUse>& uses) {
    if (reference.container == 0 || reference.role != index::ReferenceRole::Use || !index::IsProcedure(target.kind))
        return;
    for (const index::ProcedureBody& body : target.bodies)
        uses.push_back({{file, reference.at.line}, {reference.target.file, body.header.line}});
}

}  // namespace

CodeLinks CodeLinksOf(const index::SymbolIndex& index) {
    CodeLinks found;
    found.links.resize(index.files().size());
    for (std::uint32_t file = 0; file < index.files().size(); ++file) {
        for (const index::Reference& reference : index.files()[file].references) {
            if (!reference.target.valid()) continue;
            const index::Symbol& target = index.symbol(reference.target);
            found.links[file].push_back(LinkOf(reference, target));
            AddProcedureUses(file, reference, target, found.procedureUses);
        }
        // An event procedure's header links come before its other names: the site reads them
        // in line and column order.
        std::stable_sort(found.links[file].begin(), found.links[file].end(), [](const auto& a, const auto& b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
    }
    return found;
}

}  // namespace quillbox::compose
