/*
 * Shows the code of one search hit in a text pane, with the hit selected and scrolled into view.
 * The constructor builds the pane, the "Hide screen" button and the menus once; after that each
 * showHit replaces the caption, line numbers, text and selection. The window is hidden rather than
 * deleted by its own commands, so it can be filled again. Shown characters are the common measure:
 * the selection is worked out in them and used directly as document positions.
 */
#include "find/FoundTextWindow.h"

#include "host/qtkit/ShownText.h"
#include "find/TypedSearch.h"
#include "base/Text.h"
#include "shell/CodePane.h"
#include "shell/PlaceArithmetic.h"
#include "shell/SyntaxHighlighter.h"
#include "shell/TextPaneEdits.h"
#include "shell/WindowPlaces.h"

#include <QFontDatabase>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

namespace quillbox::find {

namespace {

// Without a shortcut argument the action gets an empty key sequence, which means no shortcut.
QAction* Item(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

QMenu* Menu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    // The menu and the action that stands for it in the bar are two objects, and both get the
    // name.
    menu->menuAction()->setObjectName(name);
    return menu;
}

}  // namespace

FoundTextWindow::FoundTextWindow(const host::CodeEncoding& encoding, host::Clipboard& clipboard,
                                 host::Dialogs& dialogs, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Tool), encoding_(encoding) {
    setObjectName("Form6");
    setWindowTitle("Found text");
    setModal(false);
    // The controls keep their places and sizes when the window is resized.
    auto* controls = new QWidget(this);
    text1_ = new shell::CodePane(controls);
    text1_->setObjectName("Text1");
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(7);  // small enough to show a hit 14 lines below the top
    text1_->setFont(font);
    text1_->setLineNumbersShown(true);
    new shell::SyntaxHighlighter(text1_->document());
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    shell::ApplyPlace(*text1_, {120, 120, 7095, 3135});
    auto* hide = new QPushButton("Hide screen", controls);
    hide->setObjectName("Command1");
    // Push buttons in a QDialog are auto-default, so Enter could press this one and hide the
    // window.
    hide->setAutoDefault(false);
    shell::ApplyPlace(*hide, {120, 3360, 1695, 495});
    connect(hide, &QPushButton::clicked, this, &QDialog::hide);
    // The height is the button's top, its height and a margin of 120: 3975 twips.
    controls->setFixedSize(shell::PixelsFromTwips(7365), shell::PixelsFromTwips(3360 + 495 + 120));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(new QMenuBar(this));
    layout->addWidget(controls, 0, Qt::AlignLeft | Qt::AlignTop);
    // Needs the menu bar already set on the layout, since buildMenus fetches it from there.
    buildMenus(clipboard, dialogs);
    shell::RouteEditKeysToMenus(*text1_);
    move(shell::PixelsFromTwips(630), shell::PixelsFromTwips(1395));
    // Measured after the menus are built, so that the bar's size hint takes them into account.
    resize(shell::PixelsFromTwips(7365), layout->menuBar()->sizeHint().height() + controls->height());
}

QPlainTextEdit& FoundTextWindow::text() const { return *text1_; }

// The actions keep references to the clipboard and the dialogs, so both must live as long as this
// window.
void FoundTextWindow::buildMenus(host::Clipboard& clipboard, host::Dialogs& dialogs) {
    auto* bar = static_cast<QMenuBar*>(layout()->menuBar());
    QMenu* file = Menu(bar, "mnuFile", "&File");
    connect(Item(file, "mnuHideScrn", "&Hidescreen", QKeySequence("Ctrl+F4")), &QAction::triggered, this,
            &QDialog::hide);
    QMenu* edit = Menu(bar, "mnuEdit", "&Edit");
    connect(Item(edit, "mnuCut", "Cu&t", QKeySequence("Ctrl+X")), &QAction::triggered, this,
            [this, &clipboard] { shell::CutToClipboard(*text1_, clipboard); });
    connect(Item(edit, "mnuCopy", "&Copy", QKeySequence("Ctrl+C")), &QAction::triggered, this,
            [this, &clipboard] { shell::CopyToClipboard(*text1_, clipboard); });
    connect(Item(edit, "mnuPaste", "&Paste", QKeySequence("Ctrl+V")), &QAction::triggered, this,
            [this, &clipboard, &dialogs] { shell::PasteFromClipboard(*text1_, clipboard, dialogs); });
    edit->addSeparator()->setObjectName("mnuStreep");
    connect(Item(edit, "mnuSelectAll", "Select &all text"), &QAction::triggered, this,
            [this] { shell::SelectAllText(*text1_); });
}

namespace {

// What the caption calls the file a hit is in, by the kind its extension names.
QString KindOfModule(const QString& fileName) {
    const std::string name = fileName.toStdString();
    // Only the last four characters count, in either letter case: Main.FRM is captioned "Form
    // Main.FRM", and an extension not named here falls through to "Module".
    if (text::EqualsIgnoringCase(text::LastChars(name, 4), ".frm")) return "Form";
    if (text::EqualsIgnoringCase(text::LastChars(name, 4), ".cls")) return "Class";
    if (text::EqualsIgnoringCase(text::LastChars(name, 4), ".ctl")) return "User control";
    return "Module";
}

}  // namespace

void FoundTextWindow::showHit(const QString& fileName, std::string_view code, project::LineMap fileLines,
                              const QString& searched) {
    setWindowTitle(KindOfModule(fileName) + " " + fileName);
    // The count is of line feeds, so a code of two lines without a line end after the last gives
    // 1.
    text1_->setFileLines(std::move(fileLines), std::count(code.begin(), code.end(), '\n'));
    text1_->setPlainText(host::ShownCode(encoding_, code));
    // When the text is not found the span is empty at 0, which leaves the cursor at the start and
    // the pane at the top.
    const ShownSpan hit = TypedHitSelection(encoding_, code, searched);
    QTextCursor cursor(text1_->document());
    // The first call sets both anchor and position; the second moves only the position, which
    // makes the selection.
    cursor.setPosition(static_cast<int>(hit.start));
    cursor.setPosition(static_cast<int>(hit.start + hit.length), QTextCursor::KeepAnchor);
    text1_->setTextCursor(cursor);
    show();
    raise();
    activateWindow();
    text1_->setFocus();
    const int line = text1_->document()->findBlock(static_cast<int>(hit.start)).blockNumber();
    const int visibleLines = text1_->viewport()->height() / text1_->fontMetrics().lineSpacing();
    text1_->verticalScrollBar()->setValue(LinesToScrollForHit(line, visibleLines));
    text1_->horizontalScrollBar()->setValue(0);  // the hit's line from its start
}

}  // namespace quillbox::find
