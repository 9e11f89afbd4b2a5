/*
 * Matches each candidate of the four advice tables with its declaration in the symbol index, so
 * that the site can say what the name is and where it stands. A candidate carries only a name and
 * a procedure row; the row gives the source file and the range of lines in which SymbolOf looks,
 * and WhatIs words the kind of the symbol found there. A candidate without a match still gets an
 * entry, so each list keeps the length and order of its table.
 */
#include "compose/CounselPlaces.h"

#include "base/Text.h"
#include "index/SymbolIndex.h"
#include "project/Project.h"

namespace quillbox::compose {

namespace {

using index::SymbolKind;

// What an item of the advice is, as its mark says it.
std::string WhatIs(const index::Symbol& symbol) {
    switch (symbol.kind) {
        case SymbolKind::Sub:
        case SymbolKind::Function:
        case SymbolKind::Property: return "Procedure";
        case SymbolKind::Declare: return "Declaration";
        case SymbolKind::Constant: return "Constant";
        case SymbolKind::EnumMember: return "Enum member";
        case SymbolKind::Type: return "Type";
        case SymbolKind::Enum: return "Enum";
        case SymbolKind::Event: return "Event";
        case SymbolKind::Variable: return symbol.parent == 0 ? "Variable" : "Local variable";
        case SymbolKind::Module:
        case SymbolKind::Parameter:
        case SymbolKind::TypeMember:
        case SymbolKind::Control: break;
    }
    // A type member or a control ends here, since SymbolOf has already passed over modules and
    // parameters.
    return "Variable";
}

// The symbol a name of CodeCounsel stands for: the one of that name (ignoring case, an
// array's "(" aside) declared on the lines of its row, the first there, a procedure or not
// as CodeCounsel's group is (a local may be named as its procedure).
const index::Symbol* SymbolOf(const index::FileIndex& file, const project::ProcedureRow& row, std::string_view name,
                              bool procedure) {
    if (name.ends_with('(')) name.remove_suffix(1);
    // Both ends count as part of the row. Without this range a name such as i, declared in several
    // procedures, would match the first of them in the file.
    const std::uint32_t first = row.lines.fileLine(0);
    const std::uint32_t last = row.lines.lastFileLine();
    for (const index::Symbol& symbol : file.symbols)
        if (symbol.kind != SymbolKind::Module && symbol.kind != SymbolKind::Parameter && symbol.at.line >= first &&
            symbol.at.line <= last && index::IsProcedure(symbol.kind) == procedure &&
            text::EqualsIgnoringCase(symbol.name, name))
            return &symbol;
    return nullptr;
}

std::vector<site::CounselName> Placed(const project::Project& project, const index::SymbolIndex& index,
                                      const std::vector<analysis::Candidate>& candidates,
                                      bool (*removable)(const analysis::Candidate&), bool procedures) {
    std::vector<site::CounselName> names;
    names.reserve(candidates.size());
    for (const analysis::Candidate& candidate : candidates) {
        site::CounselName name{candidate.name, candidate.row, removable(candidate), {}, {}, 0};
        const project::ProcedureRow& row = project.procedures.row(candidate.row);
        if (row.source < index.files().size()) {
            const index::FileIndex& file = index.files()[row.source];
            if (const index::Symbol* symbol = SymbolOf(file, row, candidate.name, procedures)) {
                name.what = WhatIs(*symbol);
                // A parent of 0 is the module itself, so only a local variable names its
                // procedure; a local constant has a parent too but gets none.
                if (symbol->parent != 0 && symbol->parent < file.symbols.size() && symbol->kind == SymbolKind::Variable)
                    name.procedure = file.symbols[symbol->parent].name;
                name.line = symbol->at.line;
                name.name = symbol->name;  // as declared: CodeCounsel keeps most names in upper case
            }
        }
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace

site::CounselNames PlacedCounselNames(const project::Project& project, const index::SymbolIndex& index,
                                      const analysis::CandidateTables& tables) {
    // The order of the four lists is the order of the fields they fill. Only the first looks for
    // procedures, so a variable named like its Function is not taken for it.
    return {Placed(project, index, tables.procedures, analysis::IsRemovableProcedure, true),
            Placed(project, index, tables.declares, analysis::IsRemovableDeclaration, false),
            Placed(project, index, tables.globals, analysis::IsRemovableDeclaration, false),
            Placed(project, index, tables.variables, analysis::IsRemovableDeclaration, false)};
}

}  // namespace quillbox::compose
