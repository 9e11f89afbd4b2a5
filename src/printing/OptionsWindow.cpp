/*
 * Builds one dialog with two frames, general options and print options, and shows the one a mode
 * number selects. Each showing refills the frame's fields, then runs modally until a button or
 * closing hides the window. The general frame is filled from the options in effect and hands
 * changes back through a callback; the print frame exchanges its values with the settings store
 * alone. A table pairing each print check box with its option field drives both filling and
 * reading.
 */
#include "printing/OptionsWindow.h"

#include "host/qtkit/CodeEncoding.h"
#include "host/qtkit/ShownText.h"
#include "shell/WindowPlaces.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quillbox::printing {

namespace {

// The parent owns the box, so the raw pointer stays valid as long as the frame does.
QCheckBox* CheckBox(const char* name, const QString& caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QLabel* Label(const char* name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// The row has no parent yet; the caller's addLayout takes ownership. The leading stretch pushes
// both buttons to the right.
QHBoxLayout* ButtonRow(QPushButton* apply, QPushButton* cancel) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(apply);
    row->addWidget(cancel);
    return row;
}

// A check box holds 0, 1 or 2 (greyed); a greyed box becomes two-state once clicked.
void SetCheckValue(QCheckBox& box, CheckValue value) {
    // Three states are allowed only while the value is 2. A value other than 1 or 2 shows as
    // unchecked.
    box.setTristate(value == 2);
    box.setCheckState(value == 2 ? Qt::PartiallyChecked : value == 1 ? Qt::Checked : Qt::Unchecked);
}

// Spelled out because Qt numbers the states differently: its PartiallyChecked is 1 and its Checked
// is 2, so a plain cast would swap checked and greyed.
CheckValue CheckValueOf(const QCheckBox& box) {
    switch (box.checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    case Qt::Unchecked: break;
    }
    return 0;
}

}  // namespace

// options, encoding and settings are held by reference and must outlive the window. Since options
// is read anew at each use, a change made elsewhere shows the next time the general frame opens.
OptionsWindow::OptionsWindow(const shell::Options& options, ApplyOptions apply, const host::CodeEncoding& encoding,
                             host::SettingsStore& settings, QWidget* mainWindow)
    : QDialog(mainWindow),
      options_(options),
      apply_(std::move(apply)),
      encoding_(encoding),
      settings_(settings),
      mainWindow_(mainWindow) {
    setObjectName("Form3");
    setWindowTitle("QuillBox configuration");
    generalFrame_ = makeGeneralFrame();
    printFrame_ = makePrintFrame();
    frames_ = new QStackedWidget(this);  // both frames at one place, one shown at a time
    frames_->addWidget(generalFrame_);
    frames_->addWidget(printFrame_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frames_);
    // Puts the defaults into the fields first, because loadPrintOptions starts from what the
    // fields show and a key missing from the store keeps that text.
    showPrintOptions(PrintOptions{});
}

QGroupBox* OptionsWindow::makeGeneralFrame() {
    auto* frame = new QGroupBox("QuillBox options", this);
    frame->setObjectName("frm_Options");
    showToolTips_ = CheckBox("Check11", "Show tooltips", frame);
    keepSingleFiles_ = CheckBox("Check6", "Keep loaded single files in project window", frame);
    oneWindow_ = CheckBox("Check4", "Just one sourcecode window", frame);
    QPushButton* apply = Button("btnchangeoptions", "&Apply", frame);
    QPushButton* cancel = Button("btnCancelOptions", "Cancel", frame);
    auto* layout = new QVBoxLayout(frame);
    for (QCheckBox* box : {showToolTips_, keepSingleFiles_, oneWindow_}) layout->addWidget(box);
    layout->addStretch();
    layout->addLayout(ButtonRow(apply, cancel));
    // Connected to clicked, not toggled: the setChecked calls that fill the frame do not emit
    // clicked, so opening the window never calls apply_. The change starts from options_, so edits
    // in the other two boxes are not passed on before Apply.
    connect(showToolTips_, &QCheckBox::clicked, this, [this](bool checked) {
        shell::Options changed = options_;
        changed.showToolTips = checked;
        apply_(changed);
    });
    connect(apply, &QPushButton::clicked, this, &OptionsWindow::applyGeneralOptions);
    // Hiding a dialog ends its exec loop, so Cancel needs no more than this. A tooltip change
    // already passed to apply_ is not taken back.
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
    return frame;
}

QGroupBox* OptionsWindow::makePrintFrame() {
    auto* frame = new QGroupBox("Print options", this);
    frame->setObjectName("frm_PrintOptions");
    header_ = new QLineEdit(frame);
    header_->setObjectName("Text1");
    footer_ = new QLineEdit(frame);
    footer_->setObjectName("Text2");
    auto* texts = new QGridLayout;
    texts->addWidget(Label("Label4", "Header id", frame), 0, 0);
    texts->addWidget(header_, 0, 1);
    texts->addWidget(Label("Label6", "+ project name", frame), 0, 2);
    texts->addWidget(Label("Label5", "Footer id", frame), 1, 0);
    texts->addWidget(footer_, 1, 1);
    texts->setColumnStretch(1, 1);
    // Each row ties a box to the PrintOptions field it edits, and showPrintOptions and
    // shownPrintOptions both walk this table. A box left out would be neither filled nor read. The
    // row order also decides the place in the grid.
    printChecks_ = {
        {CheckBox("Check1", "Rem lines italic", frame), &PrintOptions::remarksItalic},
        {CheckBox("Check2", "Print index", frame), &PrintOptions::summary},
        {CheckBox("Check3", "Print project information", frame), &PrintOptions::projectInfo},
        {CheckBox("Check5", "Print selected files only", frame), &PrintOptions::selectedPrint},
        {CheckBox("Check7", "Procedures bold", frame), &PrintOptions::procFontBold},
        {CheckBox("Check8", "Procedures large font", frame), &PrintOptions::procFontLarge},
        {CheckBox("Check9", "Procedure on new page", frame), &PrintOptions::procNewPage},
        {CheckBox("chkLineNumbers", "Line numbers", frame), &PrintOptions::lineNumbers},
        {CheckBox("chkMonospace", "Monospaced code", frame), &PrintOptions::monospace},
        {CheckBox("chkSyntaxStyles", "Syntax styles", frame), &PrintOptions::syntaxStyles},
        {CheckBox("chkTwoUp", "Two pages per sheet", frame), &PrintOptions::twoUp},
    };
    QPushButton* apply = Button("btnPrintOptionsApply", "&Apply", frame);
    QPushButton* cancel = Button("btnPrintOptionsCancel", "Cancel", frame);
    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(texts);
    auto* checks = new QGridLayout;
    for (std::size_t i = 0; i < printChecks_.size(); ++i) {
        QCheckBox* box = printChecks_[i].box;
        // Fills the grid column by column, four boxes each: index 5, "Procedures large font",
        // lands in row 1 of column 1, and index 10, "Two pages per sheet", in row 2 of column 2.
        checks->addWidget(box, static_cast<int>(i % 4), static_cast<int>(i / 4));
        // By the time clicked arrives the state has already moved on, from greyed to checked, so
        // dropping the third state here loses nothing.
        connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
    }
    layout->addLayout(checks);
    layout->addStretch();
    layout->addLayout(ButtonRow(apply, cancel));
    connect(apply, &QPushButton::clicked, this, &OptionsWindow::applyPrintOptions);
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
    return frame;
}

void OptionsWindow::showOptionsWindow(int mode) {
    if (mode == kPrintOptionsMode) {
        frames_->setCurrentWidget(printFrame_);
        loadPrintOptions();
    } else if (mode == kGeneralOptionsMode) {
        // Refilled at each showing, so edits abandoned with Cancel do not come back.
        oneWindow_->setChecked(options_.oneWindow);
        keepSingleFiles_->setChecked(options_.keepSingleFiles);
        showToolTips_->setChecked(options_.showToolTips);
        frames_->setCurrentWidget(generalFrame_);
    } else {
        hide();
        return;
    }
    // Centred at the size the frame shown gives it, not the size before its layout ran.
    adjustSize();
    if (mainWindow_ != nullptr) shell::CentreOverMainWindow(*this, *mainWindow_);
    // Blocks in its own event loop until the window is hidden or closed. The result is ignored, as
    // the Apply handlers have done their storing by then.
    exec();
    hide();
}

PrintOptions OptionsWindow::shownPrintOptions() const {
    PrintOptions options;
    options.header = host::EncodeUtf8(header_->text());
    options.footer = host::EncodeUtf8(footer_->text());
    // check.value is a pointer to member, so options.*check.value is the field this box stands
    // for.
    for (const PrintCheck& check : printChecks_) options.*check.value = CheckValueOf(*check.box);
    return options;
}

void OptionsWindow::showPrintOptions(const PrintOptions& options) {
    header_->setText(host::ShownName(encoding_, options.header));
    footer_->setText(host::ShownName(encoding_, options.footer));
    for (const PrintCheck& check : printChecks_) SetCheckValue(*check.box, options.*check.value);
}

// Fields to options, store over options, options back to fields: only keys the store holds replace
// what is shown.
void OptionsWindow::loadPrintOptions() {
    PrintOptions options = shownPrintOptions();
    LoadPrintOptions(settings_, options);
    showPrintOptions(options);
}

void OptionsWindow::savePrintOptions() { SavePrintOptions(settings_, shownPrintOptions()); }

shell::Options OptionsWindow::shownGeneralOptions() const {
    shell::Options shown = options_;  // the options this window does not show stay as they are
    shown.oneWindow = oneWindow_->isChecked();
    shown.keepSingleFiles = keepSingleFiles_->isChecked();
    shown.showToolTips = showToolTips_->isChecked();
    return shown;
}

void OptionsWindow::saveGeneralOptions() { shell::SaveGeneralOptions(settings_, shownGeneralOptions()); }

// Stores before calling apply_, so both steps start from the same options_ and the same boxes,
// whatever the callback then changes.
void OptionsWindow::applyGeneralOptions() {
    saveGeneralOptions();
    apply_(shownGeneralOptions());
    hide();
}

// Needs no callback: a listing run loads the print options from the store when it starts, so
// storing them is enough.
void OptionsWindow::applyPrintOptions() {
    savePrintOptions();
    hide();
}

}  // namespace quillbox::printing
