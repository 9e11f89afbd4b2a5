/*
 * Answers two requests from the index: the outline of one file as a tree, and a ranked search by
 * name over the served projects. Both leave out parameters and a procedure's locals by the same
 * test, and both turn the index's names, kept in the file's own bytes, into UTF-8 through that
 * file's columns. The outline is built in one pass that hangs a member under its parent's entry,
 * so a parent has to come before its members in the index.
 */
#include "lsp/Features.h"

#include "base/Text.h"
#include "lsp/SymbolKinds.h"

#include <algorithm>

namespace quillbox::lsp {

namespace {

using index::SymbolKind;

// The symbols an outline shows: not parameters, nor a procedure's locals.
bool InOutline(const index::FileIndex& file, const index::Symbol& symbol) {
    if (symbol.kind == SymbolKind::Parameter || symbol.kind == SymbolKind::Module) return false;
    // Parent 0 is the file's own module entry, so such a symbol stands at the top level; a deeper
    // one is shown unless its parent is a procedure.
    return symbol.parent == 0 || !IsProcedure(file.symbols[symbol.parent].kind);
}

// The lines a symbol spans: a procedure's bodies, otherwise its name's line.
Json WholeRange(const SourceText& text, const index::Symbol& symbol, PositionEncoding units) {
    const std::uint32_t first = symbol.bodies.empty() ? symbol.at.line : symbol.bodies.front().firstLine;
    const std::uint32_t last = symbol.bodies.empty() ? symbol.at.line : symbol.bodies.back().lastLine;
    return LinesRangeJson(text, first, last, units);
}

// Indexed by the numeric value of the body's accessor, so the order here must follow that enum.
constexpr std::string_view kAccessorWords[] = {"", "Get", "Let", "Set"};

// One accessor of a property: Property Get, Let or Set, over its own lines.
Json AccessorSymbol(const SourceText& text, const index::Symbol& property, const index::ProcedureBody& body,
                    PositionEncoding units) {
    constexpr int kMethod = 6;
    return {{"name", "Property " + std::string(kAccessorWords[static_cast<std::size_t>(body.accessor)]) + " " +
                         text.columns().utf8(property.name)},
            {"kind", kMethod},
            {"range", LinesRangeJson(text, body.firstLine, body.lastLine, units)},
            {"selectionRange", RangeJson(text, body.header, static_cast<std::uint32_t>(property.name.size()), units)}};
}

Json OutlineSymbol(const SourceText& text, const index::Symbol& symbol, PositionEncoding units) {
    Json entry = {
        {"name", text.columns().utf8(symbol.name)},
        {"kind", ProtocolSymbolKind(symbol.kind)},
        {"range", WholeRange(text, symbol, units)},
        {"selectionRange", RangeJson(text, symbol.at, static_cast<std::uint32_t>(symbol.name.size()), units)}};
    if (!symbol.typeName.empty()) entry["detail"] = text.columns().utf8(symbol.typeName);
    // A property is one symbol in the index however many accessors it has; each body becomes a
    // child with its own range.
    if (symbol.kind == SymbolKind::Property)
        for (const index::ProcedureBody& body : symbol.bodies)
            entry["children"].push_back(AccessorSymbol(text, symbol, body, units));
    return entry;
}

// 0 the same name, 1 a name that starts with the query, 2 one that holds it; 3 neither.
int Rank(std::string_view name, std::string_view query) {
    // The tests run from narrow to wide, as the first that holds decides: for the query "load",
    // Load ranks 0, LoadFile 1 and Reload 2.
    if (text::EqualsIgnoringCase(name, query)) return 0;
    if (text::StartsWithIgnoringCase(name, query)) return 1;
    return text::ContainsIgnoringCase(name, query) ? 2 : 3;
}

constexpr std::size_t kMostWorkspaceSymbols = 1000;

}  // namespace

Json DocumentSymbols(const FileAt& at, PositionEncoding units) {
    const index::FileIndex& file = at.project->index->files()[at.file];
    const SourceText& text = at.project->text(at.file);
    Json symbols = Json::array();
    // An entry stays -1 when its symbol is left out or hangs under another, so a position in the
    // array is never confused with a symbol's index.
    std::vector<std::ptrdiff_t> placed(file.symbols.size(), -1);  // where each top-level symbol stands
    for (std::size_t local = 1; local < file.symbols.size(); ++local) {
        const index::Symbol& symbol = file.symbols[local];
        if (!InOutline(file, symbol)) continue;
        // A symbol whose parent has no top-level entry falls through and is placed at the top
        // level itself, rather than being lost.
        if (symbol.parent != 0 && placed[symbol.parent] >= 0) {
            Json& parent = symbols[placed[symbol.parent]];
            parent["children"].push_back(OutlineSymbol(text, symbol, units));
            // A Type or Enum spans its members and the End line after them.
            const bool endFollows =
                text::StartsWithIgnoringCase(text::TrimBlanks(text.line(symbol.at.line + 1)), "end ");
            const std::uint32_t last = symbol.at.line + (endFollows ? 1 : 0);
            parent["range"]["end"] = LinesRangeJson(text, last, last, units)["end"];
            continue;
        }
        placed[local] = static_cast<std::ptrdiff_t>(symbols.size());
        symbols.push_back(OutlineSymbol(text, symbol, units));
    }
    return symbols;
}

Json WorkspaceSymbols(Workspace& workspace, std::string_view query, PositionEncoding units) {
    struct Found {
        int rank;
        const ServedProject* project;
        index::SymbolId symbol;
    };
    std::vector<Found> found;
    for (const auto& project : workspace.projects()) {
        const auto& files = project->index->files();
        for (std::uint32_t file = 0; file < files.size(); ++file)
            for (std::uint32_t local = 0; local < files[file].symbols.size(); ++local) {
                const index::Symbol& symbol = files[file].symbols[local];
                // The module at index 0 fails the outline test but can be searched for by name, so
                // it is let through here.
                if (local != 0 && !InOutline(files[file], symbol)) continue;
                if (const int rank = Rank(symbol.name, query); rank < 3)
                    found.push_back({rank, project.get(), {file, local}});
            }
    }
    const auto nameOf = [](const Found& entry) -> const std::string& {
        return entry.project->index->symbol(entry.symbol).name;
    };
    // Being stable, the sort leaves equal names in the order of projects and files, so the same
    // query lists them the same way each time.
    std::stable_sort(found.begin(), found.end(), [&](const Found& a, const Found& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        return text::LowerAscii(nameOf(a)) < text::LowerAscii(nameOf(b));
    });
    // Cut only after sorting, so that the best matches survive and no JSON is made for the rest.
    if (found.size() > kMostWorkspaceSymbols) found.resize(kMostWorkspaceSymbols);
    Json symbols = Json::array();
    for (const Found& entry : found) {
        const index::Symbol& symbol = entry.project->index->symbol(entry.symbol);
        const SourceText& text = entry.project->text(entry.symbol.file);
        symbols.push_back(
            {{"name", text.columns().utf8(symbol.name)},
             {"kind", ProtocolSymbolKind(symbol.kind)},
             {"containerName", text.columns().utf8(entry.project->index->files()[entry.symbol.file].module().name)},
             {"location", DeclarationLocation(*entry.project, entry.symbol, units)}});
    }
    return symbols;
}

}  // namespace quillbox::lsp
