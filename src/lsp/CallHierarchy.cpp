/*
 * Answers the editor's call hierarchy requests from the symbol index. Preparing turns a position
 * into an item whose data holds the project, file and local numbers that identify the procedure
 * again. Incoming calls start from the symbol's recorded uses, outgoing calls from the references
 * of its own file. Both collect pairs of a procedure and a call's range, which are then grouped
 * into one entry per procedure.
 */
#include "lsp/Features.h"

#include "lsp/SymbolKinds.h"

#include <map>

namespace quillbox::lsp {

namespace {

// The protocol's item of a procedure; data names it again for the calls' requests.
Json CallItem(const ServedProject& project, std::size_t projectNumber, index::SymbolId symbol, PositionEncoding units) {
    const index::Symbol& declared = project.index->symbol(symbol);
    const SourceText& text = project.text(symbol.file);
    const Json location = DeclarationLocation(project, symbol, units);
    const std::uint32_t first = declared.bodies.empty() ? declared.at.line : declared.bodies.front().firstLine;
    const std::uint32_t last = declared.bodies.empty() ? declared.at.line : declared.bodies.back().lastLine;
    const Json whole = LinesRangeJson(text, first, last, units);
    return {{"name", text.columns().utf8(declared.name)},
            {"kind", ProtocolSymbolKind(declared.kind)},
            {"detail", text.columns().utf8(project.index->files()[symbol.file].module().name)},
            {"uri", location["uri"]},
            {"range", whole},
            {"selectionRange", location["range"]},
            {"data", {{"project", projectNumber}, {"file", symbol.file}, {"local", symbol.local}}}};
}

Json ReferenceRange(const ServedProject& project, std::uint32_t file, const index::Reference& reference,
                    PositionEncoding units) {
    return RangeJson(project.text(file), reference.at(), reference.length, units);
}

// The calls grouped by the procedure on their other end, in the order first met.
Json CallGroups(const ServedProject& project, std::size_t projectNumber,
                const std::vector<std::pair<index::SymbolId, Json>>& calls, std::string_view side,
                PositionEncoding units) {
    std::map<index::SymbolId, std::size_t> groupOf;
    Json groups = Json::array();
    for (const auto& [other, range] : calls) {
        // The size is taken before the push, so a new procedure maps to the place its group is
        // about to get. Calls to A, B, A give A 0 and B 1, and A ends with two ranges.
        auto [found, added] = groupOf.try_emplace(other, groups.size());
        if (added)
            groups.push_back(
                {{std::string(side), CallItem(project, projectNumber, other, units)}, {"fromRanges", Json::array()}});
        groups[found->second]["fromRanges"].push_back(range);
    }
    return groups;
}

}  // namespace

Json PrepareCallHierarchy(const FileAt& at, const Json& position, PositionEncoding units, std::size_t projectNumber) {
    const index::SymbolId symbol = SymbolAtPosition(at, position, units);
    // Validity comes first because symbol() subscripts with the id unchecked. The null answer
    // means there is nothing callable here.
    if (!symbol.valid() || !IsCallable(at.project->index->symbol(symbol).kind)) return nullptr;
    return Json::array({CallItem(*at.project, projectNumber, symbol, units)});
}

Json IncomingCalls(ServedProject& project, std::size_t projectNumber, index::SymbolId symbol, PositionEncoding units) {
    std::vector<std::pair<index::SymbolId, Json>> calls;
    for (const index::Use& use : project.index->usesOf(symbol)) {
        const index::Reference& reference = project.index->reference(use);
        const std::uint32_t container = project.index->files()[use.file].containerOf(reference);
        // Container 0 is the module itself, so a use outside procedures has no caller to show.
        // Setting a function's own value and a handler's header are not calls either.
        if (container == 0 || reference.role != index::ReferenceRole::Use) continue;
        calls.emplace_back(index::SymbolId{use.file, container},
                           ReferenceRange(project, use.file, reference, units));
    }
    return CallGroups(project, projectNumber, calls, "from", units);
}

Json OutgoingCalls(ServedProject& project, std::size_t projectNumber, index::SymbolId symbol, PositionEncoding units) {
    std::vector<std::pair<index::SymbolId, Json>> calls;
    index::ContainerWalk containers(project.index->files()[symbol.file]);
    for (const index::Reference& reference : project.index->files()[symbol.file].references) {
        // The container test stands first, so the walk is asked about every reference in file
        // order, even those then skipped. An unresolved target must be dropped before its symbol
        // is looked up below.
        if (containers.containerOf(reference) != symbol.local || !reference.target().valid() ||
            reference.role != index::ReferenceRole::Use)
            continue;
        // Uses of variables, constants and the like are resolved too, but are no calls.
        if (!IsCallable(project.index->symbol(reference.target()).kind)) continue;
        calls.emplace_back(reference.target(), ReferenceRange(project, symbol.file, reference, units));
    }
    return CallGroups(project, projectNumber, calls, "to", units);
}

}  // namespace quillbox::lsp
