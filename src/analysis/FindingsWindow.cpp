/*
 * Lists findings as rows of a places table and reports which one the user activates. The
 * constructor wires the table once, and showFindings hands it a whole list at a time. An activated
 * row is turned back by placeOf into the number findingChosen carries, so that number belongs to
 * the list last shown.
 */
#include "analysis/FindingsWindow.h"

#include "base/Text.h"
#include "host/qtkit/ShownText.h"
#include "project/ProcedureTable.h"
#include "project/SourceReader.h"
#include "shell/PlacesTable.h"

#include <QVBoxLayout>

namespace quillbox::analysis {
namespace {

// "variable mCount: no reference found".
QString FindingNote(const Finding& finding) {
    // The kind's value is the position in kFindingKindNames, so the names must stay in the enum's
    // order.
    return QString::fromUtf8(kFindingKindNames[static_cast<std::size_t>(finding.kind)]) + " " +
           QString::fromStdString(finding.name) + ": " + QString::fromUtf8(finding.reason);
}

}  // namespace

FindingsWindow::FindingsWindow(const host::CodeEncoding& encoding, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Tool), encoding_(encoding) {
    setObjectName("frmFindings");
    setWindowTitle("CodeCounsel findings");
    setModal(false);
    table_ = new shell::PlacesTable(this, "Finding");
    table_->setObjectName("List1");
    (new QVBoxLayout(this))->addWidget(table_);
    resize(720, 360);
    connect(table_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { emit findingChosen(shell::PlacesTable::placeOf(*item)); });
}

void FindingsWindow::showFindings(const std::vector<Finding>& findings, const project::ProcedureTable& table) {
    std::vector<shell::PlaceColumns> places;
    for (const Finding& finding : findings) {
        // Rows count from 1; a finding with row 0 stands in no table row and gets an empty
        // section.
        const std::string_view section =
            finding.row > 0 ? text::TrimBlanks(project::SearchName(table.row(finding.row).name)) : std::string_view();
        places.push_back({QString::fromStdString(finding.file), host::ShownName(encoding_, section),
                          static_cast<std::int64_t>(finding.line), FindingNote(finding)});
    }
    table_->setPlaces(places);
}

}  // namespace quillbox::analysis
