#include "cli/RunDump.h"

#include "cli/BatchSession.h"
#include "cli/FinishOutput.h"
#include "base/Json.h"
#include "project/LoadTexts.h"

#include <ostream>

namespace quillbox::cli {

using base::JsonWriter;

namespace {

void WriteStrings(JsonWriter& json, std::string_view name, const std::vector<std::string>& strings) {
    json.key(name);
    json.beginArray();
    for (const std::string& s : strings) json.value(s);
    json.endArray();
}

void WriteProject(JsonWriter& json, const BatchSession& session, const project::Project& p) {
    const project::ProjectInformation& info = p.info;
    json.key("project");
    json.beginObject();
    WriteStrings(json, "lines", p.lines);
    for (auto [name, value] : {std::pair{"startup", &info.startup}, {"title", &info.title}, {"exe", &info.exeName},
                               {"iconform", &info.iconForm}, {"major", &info.majorVersion},
                               {"minor", &info.minorVersion}, {"revision", &info.revisionVersion},
                               {"helpfile", &info.helpFile}}) {
        json.key(name);
        json.value(*value);
    }
    for (auto [name, value] : {std::pair{"forms", info.forms}, {"modules", info.modules}, {"classes", info.classes},
                               {"controls", info.customControls}}) {
        json.key(name);
        json.value(value);
    }
    WriteStrings(json, "sources", p.sourceEntries);
    WriteStrings(json, "custom_controls", p.customControls);
    json.key("error");
    if (session.projectFailure()) json.value(session.projectFailure()->message);
    else json.null();
    json.endObject();
}

void WriteRows(JsonWriter& json, const project::ProcedureTable& table) {
    json.key("row_count");
    json.value(table.rowCount());
    json.key("rows");
    json.beginArray();
    for (project::RowNumber r = 1; r <= table.rowCount(); ++r) {
        const project::ProcedureRow& row = table.row(r);
        json.beginObject();
        json.key("row");
        json.value(r);
        for (auto [name, value] : {std::pair{"file", &row.fileName}, {"name", &row.name}, {"mark", &row.mark},
                                   {"key", &row.key}, {"code", &row.code}}) {
            json.key(name);
            json.value(*value);
        }
        json.endObject();
    }
    json.endArray();
}

void WriteStatistics(JsonWriter& json, const project::Statistics& s) {
    json.key("stats");
    json.beginObject();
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

void WriteLoads(JsonWriter& json, const std::vector<project::SourceLoad>& loads) {
    json.key("loads");
    json.beginArray();
    for (const project::SourceLoad& load : loads) {
        json.beginObject();
        json.key("entry");
        json.value(load.entry);
        json.key("path");
        if (load.path) json.value(*load.path);
        else json.null();
        json.key("result");
        if (load.result) json.value(*load.result);
        else json.null();
        if (load.binary) {
            json.key("message");
            json.value(project::BinaryFileMessage(load.entry));
        }
        json.endObject();
    }
    json.endArray();
}

}  // namespace

int RunDump(BatchSession& session, const std::vector<std::string>& paths, std::ostream& out, std::ostream& err) {
    for (const std::string& path : paths) session.open(path);
    if (session.pathUnreadable()) return session.reportFailures(err);
    const project::Project& p = session.project();

    JsonWriter json;
    json.beginObject();
    WriteProject(json, session, p);
    WriteRows(json, p.procedures);
    WriteStrings(json, "graphics_refs", p.graphicsRefs);
    WriteStatistics(json, p.statistics);
    WriteLoads(json, session.loads());
    json.endObject();
    out << json.text() << '\n';
    return FinishOutput(out, err, session.reportFailures(err));
}

}  // namespace quillbox::cli
