/*
 * Prints the model of the opened projects, or of a project group, as one JSON document. RunDump
 * prepares the writer and the optional decoder, has the session open the paths, and then calls the
 * Write functions, which append to the same Dump in turn. Their call order is therefore the order
 * of the keys, and each one expects an open object and leaves it open. The document stays in
 * memory until it is finished and is then written in one piece. Failures of single inputs appear
 * both in the document and on err.
 */
#include "cli/RunDump.h"

#include "cli/BatchSession.h"
#include "cli/CommandLine.h"
#include "cli/DesktopEncoding.h"
#include "cli/FinishOutput.h"
#include "base/Json.h"
#include "base/Text.h"
#include "project/LoadTexts.h"
#include "site/CodeDecoder.h"

#include <ostream>

namespace quillbox::cli {

using base::JsonWriter;

namespace {

// The document being written and how its texts are written: as bytes, or decoded.
struct Dump {
    // The writer's text mode and the decoder belong together: Utf8 with a decoder, Latin1 without.
    // RunDump derives both from the same option; setting one alone would make the writer take the
    // strings for the wrong kind of text.
    JsonWriter json;
    std::optional<site::CodeDecoder> decoder;

    // Strings that come from the files go through here rather than straight to json.value, or they
    // would miss the decoding. Without a decoder, the byte E9 is written as the code point U+00E9.
    void text(std::string_view bytes) {
        if (decoder) json.value(decoder->textAsUtf8(bytes));
        else json.value(bytes);
    }
};

// No strings still give the key with an empty array, so a reader can count on finding it.
void WriteStrings(Dump& dump, std::string_view name, const std::vector<std::string>& strings) {
    dump.json.key(name);
    dump.json.beginArray();
    for (const std::string& s : strings) dump.text(s);
    dump.json.endArray();
}

// Serves both a project opened alone and a member of a group, so the "project" object has the same
// shape in either. A failure does not cut it short: whatever the model holds is written, with the
// reason under "error".
void WriteProject(Dump& dump, const project::Project& p, const std::optional<Failure>& failure) {
    JsonWriter& json = dump.json;
    const project::ProjectInformation& info = p.info;
    json.key("project");
    json.beginObject();
    WriteStrings(dump, "lines", p.lines);
    // The first pair fixes the type that the braces after it are read as. The list holds pointers
    // so that the strings are not copied into it; info outlives the loop.
    for (auto [name, value] : {std::pair{"startup", &info.startup}, {"title", &info.title}, {"exe", &info.exeName},
                               {"iconform", &info.iconForm}, {"major", &info.majorVersion},
                               {"minor", &info.minorVersion}, {"revision", &info.revisionVersion},
                               {"helpfile", &info.helpFile}}) {
        json.key(name);
        dump.text(*value);
    }
    for (auto [name, value] : {std::pair{"forms", info.forms}, {"modules", info.modules}, {"classes", info.classes},
                               {"controls", info.customControls}}) {
        json.key(name);
        json.value(value);
    }
    WriteStrings(dump, "sources", p.sourceEntries);
    WriteStrings(dump, "custom_controls", p.customControls);
    json.key("error");
    if (failure) dump.text(failure->message);
    else json.null();
    json.endObject();
}

void WriteRows(Dump& dump, const project::ProcedureTable& table) {
    JsonWriter& json = dump.json;
    json.key("row_count");
    json.value(table.rowCount());
    json.key("rows");
    json.beginArray();
    // Rows count from 1, and the last one is included: a rowCount of 3 gives rows 1, 2 and 3. An
    // empty table gives "row_count" 0 and an empty array.
    for (project::RowNumber r = 1; r <= table.rowCount(); ++r) {
        const project::ProcedureRow& row = table.row(r);
        json.beginObject();
        json.key("row");
        json.value(r);
        for (auto [name, value] : {std::pair{"file", &row.fileName}, {"name", &row.name}, {"mark", &row.mark},
                                   {"key", &row.key}, {"code", &row.code}}) {
            json.key(name);
            dump.text(*value);
        }
        json.endObject();
    }
    json.endArray();
}

void WriteStatistics(Dump& dump, const project::Statistics& s) {
    JsonWriter& json = dump.json;
    json.key("stats");
    json.beginObject();
    // The values are copied numbers, and the first pair sets their type for the whole list: a
    // counter added here has to fit the type of subs.
    for (auto [name, value] :
         {std::pair{"subs", s.subs}, {"functions", s.functions}, {"global_vars", s.globalVariables},
          {"global_consts", s.globalConstants}, {"global_arrays", s.globalArrays}, {"api_decls", s.apiDeclarations},
          {"local_vars", s.localVariables}, {"local_arrays", s.localArrays},
          {"private_decls", s.privateDeclarations}, {"public_decls", s.publicDeclarations},
          {"loc", s.linesOfCode}, {"remarks", s.remarks}, {"source_size", s.sourceSize}}) {
        json.key(name);
        json.value(value);
    }
    json.endObject();
}

void WriteLoads(Dump& dump, const std::vector<project::SourceLoad>& loads) {
    JsonWriter& json = dump.json;
    json.key("loads");
    json.beginArray();
    for (const project::SourceLoad& load : loads) {
        json.beginObject();
        json.key("entry");
        dump.text(load.entry);
        json.key("path");
        // "path" and "result" are there for each load, null when there is none, while "message" is
        // left out altogether when there is nothing to tell. Readers have to test the first two
        // for null and the last for presence.
        if (load.path) dump.text(*load.path);
        else json.null();
        json.key("result");
        if (load.result) json.value(*load.result);
        else json.null();
        if (const std::optional<std::string> message = project::NotReadMessage(load)) {
            json.key("message");
            dump.text(*message);
        }
        json.endObject();
    }
    json.endArray();
}

// A group's document: the group file, each project's record, counts and loads (a file
// it shares with a project before it carries the row that load gave), and then the rows
// of every file once and the counts over them.
void WriteGroup(Dump& dump, const project::ProjectGroup& group, const project::Project& p) {
    JsonWriter& json = dump.json;
    json.key("group");
    dump.text(group.path);
    json.key("error");
    if (group.failure) dump.text(group.failure->message);
    else json.null();
    json.key("projects");
    json.beginArray();
    // Each member's object has a "stats" of its own, and the group's totals use the same key one
    // level up. The rows are not repeated per member; they follow once, after this array.
    for (const project::GroupProject& member : group.projects) {
        json.beginObject();
        json.key("path");
        dump.text(member.path);
        json.key("startup");
        json.boolean(member.startup);
        WriteProject(dump, member.file, member.failure);
        WriteStatistics(dump, member.statistics);
        WriteLoads(dump, member.loads);
        json.endObject();
    }
    json.endArray();
    WriteRows(dump, p.procedures);
    WriteStrings(dump, "graphics_refs", p.graphicsRefs);
    WriteStatistics(dump, p.statistics);
}

}  // namespace

std::variant<DumpCommandOptions, std::string> ParseDumpOptions(const std::vector<std::string>& operands) {
    static constexpr KnownOption kOptions[] = {{"--encoding", true}};
    auto scanned = ScanArguments(operands, kOptions);
    if (const std::string* why = std::get_if<std::string>(&scanned)) return *why;
    DumpCommandOptions parsed;
    for (const auto& [name, value] : std::get<ScannedArguments>(scanned).options) {
        if (text::TrimBlanks(value).empty()) return name + " needs a value";
        // An unknown name is refused while the operands are read, before a file is opened.
        if (const std::optional<std::string> unknown = UnknownEncoding(value)) return *unknown;
        parsed.encoding = value;
    }
    parsed.paths = std::get<ScannedArguments>(scanned).operands;
    if (AnyBlank(parsed.paths)) return "a PATH is empty";
    return parsed;
}

int RunDump(BatchSession& session, const DumpCommandOptions& options, std::ostream& out, std::ostream& err) {
    Dump dump{JsonWriter(JsonWriter::Style::Compact, options.encoding ? base::JsonText::Utf8 : base::JsonText::Latin1),
              std::nullopt};
    if (options.encoding) {
        // Made before the paths are opened, so an encoding that cannot be set up ends the command
        // without reading an input or printing half a document.
        auto decoder = site::CodeDecoder::For(*options.encoding);
        if (const Failure* failure = std::get_if<Failure>(&decoder)) {
            err << failure->message << '\n';
            return 1;
        }
        dump.decoder = std::get<site::CodeDecoder>(std::move(decoder));
    }
    // The result of opening is not looked at here: the session gathers the failures, and the loop
    // goes on to the next path.
    for (const std::string& path : options.paths) session.open(path);
    // In this case no JSON is printed at all, only the reasons on err. Other failures let the
    // document through with its "error" fields filled.
    if (session.pathUnreadable()) return session.reportFailures(err);
    const project::Project& p = session.project();

    JsonWriter& json = dump.json;
    json.beginObject();
    if (session.group()) {
        WriteGroup(dump, *session.group(), p);
    } else {
        WriteProject(dump, p, session.projectFailure());
        WriteRows(dump, p.procedures);
        WriteStrings(dump, "graphics_refs", p.graphicsRefs);
        WriteStatistics(dump, p.statistics);
        WriteLoads(dump, session.loads());
    }
    json.endObject();
    out << json.text() << '\n';
    // The argument is evaluated first, so the reasons reach err after the document was handed to
    // out, and their exit code is what FinishOutput receives.
    return FinishOutput(out, err, session.reportFailures(err));
}

}  // namespace quillbox::cli
