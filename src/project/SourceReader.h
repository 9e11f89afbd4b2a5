#pragma once

#include "host/FileSystem.h"
#include "project/ProcedureTable.h"
#include "project/Statistics.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::project {

struct Project;

inline constexpr RowNumber kFileNotFound = -1;
inline constexpr RowNumber kErrorReadingFile = -2;

// Reads one source file into the procedure table: skips the form description or
// class header, records the form's .FRX reference, stores the "Attribute" lines, the
// declarations and one row per procedure under fileName, and counts every code line.
// Returns the row to show first (0 when there is none), kFileNotFound or
// kErrorReadingFile. Rows stored before an error stay.
RowNumber ReadSourceFile(Project& project, const host::FileSystem& files, std::string_view path,
                         std::string_view fileName);

// One source file read as ReadSourceFile reads it into a table whose last row is row 0,
// apart from any project, so that many files can be read at once.
struct SplitSource {
    ProcedureTable rows;
    Statistics counts;
    std::vector<std::string> graphicsRefs;
    RowNumber result = 0;
};
SplitSource SplitSourceFile(const host::FileSystem& files, std::string_view path, std::string_view fileName);

// Appends a split file after the table's last row, renumbering its rows and keys, and
// adds its counts and graphics references: the project then holds what ReadSourceFile
// would have left. Returns ReadSourceFile's result.
RowNumber AppendSource(Project& project, SplitSource&& source);

// True when the trimmed line T starts a procedure:
// ^(Public |Private |Friend )?(Static )?(Sub |Function |Property )
bool IsProcedureHeader(std::string_view trimmed);

// True when the trimmed line ends a procedure: End Sub, End Function or End Property,
// alone or followed by a remark.
bool IsProcedureEnd(std::string_view trimmed);

// The text strictly between the first blank (the second when the header begins with
// "Static") and the first "(". Nothing when the header has no "(" there.
std::optional<std::string> ProcedureName(std::string_view header);

// True when the text contains one of the event-name fragments ("_Click", "_Load" ...).
bool IsEventProcedure(std::string_view text);

}  // namespace quillbox::project
