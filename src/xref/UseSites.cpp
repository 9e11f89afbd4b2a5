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
std::string JsonOf(const UseSite& s) {
    base::JsonWriter json(base::JsonWriter::Style::Spaced, base::JsonText::Utf8);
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
    return json.text();
}

// The elements are made on every processor: the text is as one writer would make it.
std::string Json(const std::vector<UseSite>& sites) {
    std::string json = "{\"uses\": [";
    json += JoinedInOrder<std::string>(sites.size(), [&](std::size_t i, std::string& out) {
        if (i > 0) out += ", ";
        out += JsonOf(sites[i]);
    });
    json += "]}\n";
    return json;
}

std::string Csv(const std::vector<UseSite>& sites) {
    return base::CsvLine({"name", "defined_file", "defined_line", "kind", "used_file", "used_procedure", "used_line"}) +
           JoinedInOrder<std::string>(sites.size(), [&](std::size_t i, std::string& out) {
               const UseSite& s = sites[i];
               out += base::CsvLine({s.name, s.definedFile, std::to_string(s.definedLine), s.kind, s.usedFile,
                                     s.usedProcedure, std::to_string(s.usedLine)});
           });
}

}  // namespace

// A row's file and name as a use site writes them.
struct RowTexts {
    std::string file;
    std::string name;
};

std::vector<UseSite> FindUseSites(const project::Project& project, LinkerProgress& progress) {
    const project::ProcedureTable& table = project.procedures;
    const std::string folder = project::FolderOf(project.openedPath);
    const std::vector<std::vector<std::uint32_t>> referrers = FindReferrers(project, progress);
    const std::size_t rows = referrers.size() - 1;
    std::vector<RowTexts> texts(rows + 1);
    ForEachInParallel(rows, [&](std::size_t r) {
        const ProcedureRow& row = table.row(static_cast<project::RowNumber>(r + 1));
        texts[r + 1] = {text::CodeAsUtf8(project::RelativeFile(project::FileOfKey(row.key), folder)),
                        text::CodeAsUtf8(WrittenName(row))};
    });
    return JoinedInOrder<std::vector<UseSite>>(rows, [&](std::size_t r, std::vector<UseSite>& sites) {
        const auto i = static_cast<std::uint32_t>(r + 1);
        if (referrers[i].empty()) return;
        const ProcedureRow& defined = table.row(i);
        const std::string searched = text::UpperAscii(WrittenName(defined));
        UseSite site;
        site.definedRow = i;
        site.name = texts[i].name;
        site.definedFile = texts[i].file;
        site.definedLine = defined.lines.fileLine(0);
        site.kind = KindOf(defined);
        for (const std::uint32_t j : referrers[i]) {
            const ProcedureRow& used = table.row(j);
            site.usedRow = j;
            site.usedFile = texts[j].file;
            site.usedProcedure = texts[j].name;
            for (const std::uint32_t line : LinesHolding(used.code, searched)) {
                site.usedLine = used.lines.fileLine(line);
                sites.push_back(site);
            }
        }
    });
}

std::optional<LinkerFormat> LinkerFormatNamed(std::string_view name) {
    if (name == "json") return LinkerFormat::Json;
    if (name == "csv") return LinkerFormat::Csv;
    if (name == "dot") return LinkerFormat::Dot;
    return std::nullopt;
}

std::string LinkerDocument(const project::Project& project, LinkerFormat format, LinkerProgress& progress) {
    switch (format) {
    case LinkerFormat::Json: return Json(FindUseSites(project, progress));
    case LinkerFormat::Csv: return Csv(FindUseSites(project, progress));
    case LinkerFormat::Dot: return CallGraphDot(project, FindReferrers(project, progress));
    }
    return {};
}

}  // namespace quillbox::xref
