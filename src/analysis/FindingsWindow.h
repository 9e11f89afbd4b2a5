#pragma once

#include "analysis/Findings.h"

#include <QDialog>

#include <cstddef>
#include <vector>

namespace quillbox::host {
class CodeEncoding;
}

namespace quillbox::project {
class ProcedureTable;
}

namespace quillbox::shell {
class PlacesTable;
}

namespace quillbox::analysis {

// frmFindings, "CodeCounsel findings": the last run's findings as a table of File,
// Procedure, Line and Finding that sorts by a clicked heading. A tool window owned by the
// main window; a double-clicked (or entered) finding asks to be shown.
class FindingsWindow : public QDialog {
    Q_OBJECT
public:
    FindingsWindow(const host::CodeEncoding& encoding, QWidget* mainWindow);

    // Lists the findings; the sections they stand in are named from the table's rows.
    void showFindings(const std::vector<Finding>& findings, const project::ProcedureTable& table);

signals:
    // The finding's number in the list shown.
    void findingChosen(std::size_t index);

private:
    const host::CodeEncoding& encoding_;
    shell::PlacesTable* table_;
};

}  // namespace quillbox::analysis
