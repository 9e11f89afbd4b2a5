/*
 * Classifies code lines by the words they contain and lays out the totals for the project
 * information window. CountLine is called once per line and adds to a Statistics object that its
 * caller owns, so totals build up over many files until ResetStatistics clears them.
 * ProjectInformationItems only reads, joining those counters with the names and file counts held
 * in project.info.
 */
#include "project/Statistics.h"

#include "base/Text.h"
#include "project/Project.h"
#include "project/StartupObject.h"

namespace quillbox::project {

using text::Contains;

// A line raises at most one of the statement counters, the first whose word it contains, so the
// order of the tests matters: "Declare Function Foo" counts as an API declaration and not as a
// function. The blank after "Sub" and "Function" keeps a bare "End Sub" or "End Function" out.
// sourceSize is not changed here.
void CountLine(Statistics& s, std::string_view line, bool classFile) {
    if (!text::TrimBlanks(line).empty()) {
        ++s.linesOfCode;
        // A line adds one remark at most, and a line that holds only a remark also counts as a
        // line of code.
        if (Contains(line, "'")) ++s.remarks;
    }
    const bool hasParen = Contains(line, "(");
    if (Contains(line, "Declare ")) {
        ++s.apiDeclarations;
    } else if (Contains(line, "Sub ")) {
        ++s.subs;
    } else if (Contains(line, "Function ")) {
        ++s.functions;
    } else if (Contains(line, "Global ")) {
        // Const is tested before the parenthesis, so "Global Const A = (1)" is a constant and not
        // an array.
        if (Contains(line, "Const")) ++s.globalConstants;
        else if (hasParen) ++s.globalArrays;
        else ++s.globalVariables;
    } else if (Contains(line, "Dim ")) {
        // "Dim a(5) As Integer" counts as an array and "Dim a, b" as one variable, since lines are
        // counted and not names.
        if (hasParen) ++s.localArrays;
        else ++s.localVariables;
    } else if (classFile && Contains(line, "Private ") && Contains(line, "As")) {
        // "Private Sub" and "Private Function" lines were taken by the tests above; "Private total
        // As Long" gets here, and only for a class file.
        ++s.privateDeclarations;
    } else if (classFile && Contains(line, "Public ") && Contains(line, "As")) {
        ++s.publicDeclarations;
    }
}

// Assigning a fresh object also clears a counter added later, provided it has a default value of
// zero.
void ResetStatistics(Statistics& statistics) { statistics = Statistics{}; }

std::vector<InformationItem> ProjectInformationItems(const Project& project) {
    const ProjectInformation& info = project.info;
    const Statistics& s = project.statistics;
    auto number = [](std::int64_t n) { return std::to_string(n); };
    // The version is joined as text, so "1", "0" and "3" show as 1.0.3. The file, class, form and
    // control counts come from info, the other numbers from the statistics.
    return {
        {"ToonStartup", "Startup", StartupShown(info.startup)},
        {"ToonProjNaam", "Name project", info.title},
        {"ToonExeNaam", "Name Exefile", info.exeName},
        {"ToonVersion", "Version", info.majorVersion + "." + info.minorVersion + "." + info.revisionVersion},
        {"ToonIconform", "Iconform", info.iconForm},
        {"ToonHelpfile", "Helpfile", info.helpFile},
        {"ToonSourceSize", "Size sourcecode", number(s.sourceSize) + " bytes"},
        {"ToonBronAant", "Number of sourcefiles", number(info.modules)},
        {"ToonClassAant", "Number of class files", number(info.classes)},
        {"ToonFRMAant", "Number of *.FRM files", number(info.forms)},
        {"ToonVBXAant", "Number of *.VBX files", number(info.customControls)},
        {"ToonFunctieAantal", "Number of functions", number(s.functions)},
        {"ToonSubAantal", "Number of subs", number(s.subs)},
        {"ToonLOC", "Lines of code (LOC)", number(s.linesOfCode)},
        {"ToonAantalRems", "Number of remarks", number(s.remarks)},
        {"ToonDeclAantal", "Number of API declarations", number(s.apiDeclarations)},
        {"ToonConstAantal", "Number of global constants", number(s.globalConstants)},
        {"ToonVarsAantal", "Number of global variables", number(s.globalVariables)},
        {"ToonArraysAantal", "Number of global arrays", number(s.globalArrays)},
        {"ToonLocVarsAantal", "Number of local variables", number(s.localVariables)},
        {"ToonLocArraysAantal", "Number of local arrays", number(s.localArrays)},
        {"ToonPrivDecl", "Number of private declarations", number(s.privateDeclarations)},
        {"ToonPubDecl", "Number of public declarations", number(s.publicDeclarations)},
    };
}

}  // namespace quillbox::project
