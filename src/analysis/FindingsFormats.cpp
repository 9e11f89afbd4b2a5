#include "analysis/FindingsFormats.h"

#include "base/Csv.h"
#include "base/Json.h"
#include "base/NameAndVersion.h"

#include <cctype>

namespace quillbox::analysis {

namespace {

using base::JsonWriter;

std::string_view KindName(const Finding& finding) { return kFindingKindNames[static_cast<std::size_t>(finding.kind)]; }
std::string_view Level(const Finding& finding) { return finding.note ? "note" : "removable"; }

constexpr std::string_view kSourceRootId = "%SRCROOT%";

// A relative URI reference: "/" and the unreserved characters stay, other bytes are %XX.
std::string UriOf(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri;
    for (unsigned char c : path) {
        if (std::isalnum(c) != 0 && c < 0x80) uri += static_cast<char>(c);
        else if (c == '/' || c == '-' || c == '.' || c == '_' || c == '~') uri += static_cast<char>(c);
        else uri += {'%', kHex[c >> 4], kHex[c & 15]};
    }
    return uri;
}

// Where a finding's file is: from %SRCROOT% when its name is relative, else its own file URI.
void WriteArtifactLocation(JsonWriter& json, const std::string& file) {
    json.key("artifactLocation");
    json.beginObject();
    if (file.starts_with('/')) {
        json.key("uri"), json.value("file://" + UriOf(file));
    } else {
        json.key("uri"), json.value(UriOf(file));
        json.key("uriBaseId"), json.value(kSourceRootId);
    }
    json.endObject();
}

// The absolute file URI of %SRCROOT%, the folder the relative names start from.
void WriteOriginalUriBaseIds(JsonWriter& json, std::string_view sourceRoot) {
    json.key("originalUriBaseIds");
    json.beginObject();
    json.key(kSourceRootId);
    json.beginObject();
    json.key("uri"), json.value("file://" + UriOf(sourceRoot) + (sourceRoot.ends_with('/') ? "" : "/"));
    json.endObject();
    json.endObject();
}

JsonWriter Writer() { return JsonWriter(JsonWriter::Style::Spaced, base::JsonText::Utf8); }

std::string Json(const std::vector<Finding>& findings) {
    JsonWriter json = Writer();
    json.beginObject();
    json.key("findings");
    json.beginArray();
    for (const Finding& f : findings) {
        json.beginObject();
        json.key("kind"), json.value(KindName(f));
        json.key("name"), json.value(f.name);
        json.key("file"), json.value(f.file);
        json.key("line");
        if (f.line > 0) json.value(std::int64_t{f.line});
        else json.null();
        json.key("procedure"), json.value(f.procedure);
        json.key("reason"), json.value(f.reason);
        json.key("level"), json.value(Level(f));
        json.key("tier"), json.value(std::int64_t{f.tier});
        if (f.resolvedUses > 0) {
            json.key("properties");
            json.beginObject();
            json.key("resolvedUses"), json.value(f.resolvedUses);
            json.endObject();
        }
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.text() + "\n";
}

std::string Csv(const std::vector<Finding>& findings) {
    std::string out = base::CsvLine({"kind", "name", "file", "line", "procedure", "reason", "level", "tier"});
    for (const Finding& f : findings)
        out += base::CsvLine({KindName(f), f.name, f.file, f.line > 0 ? std::to_string(f.line) : std::string(),
                              f.procedure, f.reason, Level(f), std::to_string(f.tier)});
    return out;
}

constexpr std::string_view kRuleTexts[] = {"Declare statement that nothing calls", "Constant that nothing uses",
                                           "Variable that nothing uses",           "Procedure that nothing calls",
                                           "Local variable that nothing uses",     "Form graphics file no form refers to"};

std::string Sarif(const std::vector<Finding>& findings, std::string_view sourceRoot) {
    JsonWriter json = Writer();
    json.beginObject();
    json.key("$schema"), json.value("https://json.schemastore.org/sarif-2.1.0.json");
    json.key("version"), json.value("2.1.0");
    json.key("runs");
    json.beginArray();
    json.beginObject();
    json.key("tool");
    json.beginObject();
    json.key("driver");
    json.beginObject();
    json.key("name"), json.value(std::string(kProgramTitle) + " CodeCounsel");
    json.key("version"), json.value(Version());
    json.key("rules");
    json.beginArray();
    for (std::size_t k = 0; k < kFindingKindNames.size(); ++k) {
        json.beginObject();
        json.key("id"), json.value(kFindingKindNames[k]);
        json.key("shortDescription");
        json.beginObject();
        json.key("text"), json.value(kRuleTexts[k]);
        json.endObject();
        json.endObject();
    }
    json.endArray();
    json.endObject();
    json.endObject();
    WriteOriginalUriBaseIds(json, sourceRoot);
    json.key("columnKind"), json.value("utf16CodeUnits");
    json.key("results");
    json.beginArray();
    for (const Finding& f : findings) {
        json.beginObject();
        json.key("ruleId"), json.value(KindName(f));
        json.key("ruleIndex"), json.value(static_cast<std::int64_t>(f.kind));
        json.key("level"), json.value(f.note ? "note" : "warning");
        json.key("message");
        json.beginObject();
        json.key("text"), json.value(f.name + ": " + std::string(f.reason));
        json.endObject();
        json.key("locations");
        json.beginArray();
        json.beginObject();
        json.key("physicalLocation");
        json.beginObject();
        WriteArtifactLocation(json, f.file);
        if (f.line > 0) {
            json.key("region");
            json.beginObject();
            json.key("startLine"), json.value(std::int64_t{f.line});
            if (f.column > 0) json.key("startColumn"), json.value(std::int64_t{f.column});
            json.endObject();
        }
        json.endObject();
        json.endObject();
        json.endArray();
        json.key("properties");
        json.beginObject();
        json.key("name"), json.value(f.name);
        if (!f.procedure.empty()) json.key("procedure"), json.value(f.procedure);
        json.key("reason"), json.value(f.reason);
        json.key("level"), json.value(Level(f));
        json.key("tier"), json.value(std::int64_t{f.tier});
        if (f.resolvedUses > 0) json.key("resolvedUses"), json.value(f.resolvedUses);
        json.endObject();
        json.endObject();
    }
    json.endArray();
    json.endObject();
    json.endArray();
    json.endObject();
    return json.text() + "\n";
}

}  // namespace

std::optional<FindingsFormat> FindingsFormatNamed(std::string_view name) {
    if (name == "json") return FindingsFormat::Json;
    if (name == "csv") return FindingsFormat::Csv;
    if (name == "sarif") return FindingsFormat::Sarif;
    return std::nullopt;
}

std::string FindingsDocument(const std::vector<Finding>& findings, FindingsFormat format, std::string_view sourceRoot) {
    switch (format) {
    case FindingsFormat::Json: return Json(findings);
    case FindingsFormat::Csv: return Csv(findings);
    case FindingsFormat::Sarif: return Sarif(findings, sourceRoot);
    }
    return {};
}

}  // namespace quillbox::analysis
