#pragma once

#include "lsp/KeptModel.h"
#include "lsp/ProtocolPositions.h"
#include "lsp/Workspace.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillbox::lsp {

// The diagnostics of every file of a project, by absolute path: a file without any has
// an empty list.
using ProjectDiagnostics = std::map<std::string, Json>;

// What the diagnostics of one project are made from, taken at one moment, so that they
// can be made away from the files the requests read.
struct DiagnosticsSnapshot {
    ServedProject project;  // its index and texts shared with the requests'
    OverlayFiles::Texts openTexts;
    PositionEncoding units = PositionEncoding::Utf16;
    bool checkDisk = true;  // check the files on disk again; otherwise check's findings stay as they were
    bool reloadModel = true;  // the project file changed: its model is loaded anew, not only the changed files' rows
};

// The diagnostics of one project: those of its code, and check's when the disk was checked.
struct MadeDiagnostics {
    std::string project;                     // its path
    ProjectDiagnostics code;                 // of every served file
    std::optional<ProjectDiagnostics> disk;  // check's, on the project file and on the sources they name
};

// Per file: the text the unended procedures were found in, and their diagnostics.
using UnendedByText = std::vector<std::pair<std::shared_ptr<const SourceText>, Json>>;

// What the diagnostics of one project keep from one change to the next.
struct DiagnosticsMemory {
    KeptModel model;
    UnendedByText unended;
};

// Brings the project's kept model to the snapshot's files and gathers, with the snapshot's index, CodeCounsel's findings
// (removable items marked unnecessary, notes as hints), check's findings for the project file and sources as they are
// on disk (when the snapshot asks for them), and procedures the file ends inside. Codes are the SARIF rule ids
// (check's: its kind names), with a link to the rule's help.
MadeDiagnostics DiagnoseProject(const DiagnosticsSnapshot& snapshot, DiagnosticsMemory& memory);

}  // namespace quillbox::lsp
