#pragma once

#include "host/FileSystem.h"
#include "project/ProcedureTable.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillbox::project {

struct Project;

inline constexpr RowNumber kFileNotFound = -1;
inline constexpr RowNumber kErrorReadingFile = -2;

// Reads one source file into the procedure table: skips the form description (of a
// form or a designer: .FRM, .CTL, .DOB, .PAG, .DSR) or class header, records the
// form's .FRX reference, stores the "Attribute" lines, the
// declarations and one row per procedure under fileName, and counts every code line.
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

// True for the files read by the form rule (description up to "End"): forms and
// designers, .FRM, .CTL, .DOB, .PAG, .DSR in any case.
bool IsFormRuleFile(std::string_view path);

// True when a NUL byte stands among the first 64 bytes: the older binary file format.
bool IsBinarySource(std::string_view bytes);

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
