#include "xref/UseSites.h"

#include "base/Csv.h"
#include "base/Json.h"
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

// The 0-based indices of the code's lines that hold the name, ignoring case.
std::vector<std::uint32_t> LinesHolding(std::string_view code, std::string_view name) {
    std::vector<std::uint32_t> lines;
    std::uint32_t index = 0;
    for (std::size_t start = 0; start < code.size(); ++index) {
        const std::size_t end = std::min(code.find(kCrLf, start), code.size());
        const std::string_view line = code.substr(start, end - start);
        if (text::ContainsIgnoringCase(line, name)) lines.push_back(index);
        start = end + 2;
    }
    return lines;
}

std::string Json(const std::vector<UseSite>& sites) {
    base::JsonWriter json(base::JsonWriter::Style::Spaced, base::JsonText::Utf8);
    json.beginObject();
    json.key("uses");
    json.beginArray();
    for (const UseSite& s : sites) {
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
    json.endArray();
    json.endObject();
    return json.text() + "\n";
}

std::string Csv(const std::vector<UseSite>& sites) {
    std::string out =
        base::CsvLine({"name", "defined_file", "defined_line", "kind", "used_file", "used_procedure", "used_line"});
    for (const UseSite& s : sites)
        out += base::CsvLine({s.name, s.definedFile, std::to_string(s.definedLine), s.kind, s.usedFile,
                              s.usedProcedure, std::to_string(s.usedLine)});
    return out;
}

}  // namespace

std::vector<UseSite> FindUseSites(const project::Project& project, LinkerProgress& progress) {
    const project::ProcedureTable& table = project.procedures;
    const std::string folder = project::FolderOf(project.openedPath);
    const std::vector<std::vector<std::uint32_t>> referrers = FindReferrers(project, progress);
    std::vector<UseSite> sites;
    for (std::uint32_t i = 1; i < referrers.size(); ++i) {
        if (referrers[i].empty()) continue;
        const ProcedureRow& defined = table.row(i);
        const std::string written = WrittenName(defined);
        const std::string searched = text::UpperAscii(written);
        UseSite site;
        site.definedRow = i;
        site.name = text::CodeAsUtf8(written);
        site.definedFile = text::CodeAsUtf8(project::RelativeFile(project::FileOfKey(defined.key), folder));
        site.definedLine = defined.lines.fileLine(0);
        site.kind = KindOf(defined);
        for (const std::uint32_t j : referrers[i]) {
            const ProcedureRow& used = table.row(j);
            site.usedRow = j;
            site.usedFile = text::CodeAsUtf8(project::RelativeFile(project::FileOfKey(used.key), folder));
            site.usedProcedure = text::CodeAsUtf8(WrittenName(used));
            for (const std::uint32_t line : LinesHolding(used.code, searched)) {
                site.usedLine = used.lines.fileLine(line);
                sites.push_back(site);
            }
        }
    }
    return sites;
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
