#pragma once

#include "host/FileSystem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::check {

// What keeps VB from loading a project that git checked out.
enum class FindingKind {
    Unreadable,                // the project file itself
    LfLineEnds,                // a source whose lines all end in LF alone
    MixedLineEnds,             // CR LF and LF alone in one source
    CaseOnly,                  // an entry found only ignoring letter case: a note, Windows finds it
    Missing,                   // an entry (or a form's FRX file) that is not there
    FrxReferencePastEnd,       // a form's FRX offset at or past the FRX file's end
    FrxReferenceIntoNoRecord,  // a form's FRX offset where no record starts
    FrxRecordPastEnd,          // an FRX record whose size reaches past the file's end
    UnusedControl,             // an Object= line whose control no form or user control places
    BinarySource,              // a source saved in VB3's binary format
};

struct Finding {
    FindingKind kind;
    // Relative to the project's folder, "/" separated, as the project names it (a form's
    // FRX file: its path beside the form); empty for the project file itself.
    std::string file;
    std::string detail;    // the name on disk, the offset, the Object= line ...
    std::size_t line = 0;  // the project file's line that names file (from 1); 0 for the project file
};

struct ProjectCheck {
    std::string path;
    std::vector<Finding> findings;  // in the project's entry order
};

// Checks a .VBP or .MAK project and the files it names. projectPath is best absolute:
// a "..\" entry climbs from its folder.
ProjectCheck CheckProject(const host::FileSystem& files, std::string_view projectPath);

// The path of the project's file that the finding names, where it is (or would be) on
// disk; nothing for the project file itself and for a control's file, which lies among
// the system's.
std::optional<std::string> FindingPath(const ProjectCheck& check, const Finding& finding);

// Whether VB loads the project with the finding all the same (on Windows).
bool IsNote(FindingKind kind);

// "lf-line-ends", "case-only" ...: the kind as the JSON output names it.
std::string_view FindingKindName(FindingKind kind);

// The finding as one sentence: "Form1.frm: LF line ends".
std::string FindingText(const Finding& finding);

}  // namespace quillbox::check
