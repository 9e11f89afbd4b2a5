#pragma once

#include "project/ProcedureTable.h"

#include <functional>
#include <string>
#include <string_view>

namespace quillbox::project {

struct Project;

// The startup entry of a ".VBP" that names its start-up object on a "Startup=" line
// (and whose line 1 has no "MainModule"), once its entries are loaded: for "Sub Main"
// the file of the first row named Main or Sub Main, for "(None)" "(None)", otherwise
// the file of the form-rule source whose VB_Name is the value (the value and ".frm"
// when none is loaded). Other projects keep the entry taken from line 1.
void ResolveStartupObject(Project& project);

// The same for a project file whose rows are those of table that held takes (a project
// of a group, whose rows stand among the other projects').
using RowsOfProject = std::function<bool(const ProcedureRow&)>;
void ResolveStartupObject(Project& project, const ProcedureTable& table, const RowsOfProject& held);

// How the information window shows a startup entry: a form file as it is, "(None)",
// otherwise "Sub Main() in " and the entry.
std::string StartupShown(std::string_view startup);

// The start-up line of the listing's project page: "Start up: Form_Load " and a form
// file, "Start up: (None)", otherwise "Start up: Sub Main() in " and the entry.
std::string StartupLine(std::string_view startup);

}  // namespace quillbox::project
