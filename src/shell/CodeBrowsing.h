#pragma once

#include "project/ProcedureTable.h"

#include <optional>

namespace quillbox::shell {

// Browsing the sections of source code as a tool may: which one the lists name, choosing
// one as the user would, and showing a row at one of its lines.
class CodeBrowsing {
public:
    // The row of the "Proc:" entry chosen, if one is.
    virtual std::optional<project::RowNumber> chosenSection() const = 0;
    // The row of the entry chosen in either list, if one is.
    virtual std::optional<project::RowNumber> shownSection() const = 0;
    virtual int sectionCount() const = 0;
    // Chooses the index-th "Proc:" entry as the user would: its code shows.
    virtual void chooseSection(int index) = 0;
    // Shows a row in its file's window, as if chosen from its list, with the cursor at the
    // start of its code line `line` (from 0).
    virtual void showRowAt(project::RowNumber row, int line) = 0;

protected:
    ~CodeBrowsing() = default;
};

}  // namespace quillbox::shell
