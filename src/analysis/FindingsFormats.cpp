/*
 * Writes findings as JSON, CSV or SARIF and decides which of them are new against a baseline. A
 * document is chosen by format: JSON and CSV first drop the findings the baseline already has,
 * while SARIF takes the full list and labels each result. Fingerprints tie the two runs together,
 * and they depend on the order and completeness of the list they are made from. The JSON and SARIF
 * writers pass one JsonWriter down through helpers that each add a key or an object at the current
 * position, so the order of calls is the order of the output.
 */
#include "analysis/FindingsFormats.h"

#include "analysis/FindingRules.h"

#include "base/Csv.h"
#include "base/Json.h"
#include "base/NameAndVersion.h"
#include "base/Text.h"
#include "base/Uri.h"
#include "formats/Sha1.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace quillbox::analysis {

namespace {

using base::JsonWriter;

// The kind's number is the index into the names, so the enum and kFindingKindNames must keep the
// same order.
std::string_view KindName(const Finding& finding) { return kFindingKindNames[static_cast<std::size_t>(finding.kind)]; }
std::string_view Level(const Finding& finding) { return finding.note ? "note" : "removable"; }

JsonWriter Writer() { return JsonWriter(JsonWriter::Style::Spaced, base::JsonText::Utf8); }

// The findings a document lists: with a baseline, only the new ones.
std::vector<Finding> Listed(const std::vector<Finding>& findings, const std::optional<FindingsBaseline>& baseline) {
    if (!baseline) return findings;
    // The flags run parallel to the findings, and they are computed on the full list before
    // anything is dropped, because a shorter list could number alike findings differently.
    const std::vector<bool> fresh = NewFindings(findings, baseline);
    std::vector<Finding> listed;
    for (std::size_t i = 0; i < findings.size(); ++i)
        if (fresh[i]) listed.push_back(findings[i]);
    return listed;
}

// Flushing within the loop lets a long list leave in pieces; the plain flush after the closing
// brace sends what is left.
void Json(const std::vector<Finding>& findings, ByteSink& out) {
    JsonWriter json = Writer();
    json.beginObject();
    json.key("findings");
    json.beginArray();
    for (const Finding& f : findings) {
        json.beginObject();
        json.key("kind"), json.value(KindName(f));
        json.key("name"), json.value(f.name);
        json.key("file"), json.value(f.file);
        // The comma makes key and value one statement, so the condition governs both. As two
        // statements without braces, the value would be written even where its key was not.
        if (!f.project.empty()) json.key("project"), json.value(f.project);
        json.key("line");
        if (f.line > 0) json.value(std::int64_t{f.line});
        else json.null();
        json.key("procedure"), json.value(f.procedure);
        json.key("reason"), json.value(f.reason);
        json.key("level"), json.value(Level(f));
        json.key("tier"), json.value(std::int64_t{f.tier});
        // The properties object appears only when there is something to count, so a reader must
        // take its absence as no resolved uses.
        if (f.resolvedUses > 0) {
            json.key("properties");
            json.beginObject();
            json.key("resolvedUses"), json.value(f.resolvedUses);
            json.endObject();
        }
        json.endObject();
        json.flushTo(out, kOutputPiece);
    }
    json.endArray();
    json.endObject();
    json.flushTo(out);
    out.write("\n");
}

// A group's findings name their projects in a last column; a project's have none.
void Csv(const std::vector<Finding>& findings, ByteSink& out) {
    // Decided over the whole list before the header is made, so that header and rows have the same
    // number of columns: nine as soon as one finding names a project, otherwise eight.
    const bool named = std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return !f.project.empty(); });
    std::vector<std::string_view> header = {"kind", "name", "file", "line", "procedure", "reason", "level", "tier"};
    if (named) header.push_back("project");
    std::string piece = base::CsvLine(header);
    for (const Finding& f : findings) {
        // The fields only view their texts, so the two numbers need named strings that live until
        // CsvLine has read them. A finding without a line gets an empty field.
        const std::string line = f.line > 0 ? std::to_string(f.line) : std::string(), tier = std::to_string(f.tier);
        std::vector<std::string_view> fields = {KindName(f), f.name, f.file, line, f.procedure, f.reason, Level(f), tier};
        if (named) fields.push_back(f.project);
        piece += base::CsvLine(fields);
        if (piece.size() >= kOutputPiece) out.write(piece), piece.clear();
    }
    // Sends the rest below the piece size; with no findings this is the header line alone.
    out.write(piece);
}

// SARIF wraps descriptions and messages in an object with a "text" member instead of using a bare
// string.
void TextObject(JsonWriter& json, std::string_view key, std::string_view text) {
    json.key(key);
    json.beginObject();
    json.key("text"), json.value(text);
    json.endObject();
}

void Rule(JsonWriter& json, const FindingRule& rule) {
    json.beginObject();
    json.key("id"), json.value(rule.id);
    json.key("name"), json.value(rule.name);
    TextObject(json, "shortDescription", rule.shortDescription);
    TextObject(json, "fullDescription", rule.fullDescription);
    json.key("help");
    json.beginObject();
    // SARIF wants plain text beside the markdown, for viewers that cannot render it.
    json.key("text"), json.value(RuleHelpText(rule));
    json.key("markdown"), json.value(RuleHelpMarkdown(rule));
    json.endObject();
    json.key("helpUri"), json.value(RuleHelpUri(rule));
    json.key("defaultConfiguration");
    json.beginObject();
    json.key("level"), json.value(rule.defaultLevel);
    json.endObject();
    json.key("properties");
    json.beginObject();
    json.key("tags");
    json.beginArray();
    for (std::string_view tag : rule.tags) json.value(tag);
    json.endArray();
    json.endObject();
    json.endObject();
}

void Driver(JsonWriter& json) {
    json.key("driver");
    json.beginObject();
    json.key("name"), json.value(std::string(kProgramTitle) + " CodeCounsel");
    json.key("version"), json.value(Version());
    json.key("semanticVersion"), json.value(Version());
    json.key("informationUri"), json.value(HelpContentsUri());
    json.key("rules");
    json.beginArray();
    // Result writes the kind's number as ruleIndex, so kFindingRules must list its rules in
    // FindingKind order, or results would point at the wrong rule.
    for (const FindingRule& rule : kFindingRules) Rule(json, rule);
    json.endArray();
    json.endObject();
}

// Holds a single invocation, reported as successful whatever the findings are; the command line is
// the only part that varies.
void Invocations(JsonWriter& json, const FindingsRun& run) {
    json.key("invocations");
    json.beginArray();
    json.beginObject();
    if (!run.commandLine.empty()) json.key("commandLine"), json.value(run.commandLine);
    json.key("executionSuccessful"), json.boolean(true);
    json.endObject();
    json.endArray();
}

constexpr std::string_view kSourceRootId = "%SRCROOT%";

// A folder without the "/" it may end with.
std::string_view TrimmedFolder(std::string_view folder) {
    while (folder.size() > 1 && folder.ends_with('/')) folder.remove_suffix(1);
    return folder;
}

// The checkout, mapped to %SRCROOT% when the relative names start from its work tree.
void Provenance(JsonWriter& json, const project::GitCheckout& checkout, std::string_view sourceRoot) {
    json.key("versionControlProvenance");
    json.beginArray();
    json.beginObject();
    json.key("repositoryUri"), json.value(checkout.repositoryUri);
    if (!checkout.revision.empty()) json.key("revisionId"), json.value(checkout.revision);
    if (!checkout.branch.empty()) json.key("branch"), json.value(checkout.branch);
    // A plain text comparison in which only the source root is trimmed: root "/src/app/" matches
    // work tree "/src/app", but root "/src/app/forms" does not, and then no mapping is written.
    if (checkout.workTree == TrimmedFolder(sourceRoot)) {
        json.key("mappedTo");
        json.beginObject();
        json.key("uriBaseId"), json.value(kSourceRootId);
        json.endObject();
    }
    json.endObject();
    json.endArray();
}

// Differs from Level: a removable local variable is "removable" there but "note" here, because the
// default level of its rule counts too.
std::string_view SarifLevel(const Finding& finding) {
    return SeverityOf(finding) == FindingSeverity::Note ? "note" : "warning";
}

// What identifies a finding across commits: its rule, its file's name without the folder,
// its procedure and its name, in any letter case (VB's editor changes the case of every use
// of a name when one is retyped), and not its line. Findings alike in all of that are told
// apart by their order.
std::vector<std::string> FingerprintsOf(const std::vector<Finding>& findings) {
    // Counts how often each key has come up so far in this list.
    std::map<std::string, int> seen;
    std::vector<std::string> fingerprints;
    fingerprints.reserve(findings.size());
    for (const Finding& f : findings) {
        // The line feeds keep the parts apart, so that procedure "ab" with name "c" does not give
        // the same key as "a" with "bc". Changing any part or its order changes all fingerprints,
        // and earlier baselines would no longer match.
        std::string key = std::string(RuleOf(f.kind).id) + "\n" +
                          text::LowerAscii(std::filesystem::path(f.file).filename().string()) + "\n" +
                          text::LowerAscii(f.procedure) + "\n" + text::LowerAscii(f.name);
        // The first of several alike findings keeps the bare key, the second gets "\n1" and the
        // third "\n2". A finding without a twin therefore has the same fingerprint as it would
        // have as the first of several.
        if (const int earlier = seen[key]++; earlier > 0) key += "\n" + std::to_string(earlier);
        fingerprints.push_back(formats::Sha1Hex(key));
    }
    return fingerprints;
}

// Where a finding's file is: from %SRCROOT% when its name is relative, else its own file URI.
void ArtifactLocation(JsonWriter& json, const std::string& file) {
    json.key("artifactLocation");
    json.beginObject();
    // A leading "/" marks an absolute name, which needs no base; the others are only meaningful
    // together with the uriBaseId.
    if (file.starts_with('/')) {
        json.key("uri"), json.value(uri::OfFile(file));
    } else {
        json.key("uri"), json.value(uri::OfPath(file));
        json.key("uriBaseId"), json.value(kSourceRootId);
    }
    json.endObject();
}

// The file URI of %SRCROOT%, the folder the relative names start from.
void OriginalUriBaseIds(JsonWriter& json, std::string_view sourceRoot) {
    json.key("originalUriBaseIds");
    json.beginObject();
    json.key(kSourceRootId);
    json.beginObject();
    json.key("uri"), json.value(uri::OfFile(sourceRoot) + (sourceRoot.ends_with('/') ? "" : "/"));
    json.endObject();
    json.endObject();
}

void Location(JsonWriter& json, const Finding& f) {
    json.key("locations");
    json.beginArray();
    json.beginObject();
    json.key("physicalLocation");
    json.beginObject();
    ArtifactLocation(json, f.file);
    // Code scanning shows a result only at a line: an orphan FRX file, which has none, at its first.
    json.key("region");
    json.beginObject();
    json.key("startLine"), json.value(std::int64_t{std::max<std::uint32_t>(f.line, 1)});
    // Column 0 stands for unknown and is left out, since SARIF columns start at 1 as well.
    if (f.column > 0) json.key("startColumn"), json.value(std::int64_t{f.column});
    json.endObject();
    json.endObject();
    json.endObject();
    json.endArray();
}

void Fingerprint(JsonWriter& json, std::string_view fingerprint) {
    json.key("partialFingerprints");
    json.beginObject();
    json.key(kFingerprintName), json.value(fingerprint);
    json.endObject();
}

// An empty baselineState means that no baseline was given, and the member is then omitted. The
// properties repeat the columns of the JSON format, so "level" occurs twice with different
// vocabularies: SARIF's own on the result, "removable" or "note" among the properties.
void Result(JsonWriter& json, const Finding& f, std::string_view fingerprint, std::string_view baselineState) {
    json.beginObject();
    json.key("ruleId"), json.value(RuleOf(f.kind).id);
    // The enum's number is the rule's position in the list that Driver writes.
    json.key("ruleIndex"), json.value(static_cast<std::int64_t>(f.kind));
    json.key("level"), json.value(SarifLevel(f));
    TextObject(json, "message", f.name + ": " + std::string(f.reason) + ".");
    Location(json, f);
    Fingerprint(json, fingerprint);
    if (!baselineState.empty()) json.key("baselineState"), json.value(baselineState);
    json.key("properties");
    json.beginObject();
    json.key("kind"), json.value(KindName(f));
    json.key("name"), json.value(f.name);
    if (!f.procedure.empty()) json.key("procedure"), json.value(f.procedure);
    json.key("reason"), json.value(f.reason);
    json.key("level"), json.value(Level(f));
    json.key("tier"), json.value(std::int64_t{f.tier});
    if (f.resolvedUses > 0) json.key("resolvedUses"), json.value(f.resolvedUses);
    if (!f.project.empty()) json.key("project"), json.value(f.project);
    json.endObject();
    json.endObject();
}

// A baseline's result that no finding matches any more, written back as it was read.
void AbsentResult(JsonWriter& json, const BaselineResult& gone) {
    // Only what BaselineResult holds can be written back, so there is no ruleIndex and there are
    // no properties. An empty level, an empty base and column 0 are omitted, as they stand for
    // members the earlier document did not give.
    json.beginObject();
    json.key("ruleId"), json.value(gone.ruleId);
    if (!gone.level.empty()) json.key("level"), json.value(gone.level);
    TextObject(json, "message", gone.message);
    json.key("locations");
    json.beginArray();
    json.beginObject();
    json.key("physicalLocation");
    json.beginObject();
    json.key("artifactLocation");
    json.beginObject();
    json.key("uri"), json.value(gone.uri);
    if (!gone.uriBaseId.empty()) json.key("uriBaseId"), json.value(gone.uriBaseId);
    json.endObject();
    json.key("region");
    json.beginObject();
    json.key("startLine"), json.value(gone.startLine);
    if (gone.startColumn > 0) json.key("startColumn"), json.value(gone.startColumn);
    json.endObject();
    json.endObject();
    json.endObject();
    json.endArray();
    Fingerprint(json, gone.fingerprint);
    json.key("baselineState"), json.value("absent");
    json.endObject();
}

void Results(JsonWriter& json, const std::vector<Finding>& findings, const std::optional<FindingsBaseline>& baseline,
             ByteSink& out) {
    json.key("results");
    json.beginArray();
    const std::vector<std::string> fingerprints = FingerprintsOf(findings);
    // NewFindings makes its fingerprints from the same list in the same order, so index i means
    // the same finding in both vectors.
    const std::vector<bool> fresh = NewFindings(findings, baseline);
    for (std::size_t i = 0; i < findings.size(); ++i) {
        // Without a baseline the state is empty; with one, a finding whose fingerprint it holds is
        // "unchanged" and another is "new".
        Result(json, findings[i], fingerprints[i], !baseline ? "" : fresh[i] ? "new" : "unchanged");
        json.flushTo(out, kOutputPiece);
    }
    if (baseline) {
        // Built from all current findings, not just the new ones; otherwise the unchanged ones
        // would be reported a second time as "absent".
        const std::set<std::string> current(fingerprints.begin(), fingerprints.end());
        for (const BaselineResult& earlier : *baseline)
            if (!current.contains(earlier.fingerprint)) AbsentResult(json, earlier), json.flushTo(out, kOutputPiece);
    }
    json.endArray();
}

// Tool, invocation and provenance come first and the results last, so the long part can be flushed
// while it is made. The run object stays open across Results and is closed here.
void Sarif(const std::vector<Finding>& findings, const FindingsRun& run, ByteSink& out) {
    JsonWriter json = Writer();
    json.beginObject();
    json.key("$schema"), json.value("https://json.schemastore.org/sarif-2.1.0.json");
    json.key("version"), json.value("2.1.0");
    json.key("runs");
    json.beginArray();
    json.beginObject();
    json.key("tool");
    json.beginObject();
    Driver(json);
    json.endObject();
    Invocations(json, run);
    if (run.checkout) Provenance(json, *run.checkout, run.sourceRoot);
    if (!run.sourceRoot.empty()) OriginalUriBaseIds(json, run.sourceRoot);
    // Declares the unit in which Finding::column is counted; the two must change together, or
    // viewers would mark the wrong place on lines with characters outside ASCII.
    json.key("columnKind"), json.value("utf16CodeUnits");
    Results(json, findings, run.baseline, out);
    json.endObject();
    json.endArray();
    json.endObject();
    json.flushTo(out);
    out.write("\n");
}

}  // namespace

// Removable locals are many and cheap to keep, so they are notes, as are the findings that
// VB or another program may call after all.
FindingSeverity SeverityOf(const Finding& finding) {
    // Either source is enough: the finding's own note flag, or a kind whose rule is a note by
    // default.
    return finding.note || RuleOf(finding.kind).defaultLevel == "note" ? FindingSeverity::Note : FindingSeverity::Warning;
}

// The answer has one entry per finding, in the order given. Pass the complete list: alike findings
// are numbered by position, so a filtered list could give a finding another fingerprint.
std::vector<bool> NewFindings(const std::vector<Finding>& findings, const std::optional<FindingsBaseline>& baseline) {
    if (!baseline) return std::vector<bool>(findings.size(), true);
    std::set<std::string> earlier;
    for (const BaselineResult& result : *baseline) earlier.insert(result.fingerprint);
    std::vector<bool> fresh;
    fresh.reserve(findings.size());
    for (const std::string& fingerprint : FingerprintsOf(findings)) fresh.push_back(!earlier.contains(fingerprint));
    return fresh;
}

bool AnyNewFindingAtLeast(const std::vector<Finding>& findings, const std::optional<FindingsBaseline>& baseline,
                          FindingSeverity severity) {
    const std::vector<bool> fresh = NewFindings(findings, baseline);
    // Relies on Note being declared before Warning: asking for Note accepts any new finding,
    // asking for Warning skips the notes.
    for (std::size_t i = 0; i < findings.size(); ++i)
        if (fresh[i] && SeverityOf(findings[i]) >= severity) return true;
    return false;
}

// The words are matched exactly, so "JSON" in capitals gives nothing.
std::optional<FindingsFormat> FindingsFormatNamed(std::string_view name) {
    if (name == "json") return FindingsFormat::Json;
    if (name == "csv") return FindingsFormat::Csv;
    if (name == "sarif") return FindingsFormat::Sarif;
    return std::nullopt;
}

// Filtering happens here for JSON and CSV. SARIF gets the full list, since it also reports
// unchanged results and needs all fingerprints to find the absent ones.
void WriteFindingsDocument(const std::vector<Finding>& findings, FindingsFormat format, const FindingsRun& run,
                           ByteSink& out) {
    switch (format) {
    case FindingsFormat::Json: return Json(Listed(findings, run.baseline), out);
    case FindingsFormat::Csv: return Csv(Listed(findings, run.baseline), out);
    case FindingsFormat::Sarif: return Sarif(findings, run, out);
    }
}

// Runs the same writer into a string, so both ways give the same bytes; the whole document is held
// in memory.
std::string FindingsDocument(const std::vector<Finding>& findings, FindingsFormat format, const FindingsRun& run) {
    StringSink document;
    WriteFindingsDocument(findings, format, run, document);
    return std::move(document.text());
}

}  // namespace quillbox::analysis
