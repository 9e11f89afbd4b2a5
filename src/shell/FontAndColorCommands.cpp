/*
 * Lets the user choose the font and the text colour and puts the choice on the text panes. Both
 * commands work alike: ask, store the answer in the main window's font settings, change the panes
 * that panesToChange names, then save. A cancelled dialog leaves settings and panes as they were.
 */
#include "shell/FontAndColorCommands.h"

#include "host/qt/OverridePointer.h"
#include "project/Text.h"
#include "shell/MainWindow.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "shell/TextLook.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>

namespace quillbox::shell {

namespace {

// Every loaded window's pane named Text1, the main window's own child windows first.
QList<QWidget*> TextPanesOfLoadedWindows(const MainWindow& window) {
    QList<QWidget*> panes;
    for (SourceWindow* source : window.sourceWindows().windows()) panes.append(&source->text());
    for (QWidget* loaded : QApplication::topLevelWidgets()) {
        // The source windows above have already given the main window's panes; searching it here
        // as well could list one of them twice.
        if (loaded == &window) continue;
        if (auto* pane = loaded->findChild<QWidget*>("Text1")) panes.append(pane);
    }
    return panes;
}

}  // namespace

FontAndColorCommands::FontAndColorCommands(MainWindow& window, const Services& services)
    : QObject(&window), window_(window), settings_(services.settings), dialogs_(services.dialogs) {
    connect(&window, &MainWindow::fontRequested, this, &FontAndColorCommands::chooseFont);
    connect(&window, &MainWindow::colorRequested, this, &FontAndColorCommands::chooseColor);
}

QList<QWidget*> FontAndColorCommands::panesToChange() const {
    // With the item checked, an open source window is still required: at a count of 0 the list is
    // empty, even if another loaded window has a Text1 pane.
    if (window_.menus().allWindows->isChecked())
        return window_.sourceWindows().count() > 0 ? TextPanesOfLoadedWindows(window_) : QList<QWidget*>();
    SourceWindow* active = window_.sourceWindows().active();
    return active ? QList<QWidget*>{&active->text()} : QList<QWidget*>();
}

void FontAndColorCommands::chooseFont() {
    FontSettings& font = window_.fontSettings();
    const std::optional<host::FontChoice> chosen =
        dialogs_.chooseFont("Choose a font", {font.name, font.size, font.bold, font.italic});
    if (!chosen) return;
    const host::OverridePointer busy(Qt::WaitCursor);
    // Trimming serves only the test: a name of blanks becomes "Arial", while any other name is
    // stored as it was chosen, outer blanks included.
    font.name = text::TrimBlanks(chosen->name).empty() ? "Arial" : chosen->name;
    font.size = chosen->size;
    font.bold = chosen->bold;
    font.italic = chosen->italic;
    // font refers to the main window's own settings, so the choice is kept and saved even when
    // there is no pane to change.
    for (QWidget* pane : panesToChange()) ApplyFont(*pane, font);
    SaveFont(settings_, font);
}

void FontAndColorCommands::chooseColor() {
    FontSettings& font = window_.fontSettings();
    const std::optional<std::int64_t> chosen = dialogs_.chooseColor("Choose font color", font.color);
    if (!chosen) return;
    font.color = *chosen;
    for (QWidget* pane : panesToChange()) ApplyTextColor(*pane, font.color);
    SaveColor(settings_, font.color);
}

}  // namespace quillbox::shell
