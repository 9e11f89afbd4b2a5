#pragma once

#include "analysis/CounselRun.h"
#include "project/ProcedureTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::project {
struct Project;
class RootedPaths;
}
namespace quillbox::index {
class SymbolIndex;
}

namespace quillbox::analysis {

enum class FindingKind { Declaration, Constant, Variable, Procedure, LocalVariable, OrphanFrx };

// The kinds' names, in FindingKind order: "declaration", ..., "orphan FRX file".
extern const std::array<std::string_view, 6> kFindingKindNames;

inline constexpr std::string_view kNoReference = "no reference found";
inline constexpr std::string_view kOnlyRemovableUsers = "used only by code that is itself removable";
inline constexpr std::string_view kPublicInActiveX = "Public in an ActiveX project";
inline constexpr std::string_view kCalledByVb = "called by VB itself";

// One removable item of a run, as other programs read it. Texts are UTF-8.
struct Finding {
    FindingKind kind = FindingKind::Procedure;
    std::string name;        // as written in the code
    std::string file;        // as RootedPaths names it: relative to the root, or absolute outside it
    std::uint32_t line = 0;  // 1-based line of the declaration's or header's name; 0 for an orphan FRX file
    std::uint32_t column = 0;  // 1-based column of the name in UTF-16 units of its line; 0 when not known
    std::string procedure;   // the procedure a local variable sits in; empty elsewhere
    std::string_view reason;
    bool note = false;  // level "note" (may be used after all), otherwise "removable"
    int tier = 1;       // 1: listed by the report; 2: used only by removable code
    std::int64_t resolvedUses = 0;  // uses the index resolves from code that stays
    project::RowNumber row = 0;     // the procedure-table row it was found in; 0 for an orphan FRX file
    std::string project;  // of a group's finding: the project file of the first project holding its file
};

// Tier 1 is every item of the report, in its order; tier 2 follows: the procedures,
// Declares and globals whose every referring row is a removable procedure, to a fixed
// point. A note replaces "removable" for a procedure named in an
// "Attribute NAME.VB_UserMemId" line and, in an ActiveX project (Type OleDll, OleExe or
// Control), for the Public procedures and globals of its classes and controls. The
// decisions are the run's; each finding is then placed at its symbol in the index
// (PlaceFindingsOnIndex). Files are named by paths.
std::vector<Finding> CounselFindings(const project::Project& project, const CounselResult& run,
                                     const index::SymbolIndex& index, const project::RootedPaths& paths);

// The same where activeX tells the rows of an ActiveX project (the projects of a group
// differ in type).
using RowsOfActiveX = std::function<bool(const project::ProcedureRow&)>;
std::vector<Finding> CounselFindings(const project::Project& project, const CounselResult& run,
                                     const index::SymbolIndex& index, const project::RootedPaths& paths,
                                     const RowsOfActiveX& activeX);

}  // namespace quillbox::analysis
