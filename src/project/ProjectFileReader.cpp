/*
 * Fills a Project from the text of a project file. ReadProjectFile stores every line, then passes
 * each one to InterpretLine, which tries a table of keyed rules and, when none fits, judges the
 * line by its ending, so bare and keyed entries go through the same code. Source entries are
 * stored as whole lines with their keys, because SourceEntriesToLoad later chooses by key or
 * extension which of them to open. The ActiveX test depends on the stored lines, so it needs a
 * completed read.
 */
#include "project/ProjectFileReader.h"

#include "base/Text.h"
#include "project/LineReader.h"
#include "project/LoadTexts.h"
#include "project/Project.h"

#include <array>
#include <functional>

namespace quillbox::project {

namespace {

using text::DropEnds;

// A .VBP's line 1 is a keyed line (Type=Exe, Form=...) whose key is cut off; a .MAK's is the
// start-up file's bare name, taken as it stands.
std::string StartupEntry(std::string_view firstLine, ProjectKind kind) {
    if (text::Contains(firstLine, "MainModule")) {
        // From two characters after the first ";" (from the second character when there is none).
        const std::size_t semicolon = firstLine.find(';');
        // For "MainModule; Main" the semicolon is at 10, so the name starts at 12 and comes out as
        // "Main".
        const std::size_t start = semicolon == std::string_view::npos ? 1 : semicolon + 2;
        // A line that ends at its semicolon puts start one past the size, where substr would
        // throw; it gives an empty name instead.
        return start < firstLine.size() ? std::string(firstLine.substr(start)) : std::string();
    }
    if (kind == ProjectKind::Mak) return std::string(firstLine);
    // "Type=" and "Form=" are both five characters long: "Form=Form1.frm" leaves "Form1.frm".
    return std::string(DropEnds(firstLine, 5, 0));
}

// A keyed line's rule: the key as lower-case text and what the line does to the project.
struct KeyRule {
    std::string_view key;
    void (*apply)(Project&, std::string_view line);
};

void AppendSource(Project& p, std::string_view line) { p.sourceEntries.emplace_back(line); }

// The first matching rule wins, so "exename32" must stand before "exename", its own prefix. The
// counts passed to DropEnds cover the key, its "=" and, for quoted values, both quotes:
// Title="Demo" drops 7 and 1 characters and leaves Demo. The rules with empty bodies are needed
// too: they swallow their lines, which could otherwise be taken for modules or custom controls by
// their dot or ending. "object " ends in a blank, so a line starting "Object=" passes on to the
// ending test.
constexpr std::array kKeyRules = {
    KeyRule{"title", [](Project& p, std::string_view l) { p.info.title = DropEnds(l, 7, 1); }},
    KeyRule{"form=", [](Project& p, std::string_view l) { ++p.info.forms; AppendSource(p, l); }},
    KeyRule{"module=", [](Project& p, std::string_view l) { ++p.info.modules; AppendSource(p, l); }},
    KeyRule{"class=", [](Project& p, std::string_view l) { ++p.info.classes; AppendSource(p, l); }},
    KeyRule{"exename32", [](Project& p, std::string_view l) {
                p.info.exeName = std::string(DropEnds(l, 11, 1)) + "(32 bit)";
            }},
    KeyRule{"exename", [](Project& p, std::string_view l) { p.info.exeName = DropEnds(l, 9, 1); }},
    KeyRule{"iconform", [](Project& p, std::string_view l) {
                p.info.iconForm = std::string(DropEnds(l, 10, 1)) + ".frm";
            }},
    KeyRule{"helpcontextid", [](Project&, std::string_view) {}},
    KeyRule{"reference", [](Project&, std::string_view) {}},
    KeyRule{"object ", [](Project&, std::string_view) {}},
    KeyRule{"majorver", [](Project& p, std::string_view l) { p.info.majorVersion = DropEnds(l, 9, 0); }},
    KeyRule{"minorver", [](Project& p, std::string_view l) { p.info.minorVersion = DropEnds(l, 9, 0); }},
    KeyRule{"revisionver", [](Project& p, std::string_view l) { p.info.revisionVersion = DropEnds(l, 12, 0); }},
    KeyRule{"helpfile", [](Project& p, std::string_view l) { p.info.helpFile = DropEnds(l, 10, 1); }},
};

// Forms and the designers (user controls, user documents, property pages, designers),
// whose files are read like forms.
bool IsFormEntry(std::string_view entry) {
    for (std::string_view key : {"Form=", "UserControl=", "UserDocument=", "PropertyPage=", "Designer="})
        if (text::StartsWithIgnoringCase(entry, key)) return true;
    return false;
}

void InterpretLine(Project& project, std::string_view line) {
    for (const KeyRule& rule : kKeyRules) {
        if (text::StartsWithIgnoringCase(line, rule.key)) {
            rule.apply(project, line);
            return;
        }
    }
    // No key matched, so the ending decides. A line such as "UserControl=Gauge.ctl" also comes
    // this way: its dot makes it a source entry, counted as a module.
    const std::string_view last3 = text::LastChars(line, 3);
    if (last3 == "VBX" || last3 == "OCX") {
        ++project.info.customControls;
        project.customControls.emplace_back(line);
    } else if (text::Contains(line, ".")) {
        if (text::UpperAscii(last3) == "FRM") ++project.info.forms;
        else ++project.info.modules;
        AppendSource(project, line);
    }
}

}  // namespace

std::optional<Failure> ReadProjectFile(Project& project, const host::FileSystem& files, std::string_view path) {
    // The lists and the table are emptied before the read, so a failed read leaves no entries of
    // the project opened before.
    project.lines.clear();
    project.kind = KindOfProjectFile(path);
    project.sourceEntries.clear();
    project.customControls.clear();
    project.procedures.makeEmpty();

    const std::optional<std::string> bytes = files.readFile(path);
    if (!bytes) return Failure{FileNotFoundMessage(path)};
    for (LineReader reader(*bytes); !reader.atEnd();) project.lines.emplace_back(reader.next());

    ProjectInformation& info = project.info;
    // The rules increment the counts in here, so it has to be reset before the lines are
    // interpreted, or a second read would add to the first.
    info = ProjectInformation{};
    info.startup = StartupEntry(project.lines.empty() ? std::string_view() : project.lines.front(), project.kind);
    for (const std::string& line : project.lines) InterpretLine(project, line);
    return std::nullopt;
}

bool IsActiveXProject(const Project& project) {
    for (const std::string& line : project.lines) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || !text::EqualsIgnoringCase(text::TrimBlanks(line.substr(0, equals)), "Type"))
            continue;
        // The view is cut from the stored line itself because type is used after this statement; a
        // view into a temporary substring would dangle.
        const std::string_view type = text::TrimBlanks(std::string_view(line).substr(equals + 1));
        for (std::string_view activeX : {"OleDll", "OleExe", "Control"})
            if (text::EqualsIgnoringCase(type, activeX)) return true;
    }
    return false;
}

ProjectKind KindOfProjectFile(std::string_view path) {
    const std::string extension = text::UpperAscii(text::LastChars(path, 4));
    if (extension == ".MAK") return ProjectKind::Mak;
    if (extension == ".VBP") return ProjectKind::Vbp;
    return ProjectKind::None;
}

// Returns indices, not copies, so that a caller can rewrite the chosen entries in place, as the
// group loader does when it resolves their paths.
std::vector<std::size_t> SourceEntriesToLoad(const Project& project, std::string_view kind) {
    std::vector<std::size_t> load;
    const bool makFile = text::EqualsIgnoringCase(kind, "MAK");
    for (std::size_t i = 0; i < project.sourceEntries.size(); ++i) {
        const std::string& entry = project.sourceEntries[i];
        // .CLS and .BAS are looked for anywhere in the entry, which covers both "Module=Util;
        // Util.bas" and a bare path.
        const bool loads = makFile ? text::UpperAscii(text::LastChars(entry, 3)) != "DLL"
                                   : IsFormEntry(entry) || text::ContainsIgnoringCase(entry, ".CLS") ||
                                         text::ContainsIgnoringCase(entry, ".BAS");
        if (loads) load.push_back(i);
    }
    return load;
}

}  // namespace quillbox::project
