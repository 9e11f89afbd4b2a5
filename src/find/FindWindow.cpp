/*
 * Lets the user type a text, searches the project for it and lists the rows that hold it. The
 * window is deleted when it closes, so what must outlast it is written to the FindState it was
 * given by reference. A search fills the list and the state's foundRows in the same order; a
 * double-click uses the place in the list as an index into those rows and emits hitChosen. Both
 * the procedure table and the state must outlive the window.
 */
#include "find/FindWindow.h"

#include "base/NameAndVersion.h"
#include "host/qtkit/OverridePointer.h"
#include "host/qtkit/ShownText.h"
#include "shell/PlacesTable.h"
#include "find/TypedSearch.h"
#include "shell/PlaceArithmetic.h"
#include "shell/WindowPlaces.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace quillbox::find {

namespace {

// A control at its place in twips.
template <typename Control>
Control* Placed(Control* control, const char* name, const shell::WindowPlace& place) {
    control->setObjectName(name);
    ApplyPlace(*control, place);
    return control;
}

void PaintGrey(QWidget& control) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    control.setPalette(palette);
}

}  // namespace

FindWindow::FindWindow(const project::ProcedureTable& table, const host::CodeEncoding& encoding, FindState& state,
                       QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Tool), table_(table), encoding_(encoding), state_(state) {
    setObjectName("frmFind");
    setWindowTitle("Find");
    // Closing deletes the window, so a pointer kept to it elsewhere has to notice that, as a
    // QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    Placed(new QLabel("Find", this), "Label1", {120, 240, 975, 255});
    text1_ = Placed(new QLineEdit(this), "Text1", {1200, 240, 2415, 285});
    cmdFind_ = Placed(new QPushButton("&Find", this), "cmdFind", {3720, 120, 1092, 372});
    chkCase_ = Placed(new QCheckBox("Exact", this), "chkCase", {120, 720, 975, 255});
    auto* cancel = Placed(new QPushButton("Cancel", this), "cmdcancel", {3720, 600, 1092, 372});
    label2_ = Placed(new QLabel(this), "Label2", {1200, 765, 2415, 210});
    list1_ = Placed(new shell::PlacesTable(this), "List1", {120, 1200, 4695, 2985});
    Placed(new QLabel(QString::fromStdString(NameAndVersion()), this), "lblVersie", {180, 4440, 4635, 255});
    setFixedSize(shell::PixelsFromTwips(4950), shell::PixelsFromTwips(4725));
    PaintGrey(*text1_);
    PaintGrey(*list1_);
    cmdFind_->setDefault(true);
    cmdFind_->setEnabled(false);
    // Only the exact flag is taken from the state here; the search box stays empty until
    // setSearchText is called.
    chkCase_->setChecked(state_.exact);
    text1_->installEventFilter(this);

    connect(text1_, &QLineEdit::textChanged, this, [this](const QString& text) { cmdFind_->setEnabled(!text.isEmpty()); });
    connect(chkCase_, &QCheckBox::toggled, this, [this](bool checked) { state_.exact = checked; });
    connect(cmdFind_, &QPushButton::clicked, this, &FindWindow::runSearch);
    connect(cancel, &QPushButton::clicked, this, &FindWindow::reject);
    connect(list1_, &QTreeWidget::itemDoubleClicked, this, &FindWindow::chooseHit);
}

void FindWindow::setSearchText(const QString& text) {
    text1_->setText(text);
    // QLineEdit emits textChanged only when the text differs, so the button is also set here.
    cmdFind_->setEnabled(!text.isEmpty());
}

void FindWindow::clearHits() { list1_->clear(); }

void FindWindow::runSearch() {
    // The wait pointer lasts as long as this object, which is to the end of the search.
    const host::OverridePointer busy(Qt::WaitCursor);
    label2_->clear();
    state_.searchText = text1_->text();
    const bool exact = chkCase_->isChecked();
    state_.searched = state_.searchText;
    state_.searchedExact = exact;
    // Emptied and refilled together with places: entry i of one belongs to entry i of the other,
    // which chooseHit relies on.
    state_.foundRows.clear();
    std::vector<shell::PlaceColumns> places;
    for (const FindHit& hit : FindTyped(encoding_, table_, state_.searched, exact)) {
        const project::ProcedureRow& row = table_.row(hit.row);
        // This line counts from 0 within the row's code; fileLine then turns it into the line
        // listed for the file.
        const std::uint32_t line = FirstHitLine(encoding_, row.code, state_.searched, exact);
        const QString item = host::ShownName(encoding_, hit.item);  // file name, tab, section or procedure
        // Main.frm, tab, Load splits into Main.frm and Load; the second part takes everything
        // behind the first tab.
        places.push_back({item.section('\t', 0, 0), item.section('\t', 1), row.lines.fileLine(line), {}});
        state_.foundRows.push_back(hit.row);
    }
    list1_->setPlaces(places);
    list1_->setCurrentItem(nullptr);
    label2_->setText("Number of hits: " + QString::number(places.size()));
    emit searched();
}

void FindWindow::chooseHit() {
    const QTreeWidgetItem* item = list1_->currentItem();
    // An item can be current without being selected, so both are required before a hit is opened.
    if (!item || !item->isSelected()) return;
    const std::size_t place = shell::PlacesTable::placeOf(*item);
    // The index is checked against the rows because clearHits empties the list but leaves
    // foundRows as it was.
    if (place < state_.foundRows.size()) emit hitChosen(state_.foundRows[place], item->text(0));
}

void FindWindow::reject() {
    // Stored first, while the controls still exist. QDialog::reject then hides the window, so the
    // close event that close() sends finds it no longer visible and does not call reject again.
    state_.exact = chkCase_->isChecked();
    state_.searchText = text1_->text();
    QDialog::reject();
    close();
}

bool FindWindow::eventFilter(QObject* watched, QEvent* event) {
    // After the click that brought the focus has placed the cursor.
    if (watched == text1_ && event->type() == QEvent::FocusIn) QTimer::singleShot(0, text1_, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

}  // namespace quillbox::find
