#pragma once

#include "host/FileSystem.h"
#include "project/ProcedureTable.h"
#include "project/Statistics.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::project {

struct Project;

inline constexpr RowNumber kFileNotFound = -1;
inline constexpr RowNumber kErrorReadingFile = -2;

// Reads one source file into the procedure table: skips the form description (of a
// form or a designer: .FRM, .CTL, .DOB, .PAG, .DSR) or class header, records the
// form's .FRX reference, stores the "Attribute" lines, the
// declarations and one row per procedure under fileName, and counts every code line.
// Every code line is stored, empty ones too, except a file's last lines after its last
// procedure when they are all empty or blanks; other lines there go with that procedure.
// Returns the row to show first (0 when there is none), kFileNotFound or
// kErrorReadingFile. Rows stored before an error stay.
RowNumber ReadSourceFile(Project& project, const host::FileSystem& files, std::string_view path,
                         std::string_view fileName);

struct SourceRead {
    RowNumber result = 0;
    bool binary = false;  // not split: saved in the binary format (result kErrorReadingFile)
};

// ReadSourceFile, telling a file saved in binary format from other read errors.
SourceRead ReadSource(Project& project, const host::FileSystem& files, std::string_view path,
                      std::string_view fileName);

// The extensions of the files read by the form rule (description up to "End"): forms
// and designers.
inline constexpr std::array<std::string_view, 5> kFormRuleExtensions{".frm", ".ctl", ".dob", ".pag", ".dsr"};

// True for the files read by the form rule: a path ending in one of kFormRuleExtensions
// without its dot, in any case.
bool IsFormRuleFile(std::string_view path);

// True when a NUL byte stands among the first 64 bytes: the older binary file format.
bool IsBinarySource(std::string_view bytes);

// One source file read as ReadSource reads it into a table whose last row is row 0,
// apart from any project, so that many files can be read at once.
struct SplitSource {
    ProcedureTable rows;
    Statistics counts;
    std::vector<std::string> graphicsRefs;
    SourceRead read;
};
SplitSource SplitSourceFile(const host::FileSystem& files, std::string_view path, std::string_view fileName);

// Appends split files in their order after the table's last row, renumbering their rows
// and keys (on several threads), and adds their counts and graphics references: the
// project then holds what ReadSource would have left, file after file. Returns
// ReadSource's answer for each.
std::vector<SourceRead> AppendSources(Project& project, std::vector<SplitSource>& sources);

// True when the trimmed line T starts a procedure:
// ^(Public |Private |Friend )?(Static )?(Sub |Function |Property )
bool IsProcedureHeader(std::string_view trimmed);

// True when the trimmed line ends a procedure: End Sub, End Function or End Property,
// alone or followed by a remark.
bool IsProcedureEnd(std::string_view trimmed);

// The text strictly between the first blank (the second when the header begins with
// "Static") and the first "(". Nothing when the header has no "(" there.
std::optional<std::string> ProcedureName(std::string_view header);

// The name both tools search for a recorded procedure name: without its leading
// "Sub ", "Function ", "Property ", "Get ", "Let ", "Set " and "Static " (ignoring
// case, as often as they come), so Sub Foo and Property Get Foo are searched as Foo.
std::string_view SearchName(std::string_view recordedName);

// True when the text contains one of the event-name fragments ("_Click", "_Load" ...).
bool IsEventProcedure(std::string_view text);

}  // namespace quillbox::project
