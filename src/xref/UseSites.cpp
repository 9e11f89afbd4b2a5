#include "xref/UseSites.h"

#include "base/Csv.h"
#include "base/Json.h"
#include "base/Parallel.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "project/Project.h"
#include "project/SourcePaths.h"
#include "project/SourceReader.h"
#include "xref/CallGraph.h"

#include <algorithm>
#include <utility>

namespace quillbox::xref {

namespace {

using project::ProcedureRow;
using text::kCrLf;

// The procedure's name as its header writes it, or a section's name.
std::string WrittenName(const ProcedureRow& row) {
    return std::string(text::TrimBlanks(project::SearchName(project::NameOfKey(row.key))));
}

// The header's keyword: sub, function or property.
std::string KindOf(const ProcedureRow& row) {
    const std::string header = text::LowerAscii(std::string_view(row.code).substr(0, row.code.find(kCrLf)));
    std::size_t best = std::string::npos;
    std::string kind;
    for (std::string_view word : {"sub ", "function ", "property "}) {
        const std::size_t at = header.find(word);
        if (at < best) best = at, kind = word.substr(0, word.size() - 1);
    }
    return kind;
}

// The 0-based indices of the code's lines that hold the name, ignoring case. The name is
// searched in the whole code, from the start of the line after each one found: no line
// break is part of a name.
std::vector<std::uint32_t> LinesHolding(std::string_view code, std::string_view name) {
    std::vector<std::uint32_t> lines;
    std::uint32_t index = 0;  // of the line that starts at start
    for (std::size_t start = 0; start < code.size();) {
        const std::size_t found = text::FindIgnoringCase(code.substr(start), name);
        if (found == std::string_view::npos) break;
        const std::size_t at = start + found;
        std::size_t end = code.find(kCrLf, start);
        for (; end < at; end = code.find(kCrLf, start)) start = end + 2, ++index;
        lines.push_back(index++);
        start = std::min(end, code.size()) + 2;
    }
    return lines;
}

// One element of the "uses" array.
void WriteUse(base::JsonWriter& json, const UseSite& s) {
    json.beginObject();
    json.key("name"), json.value(s.name);
    json.key("defined");
    json.beginObject();
    json.key("file"), json.value(s.definedFile);
    json.key("line"), json.value(std::int64_t{s.definedLine});
    json.key("kind"), json.value(s.kind);
    json.endObject();
    json.key("used");
    json.beginObject();
    json.key("file"), json.value(s.usedFile);
    json.key("procedure"), json.value(s.usedProcedure);
    json.key("line"), json.value(std::int64_t{s.usedLine});
    json.endObject();
    json.endObject();
}

// A row's file and name as a use site writes them.
struct RowTexts {
    std::string file;
    std::string name;
};

// What the use sites of every procedure are made from: its referrers, and each row's texts.
class UseSiteSource {
public:
    UseSiteSource(const project::Project& project, LinkerProgress& progress)
        : table_(project.procedures), referrers_(FindReferrers(project, progress)), texts_(referrers_.size()) {
        const std::string folder = project::FolderOf(project.openedPath);
        ForEachInParallel(rows(), [&](std::size_t r) {
            const ProcedureRow& row = table_.row(static_cast<project::RowNumber>(r + 1));
            texts_[r + 1] = {text::CodeAsUtf8(project::RelativeFile(project::FileOfKey(row.key), folder)),
                             text::CodeAsUtf8(WrittenName(row))};
        });
    }

    std::size_t rows() const { return referrers_.size() - 1; }

    // Calls take(site) for each use site of row i's procedure, in order.
    template <typename Take>
    void sitesOf(std::uint32_t i, const Take& take) const {
        if (referrers_[i].empty()) return;
        const ProcedureRow& defined = table_.row(i);
        const std::string searched = text::UpperAscii(WrittenName(defined));
        UseSite site;
        site.definedRow = i;
        site.name = texts_[i].name;
        site.definedFile = texts_[i].file;
        site.definedLine = defined.lines.fileLine(0);
        site.kind = KindOf(defined);
        for (const std::uint32_t j : referrers_[i]) {
            const ProcedureRow& used = table_.row(j);
            site.usedRow = j;
            site.usedFile = texts_[j].file;
            site.usedProcedure = texts_[j].name;
            for (const std::uint32_t line : LinesHolding(used.code, searched)) {
                site.usedLine = used.lines.fileLine(line);
                take(site);
            }
        }
    }

    // Each row's sites written by write(site, piece) into pieces made on every processor,
    // in row order.
    template <typename Piece, typename Write>
    std::vector<Piece> write(const Write& write) const {
        return PiecesInOrder<Piece>(rows(), [&](std::size_t r, Piece& piece) {
            sitesOf(static_cast<std::uint32_t>(r + 1), [&](const UseSite& site) { write(site, piece); });
        });
    }

private:
    const project::ProcedureTable& table_;
    std::vector<std::vector<std::uint32_t>> referrers_;
    std::vector<RowTexts> texts_;
};

// The elements are written by a writer for each range of rows and joined as one writer
// would have written them.
void WriteJson(const UseSiteSource& source, ByteSink& out) {
    struct Piece {
        base::JsonWriter json{base::JsonWriter::Style::Spaced, base::JsonText::Utf8};
    };
    const std::vector<Piece> pieces = source.write<Piece>([](const UseSite& site, Piece& piece) { WriteUse(piece.json, site); });
    out.write("{\"uses\": [");
    bool first = true;
    for (const Piece& piece : pieces) {
        if (piece.json.text().empty()) continue;
        if (!std::exchange(first, false)) out.write(", ");
        out.write(piece.json.text());
    }
    out.write("]}\n");
}

void WriteCsv(const UseSiteSource& source, ByteSink& out) {
    out.write(base::CsvLine({"name", "defined_file", "defined_line", "kind", "used_file", "used_procedure", "used_line"}));
    for (const std::string& piece : source.write<std::string>([](const UseSite& s, std::string& text) {
             text += base::CsvLine({s.name, s.definedFile, std::to_string(s.definedLine), s.kind, s.usedFile,
                                    s.usedProcedure, std::to_string(s.usedLine)});
         }))
        out.write(piece);
}

}  // namespace

std::vector<UseSite> FindUseSites(const project::Project& project, LinkerProgress& progress) {
    const UseSiteSource source(project, progress);
    return JoinedInOrder<UseSite>(source.rows(), [&](std::size_t r, std::vector<UseSite>& sites) {
        source.sitesOf(static_cast<std::uint32_t>(r + 1), [&](const UseSite& site) { sites.push_back(site); });
    });
}

std::optional<LinkerFormat> LinkerFormatNamed(std::string_view name) {
    if (name == "json") return LinkerFormat::Json;
    if (name == "csv") return LinkerFormat::Csv;
    if (name == "dot") return LinkerFormat::Dot;
    return std::nullopt;
}

void WriteLinkerDocument(const project::Project& project, LinkerFormat format, LinkerProgress& progress,
                         ByteSink& out) {
    switch (format) {
    case LinkerFormat::Json: return WriteJson(UseSiteSource(project, progress), out);
    case LinkerFormat::Csv: return WriteCsv(UseSiteSource(project, progress), out);
    case LinkerFormat::Dot: return out.write(CallGraphDot(project, FindReferrers(project, progress)));
    }
}

}  // namespace quillbox::xref
