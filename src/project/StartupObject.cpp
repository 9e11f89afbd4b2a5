/*
 * Finds the file behind a project's start-up object and words it for display. The
 * ResolveStartupObject overloads take the value from the project's stored lines, search the
 * procedure table for a matching row and write the result to project.info.startup. The rows have
 * to be loaded first, since the search sees just what the table holds. StartupShown and
 * StartupLine work from that string alone and tell a form from a Sub Main file by its last three
 * characters.
 */
#include "project/StartupObject.h"

#include "base/Text.h"
#include "project/Project.h"
#include "project/SourceReader.h"

#include <algorithm>
#include <optional>

namespace quillbox::project {

namespace {

constexpr std::string_view kNone = "(None)";

bool IsFormFile(std::string_view startup) { return text::UpperAscii(text::LastChars(startup, 3)) == "FRM"; }

// The value of the first "Startup=" line without one pair of surrounding quotes.
std::optional<std::string> StartupValue(const Project& project) {
    // The empty test must come first, because front() on an empty vector is undefined.
    if (project.lines.empty() || text::Contains(project.lines.front(), "MainModule")) return std::nullopt;
    constexpr std::string_view kKey = "Startup=";
    const auto line = std::find_if(project.lines.begin(), project.lines.end(),
                                   [&](const std::string& l) { return text::StartsWithIgnoringCase(l, kKey); });
    if (line == project.lines.end()) return std::nullopt;
    std::string_view value = std::string_view(*line).substr(kKey.size());
    // The size test keeps a lone quote from serving as both the opening and the closing one. A
    // quoted Form1 has 7 characters, and substr(1, 5) leaves Form1.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// Compares whole lines, so the attribute of Form1 does not match that of Form10. For "a", CRLF,
// "b" start runs 0, 3, 6 and the loop ends, as 6 is past the size of 4.
bool HoldsLine(std::string_view code, std::string_view wanted) {
    for (std::size_t start = 0; start < code.size();) {
        std::size_t end = code.find(text::kCrLf, start);
        if (end == std::string_view::npos) end = code.size();
        if (text::EqualsIgnoringCase(code.substr(start, end - start), wanted)) return true;
        start = end + text::kCrLf.size();
    }
    return false;
}

std::string FileOfSubMain(const ProcedureTable& table, const RowsOfProject& held) {
    // The search starts at row 1, so row 0 is never considered. The result is empty when no held
    // row matches.
    for (RowNumber r = 1; r <= table.rowCount(); ++r) {
        const ProcedureRow& row = table.row(r);
        if (!held(row)) continue;
        const std::string_view name = text::TrimBlanks(row.name);
        if (text::EqualsIgnoringCase(name, "Main") || text::EqualsIgnoringCase(name, "Sub Main")) return row.fileName;
    }
    return {};
}

std::string FileOfForm(const ProcedureTable& table, std::string_view formName, const RowsOfProject& held) {
    const std::string attribute = "Attribute VB_Name = \"" + std::string(formName) + "\"";
    for (RowNumber r = 1; r <= table.rowCount(); ++r) {
        const ProcedureRow& row = table.row(r);
        if (held(row) && row.name == "(attributes)" && IsFormRuleFile(row.fileName) && HoldsLine(row.code, attribute))
            return row.fileName;
    }
    return std::string(formName) + ".frm";
}

}  // namespace

void ResolveStartupObject(Project& project) {
    ResolveStartupObject(project, project.procedures, [](const ProcedureRow&) { return true; });
}

void ResolveStartupObject(Project& project, const ProcedureTable& table, const RowsOfProject& held) {
    if (project.kind != ProjectKind::Vbp) return;
    const std::optional<std::string> value = StartupValue(project);
    // Without a value, info.startup keeps what it held before.
    if (!value) return;
    if (text::EqualsIgnoringCase(*value, "Sub Main")) project.info.startup = FileOfSubMain(table, held);
    else if (text::EqualsIgnoringCase(*value, kNone)) project.info.startup = kNone;
    else project.info.startup = FileOfForm(table, *value, held);
}

std::string StartupShown(std::string_view startup) {
    if (IsFormFile(startup) || startup == kNone) return std::string(startup);
    return "Sub Main() in " + std::string(startup);
}

std::string StartupLine(std::string_view startup) {
    if (IsFormFile(startup)) return "Start up: Form_Load " + std::string(startup);
    if (startup == kNone) return "Start up: (None)";
    return "Start up: Sub Main() in " + std::string(startup);
}

}  // namespace quillbox::project
