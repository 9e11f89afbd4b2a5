/*
 * Runs the font and colour dialogs and spreads the result. Both commands start from a copy of the
 * current settings, change only their own fields, put the copy back into the shared settings,
 * apply it to the chosen panes and save it. Cancelling a dialog changes nothing.
 */
#include "edit/FontAndColorCommands.h"

#include "base/Text.h"
#include "host/qtkit/OverridePointer.h"
#include "host/qtkit/RgbValue.h"
#include "shell/ClientArea.h"
#include "shell/MenuNames.h"
#include "shell/SettingValues.h"
#include "shell/SourceWindow.h"
#include "edit/TextLook.h"
#include "shell/ToolHost.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>

namespace quillbox::edit {

namespace {

// Every loaded window's pane named Text1, the main window's own child windows first.
QList<QWidget*> TextPanesOfLoadedWindows(shell::ToolHost& host) {
    QList<QWidget*> panes;
    for (shell::SourceWindow* source : host.clientArea().sourceWindows()) panes.append(&source->text());
    for (QWidget* loaded : QApplication::topLevelWidgets()) {
        // The main window's source panes are already in the list; searching it again could add one
        // of them twice.
        if (loaded == &host.parentWindow()) continue;
        // findChild searches nested children too but returns a single match, so a window adds at
        // most one pane.
        if (auto* pane = loaded->findChild<QWidget*>("Text1")) panes.append(pane);
    }
    return panes;
}

}  // namespace

FontAndColorCommands::FontAndColorCommands(shell::ToolHost& host, const shell::Services& services)
    : QObject(&host.parentWindow()), host_(host), settings_(services.settings), dialogs_(services.dialogs) {
    connect(&host.action(shell::menu::kFont), &QAction::triggered, this, &FontAndColorCommands::chooseFont);
    connect(&host.action(shell::menu::kColor), &QAction::triggered, this, &FontAndColorCommands::chooseColor);
}

// With the all-windows item checked but no file window open, the list is empty, even if another
// loaded window has a Text1 pane. An empty list still lets the callers store the new look.
QList<QWidget*> FontAndColorCommands::panesToChange() const {
    if (host_.action(shell::menu::kAllWindows).isChecked())
        return host_.clientArea().fileWindowCount() > 0 ? TextPanesOfLoadedWindows(host_) : QList<QWidget*>();
    shell::SourceWindow* active = host_.clientArea().activeSource();
    return active ? QList<QWidget*>{&active->text()} : QList<QWidget*>();
}

void FontAndColorCommands::chooseFont() {
    shell::FontSettings font = host_.settingValues().fontSettings();
    const std::optional<host::FontChoice> chosen =
        dialogs_.chooseFont("Choose a font", {font.name, font.size, font.bold, font.italic});
    if (!chosen) return;
    const host::OverridePointer busy(Qt::WaitCursor);
    // A name of blanks only falls back to Arial; any other name is kept untrimmed.
    font.name = text::TrimBlanks(chosen->name).empty() ? "Arial" : chosen->name;
    font.size = chosen->size;
    font.bold = chosen->bold;
    font.italic = chosen->italic;
    host_.settingValues().applyFontSettings(font);
    for (QWidget* pane : panesToChange()) ApplyFont(*pane, font);
    shell::SaveFont(settings_, font);
}

// The font fields in the copy stay as they were, so applying the settings changes the colour
// alone.
void FontAndColorCommands::chooseColor() {
    shell::FontSettings font = host_.settingValues().fontSettings();
    const std::optional<std::int64_t> chosen = dialogs_.chooseColor("Choose font color", font.color);
    if (!chosen) return;
    font.color = *chosen;
    host_.settingValues().applyFontSettings(font);
    for (QWidget* pane : panesToChange()) host::ApplyTextColor(*pane, font.color);
    shell::SaveColor(settings_, font.color);
}

}  // namespace quillbox::edit
