#pragma once

#include "project/ProcedureTable.h"

#include <QDialog>
#include <QString>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillbox::host {
class CodeEncoding;
}

namespace quillbox::shell {
class PlacesTable;
}

namespace quillbox::find {

// What the find window keeps between searches, also while it is not loaded.
struct FindState {
    QString searchText;    // the search box, stored by "&Find" and "Cancel"
    bool exact = false;    // the exact flag: follows the "Exact" box
    QString searched;      // the search text of the last search
    bool searchedExact = false;
    std::vector<project::RowNumber> foundRows;  // the rows the last search listed
};

// frmFind, the "Find" window: searches the code text of every procedure-table row and
// lists each row that holds the text. A tool window owned by the main window; "Cancel"
// unloads it.
class FindWindow : public QDialog {
    Q_OBJECT
public:
    // Typed text is searched for, and hits named, in the encoding (CodeEncoding.h).
    FindWindow(const project::ProcedureTable& table, const host::CodeEncoding& encoding, FindState& state,
               QWidget* mainWindow);

    void setSearchText(const QString& text);
    void clearHits();

signals:
    // A hit was double-clicked: its procedure-table row and the file name it lists.
    void hitChosen(project::RowNumber row, const QString& fileName);
    // A search has listed its hits (the state holds their rows).
    void searched();

protected:
    // "Cancel", Esc and the close box: the flag is kept and the window unloads.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runSearch();
    void chooseHit();

    const project::ProcedureTable& table_;
    const host::CodeEncoding& encoding_;
    FindState& state_;
    QLineEdit* text1_;
    QPushButton* cmdFind_;
    QCheckBox* chkCase_;
    QLabel* label2_;
    shell::PlacesTable* list1_;
};

}  // namespace quillbox::find
