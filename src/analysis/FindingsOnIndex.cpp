/*
 * Moves each finding to the exact position of its symbol in the index and counts the uses of that
 * symbol in code that stays. A Placer first builds lookups shared by all findings: symbols by
 * name, and the line ranges of removable procedures. Then each finding is matched to a symbol
 * through its procedure-table row, and its line, column and use count are filled in. The lookups
 * are only read after that, which lets the findings be placed in parallel.
 */
#include "analysis/FindingsOnIndex.h"

#include "analysis/RowSymbols.h"
#include "base/Parallel.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "index/Statements.h"
#include "index/SymbolIndex.h"

#include <algorithm>
#include <span>

namespace quillbox::analysis {

namespace {

using index::Symbol;
using project::ProcedureRow;

// A file's symbols by their names as findings write them: UTF-8 and upper case.
class NamedSymbols {
public:
    using Entry = std::pair<std::string, std::uint32_t>;  // the name, the symbol's local index

    // The outer vector has its full size before the loop, and each task fills only its own file's
    // entry, so no lock is needed. Local index 0 is skipped; Fits reads a parent of 0 as module
    // level.
    explicit NamedSymbols(const index::SymbolIndex& index) : names_(index.files().size()) {
        ForEachInParallel(names_.size(), [&](std::size_t f) {
            const std::vector<Symbol>& symbols = index.files()[f].symbols;
            for (std::uint32_t local = 1; local < symbols.size(); ++local)
                names_[f].emplace_back(text::UpperAscii(text::CodeAsUtf8(symbols[local].name)), local);
            std::sort(names_[f].begin(), names_[f].end());
        });
    }

    // The file's symbols of the name, in declaration order.
    std::span<const Entry> named(std::uint32_t file, const std::string& upperName) const {
        const std::vector<Entry>& names = names_[file];
        // Stored local indexes start at 1, so the pair with 0 sorts just before the first entry of
        // that name.
        const auto first = std::lower_bound(names.begin(), names.end(), Entry{upperName, 0});
        auto last = first;
        while (last != names.end() && last->first == upperName) ++last;
        return {first, last};
    }

private:
    std::vector<std::vector<Entry>> names_;
};

// Notes are left out because they may be used after all, so uses inside them still count.
bool IsRemovableProcedureFinding(const Finding& finding) {
    return finding.kind == FindingKind::Procedure && !finding.note && finding.row > 0;
}

// The lines of the rows of the removable procedures found, per index file.
class RemovableLines {
public:
    // Takes its ranges from the complete list of findings, as a use in any removable procedure
    // must be discounted, whichever finding is being placed.
    RemovableLines(const std::vector<Finding>& findings, const project::ProcedureTable& table, const RowSymbols& rows,
                   std::size_t files)
        : lines_(files) {
        for (const Finding& finding : findings) {
            if (!IsRemovableProcedureFinding(finding)) continue;
            const ProcedureRow& row = table.row(finding.row);
            if (const std::optional<std::uint32_t> file = rows.fileOf(finding.row))
                lines_[*file].emplace_back(row.lines.fileLine(0), row.lines.lastFileLine());
        }
        for (auto& spans : lines_) std::sort(spans.begin(), spans.end());
    }

    bool hold(std::uint32_t file, std::uint32_t line) const {
        const auto& spans = lines_[file];
        const auto after = std::upper_bound(spans.begin(), spans.end(), std::pair{line, ~0u});
        return after != spans.begin() && std::prev(after)->second >= line;
    }

private:
    std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> lines_;  // first and last line
};

// True for a symbol of the kind the finding names; a local variable's procedure by name.
bool Fits(const Finding& finding, const index::FileIndex& file, const Symbol& symbol) {
    using index::SymbolKind;
    const bool moduleLevel = symbol.parent == 0 && symbol.scope != index::Scope::Procedure;
    switch (finding.kind) {
    case FindingKind::Declaration: return symbol.kind == SymbolKind::Declare;
    case FindingKind::Constant: return symbol.kind == SymbolKind::Constant && moduleLevel;
    case FindingKind::Variable: return symbol.kind == SymbolKind::Variable && moduleLevel;
    case FindingKind::LocalVariable:
        // Locals of the same name can occur in many procedures, so the parent symbol must also be
        // the finding's procedure, compared without regard to case.
        return symbol.kind == SymbolKind::Variable && symbol.scope == index::Scope::Procedure &&
               text::EqualsIgnoringCase(text::CodeAsUtf8(file.symbols[symbol.parent].name),
                                        index::BareName(finding.procedure));
    // Procedures are placed through their row and orphan FRX files have no row, so neither kind
    // needs a rule here.
    default: return false;
    }
}

// The row's line that is the file's line, without its CR LF; nothing when the row leaves it out.
std::optional<std::string_view> RowLine(const ProcedureRow& row, std::uint32_t fileLine) {
    // Walks the row's text and its line map together, because a row may leave out lines of the
    // file. If its lines are 5, 6 and 9, asking for 7 stops at 9 and gives nothing.
    std::string_view code = row.code;
    for (std::uint32_t k = 0; !code.empty(); ++k) {
        const std::uint32_t at = row.lines.fileLine(k);
        if (at > fileLine) break;
        const std::size_t end = std::min(code.find(text::kCrLf), code.size());
        if (at == fileLine) return code.substr(0, end);
        // The last line may lack a CR LF; the limit keeps the cut within the text.
        code.remove_prefix(std::min(end + 2, code.size()));
    }
    return std::nullopt;
}

// The UTF-16 units the bytes make, read as UTF-8 or else one Windows-1252 character a byte.
std::uint32_t Utf16Units(std::string_view bytes, bool utf8) {
    // In UTF-8 the lead byte carries the count: "é" is two bytes and one unit, while a character
    // of four bytes is two units, a surrogate pair.
    if (!utf8) return static_cast<std::uint32_t>(bytes.size());
    std::uint32_t units = 0;
    for (const char byte : bytes)
        units += text::IsUtf8Continuation(byte) ? 0 : static_cast<unsigned char>(byte) >= 0xF0 ? 2 : 1;
    return units;
}

class Placer {
public:
    Placer(const std::vector<Finding>& findings, const project::ProcedureTable& table, const index::SymbolIndex& index)
        : table_(table), index_(index), rows_(table, index), names_(index),
          removable_(findings, table, rows_, index.files().size()) {}

    // A finding without a matching symbol keeps the line, column and use count it came with.
    void place(Finding& finding) const {
        const std::optional<SymbolPlace> place = placeOf(finding);
        if (!place) return;
        finding.column = columnOf(finding.row, *place);
        finding.line = place->at.line;
        finding.resolvedUses = liveUses(*place);
    }

private:
    std::optional<SymbolPlace> placeOf(const Finding& finding) const {
        if (finding.row == 0) return std::nullopt;
        if (finding.kind == FindingKind::Procedure) return rows_.procedureOf(finding.row);
        const std::optional<std::uint32_t> file = rows_.fileOf(finding.row);
        if (!file) return std::nullopt;
        const index::FileIndex& indexed = index_.files()[*file];
        // The symbol must lie between the finding's line and the end of its row, so a namesake
        // elsewhere in the file is not taken.
        const std::uint32_t last = table_.row(finding.row).lines.lastFileLine();
        std::optional<SymbolPlace> first;
        for (const auto& [name, local] : names_.named(*file, text::UpperAscii(index::BareName(finding.name)))) {
            const Symbol& symbol = indexed.symbols[local];
            if (symbol.at.line < finding.line || symbol.at.line > last || !Fits(finding, indexed, symbol)) continue;
            // Entries come in local index order, so positions are compared to get the earliest
            // fitting symbol.
            if (!first || symbol.at < first->at) first = SymbolPlace{{*file, local}, 0, symbol.at};
        }
        return first;
    }

    // In UTF-16 units, as SARIF counts columns; 0 when the row's line does not hold the
    // name where the index has it.
    std::uint32_t columnOf(project::RowNumber row, const SymbolPlace& place) const {
        const std::optional<std::string_view> line = RowLine(table_.row(row), place.at.line);
        const std::string& name = index_.symbol(place.symbol).name;
        // Column 0 would wrap around here, so the test below rules it out before start is used.
        const std::size_t start = place.at.column - 1;
        if (!line || place.at.column == 0 || start + name.size() > line->size() ||
            !text::EqualsIgnoringCase(line->substr(start, name.size()), name))
            return 0;
        // The index column counts bytes. In the UTF-8 line "Dim é, x" the x is at byte column 9;
        // the 8 bytes before it make 7 units, which gives column 8.
        return Utf16Units(line->substr(0, start), text::IsValidUtf8(*line)) + 1;
    }

    std::int64_t liveUses(const SymbolPlace& place) const {
        const Symbol& symbol = index_.symbol(place.symbol);
        const bool procedure = index::IsProcedure(symbol.kind);
        std::int64_t count = 0;
        for (const index::Use& use : index_.usesOf(place.symbol)) {
            const index::Reference& r = index_.reference(use);
            // A symbol's own uses do not keep it alive: for a procedure those inside its own body,
            // such as recursion, and for other kinds those on the line that declares it.
            const bool own = use.file == place.symbol.file &&
                             (procedure ? index_.files()[use.file].containerOf(r) == place.symbol.local : r.line == symbol.at.line);
            if (!own && !removable_.hold(use.file, r.line)) ++count;
        }
        return count;
    }

    const project::ProcedureTable& table_;
    const index::SymbolIndex& index_;
    // Must stay declared before removable_, whose construction reads it; members are initialised
    // in declaration order.
    RowSymbols rows_;
    NamedSymbols names_;
    RemovableLines removable_;
};

}  // namespace

void PlaceFindingsOnIndex(std::vector<Finding>& findings, const project::ProcedureTable& table,
                          const index::SymbolIndex& index) {
    // Built from all findings before any is changed. Each task then writes only its own element,
    // and the vector must not be resized meanwhile.
    const Placer placer(findings, table, index);
    ForEachInParallel(findings.size(), [&](std::size_t i) { placer.place(findings[i]); });
}

}  // namespace quillbox::analysis
