#include "xref/UseSites.h"

#include "base/Csv.h"
#include "base/Json.h"
#include "base/Parallel.h"
#include "project/Project.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace quillbox::xref {

namespace {

// Whether the machine outputs list a symbol's uses: every module-level name but the
// module's own, and the members of enums (the constants they are).
bool IsListed(const index::Symbol& symbol) {
    switch (symbol.kind) {
    case index::SymbolKind::EnumMember: return true;
    case index::SymbolKind::Module:
    case index::SymbolKind::Parameter:
    case index::SymbolKind::TypeMember: return false;
    default: return symbol.parent == 0;
    }
}

// One use of a listed symbol, as a row of the outputs writes it.
struct UseRow {
    std::string_view name, kind, definedFile, usedFile, procedure;
    index::Position defined, used;
};

// The rows of every listed symbol's uses, in symbol order and then in use order.
class UseRows {
public:
    UseRows(const index::SymbolIndex& index, const IndexTexts& texts) : index_(index), texts_(texts) {
        for (std::uint32_t f = 0; f < index.files().size(); ++f) {
            const std::vector<index::Symbol>& symbols = index.files()[f].symbols;
            for (std::uint32_t local = 0; local < symbols.size(); ++local)
                if (IsListed(symbols[local])) listed_.push_back({f, local});
        }
        cutIntoBatches();
    }

    // The rows written by write(row, piece) into pieces made on every processor, each
    // piece given to emit in order. A batch of symbols at a time, of about kBatchRows rows
    // however the uses fall on the symbols: the document of a large project is never held
    // whole.
    template <typename Piece, typename Write, typename Emit>
    void write(const Write& write, const Emit& emit) const {
        for (std::size_t b = 0; b + 1 < batchStarts_.size(); ++b) {
            const std::size_t first = batchStarts_[b], count = batchStarts_[b + 1] - first;
            for (const Piece& piece : PiecesInOrder<Piece>(count, [&](std::size_t i, Piece& piece) {
                     rowsOf(listed_[first + i], [&](const UseRow& row) { write(row, piece); });
                 }))
                emit(piece);
        }
    }

private:
    void cutIntoBatches() {
        std::vector<std::size_t> rows(listed_.size());
        ForEachInParallel(listed_.size(), [&](std::size_t i) { rows[i] = index_.usesOf(listed_[i]).size(); });
        batchStarts_.push_back(0);
        for (std::size_t i = 0, inBatch = 0; i < listed_.size(); ++i) {
            inBatch += rows[i];
            if (inBatch >= kBatchRows || i + 1 == listed_.size()) batchStarts_.push_back(i + 1), inBatch = 0;
        }
    }

    template <typename Take>
    void rowsOf(index::SymbolId id, const Take& take) const {
        const index::Symbol& symbol = index_.symbol(id);
        UseRow row{texts_.name(id), index::KindWord(symbol.kind), texts_.file(id.file), {}, {}, symbol.at, {}};
        for (const index::Use& use : index_.usesOf(id)) {
            const index::Reference& reference = index_.reference(use);
            row.usedFile = texts_.file(use.file);
            const std::uint32_t container = index_.files()[use.file].containerOf(reference);
            row.procedure = container == 0 ? kDeclarations : std::string_view(texts_.name({use.file, container}));
            row.used = reference.at();
            take(row);
        }
    }

    static constexpr std::string_view kDeclarations = "(declarations)";
    static constexpr std::size_t kBatchRows = 1 << 18;

    const index::SymbolIndex& index_;
    const IndexTexts& texts_;
    std::vector<index::SymbolId> listed_;
    std::vector<std::size_t> batchStarts_;  // and the end of the last
};

// One element of the "uses" array.
void WriteUse(base::JsonWriter& json, const UseRow& row) {
    json.beginObject();
    json.key("name"), json.value(row.name);
    json.key("defined");
    json.beginObject();
    json.key("file"), json.value(row.definedFile);
    json.key("line"), json.value(std::int64_t{row.defined.line});
    json.key("column"), json.value(std::int64_t{row.defined.column});
    json.key("kind"), json.value(row.kind);
    json.endObject();
    json.key("used");
    json.beginObject();
    json.key("file"), json.value(row.usedFile);
    json.key("procedure"), json.value(row.procedure);
    json.key("line"), json.value(std::int64_t{row.used.line});
    json.key("column"), json.value(std::int64_t{row.used.column});
    json.endObject();
    json.endObject();
}

std::string CsvRow(const UseRow& row) {
    return base::CsvLine({row.name, row.definedFile, std::to_string(row.defined.line), std::to_string(row.defined.column),
                          row.kind, row.usedFile, row.procedure, std::to_string(row.used.line),
                          std::to_string(row.used.column)});
}

}  // namespace

std::optional<LinkerFormat> LinkerFormatNamed(std::string_view name) {
    if (name == "json") return LinkerFormat::Json;
    if (name == "csv") return LinkerFormat::Csv;
    if (name == "dot") return LinkerFormat::Dot;
    return std::nullopt;
}

// The elements are written by a writer for each range of symbols and joined as one
// writer would have written them.
void WriteUsesJson(const index::SymbolIndex& index, const IndexTexts& texts, ByteSink& out) {
    struct Piece {
        base::JsonWriter json{base::JsonWriter::Style::Spaced, base::JsonText::Utf8};
    };
    out.write("{\"uses\": [");
    bool first = true;
    UseRows(index, texts).write<Piece>([](const UseRow& row, Piece& piece) { WriteUse(piece.json, row); },
                                       [&](const Piece& piece) {
                                           if (piece.json.text().empty()) return;
                                           if (!std::exchange(first, false)) out.write(", ");
                                           out.write(piece.json.text());
                                       });
    out.write("]}\n");
}

void WriteUsesCsv(const index::SymbolIndex& index, const IndexTexts& texts, ByteSink& out) {
    out.write(base::CsvLine({"name", "defined_file", "defined_line", "defined_column", "kind", "used_file",
                             "used_procedure", "used_line", "used_column"}));
    UseRows(index, texts).write<std::string>([](const UseRow& row, std::string& text) { text += CsvRow(row); },
                                             [&](const std::string& piece) { out.write(piece); });
}

std::variant<reports::ReportWriter, Failure> LinkerDocument(const project::Project& project, index::SymbolIndex index,
                                                            const project::RootedPaths& paths, LinkerFormat format,
                                                            const CallGraphScope& scope) {
    const auto indexed = std::make_shared<const index::SymbolIndex>(std::move(index));
    const auto texts = std::make_shared<const IndexTexts>(*indexed, paths);
    if (format == LinkerFormat::Dot) {
        auto dot = CallGraphDot(project, *indexed, *texts, scope);
        if (const Failure* failure = std::get_if<Failure>(&dot)) return *failure;
        return [graph = std::make_shared<const std::string>(std::move(std::get<std::string>(dot)))](ByteSink& out) {
            out.write(*graph);
        };
    }
    return [indexed, texts, format](ByteSink& out) {
        if (format == LinkerFormat::Json) WriteUsesJson(*indexed, *texts, out);
        else WriteUsesCsv(*indexed, *texts, out);
    };
}

}  // namespace quillbox::xref
