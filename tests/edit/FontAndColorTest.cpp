// "&Font...", "&Color..." and "Apply to all &windows".
#include "edit/FontAndColorCommands.h"
#include "find/FindCommand.h"
#include "shell/ShellFixture.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "shell/ClientArea.h"
#include "support/ToolFixture.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quillbox::testing {
namespace {

// The settings keep the colour as a decimal number, so this one is stored as "255".
constexpr std::int64_t kRed = 0x0000FF;  // red is the low byte

QColor TextColor(const QWidget& pane) { return pane.palette().color(QPalette::Text); }

// The commands in the main window, whose open gives new windows the chosen font.
class FontAndColor : public ShellFixture {
protected:
    // The fallback "(none)" tells a key that was never written from one that was written with a
    // value.
    std::string stored(const char* key) const { return settings.read("Main screen", key, "(none)"); }
    void openTwoFiles() {
        folder.write("A.bas", "Attribute VB_Name = \"A\"\r\nSub A()\r\nEnd Sub\r\n");
        folder.write("B.bas", "Attribute VB_Name = \"B\"\r\nSub B()\r\nEnd Sub\r\n");
        openThroughDialog(folder.write("AB.vbp", "Module=A; A.bas\r\nModule=B; B.bas\r\n"));
    }
};

// Aligned comments and tables line up in new settings; a stored font is kept (below).
TEST_F(FontAndColor, NewSettingsShowCodeInTheSystemsFixedWidthFont) {
    start();
    openTwoFiles();
    // No font was written to the settings before start(), so the window shows the default.
    const QFont shown = window->sourceWindows().active()->text().font();
    EXPECT_EQ(shown.family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    EXPECT_TRUE(QFontInfo(shown).fixedPitch()) << QFontInfo(shown).family().toStdString();
    // An empty choice stands for a cancelled dialog. The request is still recorded, which shows
    // the font the dialog was opened with.
    dialogs.chooseNextFont(std::nullopt);
    action("MnuFontkeuze")->trigger();
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(dialogs.fontRequests().size(), 1u);
    EXPECT_EQ(dialogs.fontRequests()[0].current.name, shown.family().toStdString());
    EXPECT_EQ(stored("FontName"), "(none)");  // nothing chosen, nothing stored
}

TEST_F(FontAndColor, AChosenFontGoesToTheActivePaneAndIsStoredAnEmptyNameAsArial) {
    // The settings have to be written before start() for the first windows to open with this font.
    settings.write("Main screen", "FontName", "Courier New");
    settings.write("Main screen", "FontSize", "11");
    start();
    openTwoFiles();
    // The name is two blanks, which counts as empty and becomes Arial. Size 14, bold and not
    // italic are taken over as they are.
    dialogs.chooseNextFont(host::FontChoice{"  ", 14, true, false});
    action("MnuFontkeuze")->trigger();
    ASSERT_EQ(dialogs.fontRequests().size(), 1u);
    EXPECT_EQ(dialogs.fontRequests()[0].title, "Choose a font");
    EXPECT_EQ(dialogs.fontRequests()[0].current.name, "Courier New");
    EXPECT_EQ(dialogs.fontRequests()[0].current.size, 11);

    const QFont active = window->sourceWindows().active()->text().font();
    EXPECT_EQ(active.family(), "Arial");
    EXPECT_EQ(active.pointSize(), 14);
    EXPECT_TRUE(active.bold());
    // The last window in the list is the other file, not the active one, so it must still have its
    // old size.
    EXPECT_NE(window->sourceWindows().windows().back()->text().font().pointSize(), 14);  // not the active one
    EXPECT_EQ(stored("FontName"), "Arial");
    EXPECT_EQ(stored("FontSize"), "14");
    EXPECT_EQ(stored("FontBold"), "True");
    EXPECT_EQ(stored("FontItalic"), "False");

    // Windows opened afterwards take the new font.
    dialogs.answerNext(host::Answer::Yes);
    openTwoFiles();
    EXPECT_EQ(window->sourceWindows().windows().back()->text().font().pointSize(), 14);
}

// The commands alone on the fake doorway, with the find tool for a window of its own.
class FontAndColorAlone : public ToolFixture {
protected:
    FontAndColorAlone() {
        new edit::FontAndColorCommands(host, services);
        // The find tool supplies frmFind, a window with a text box that is not a source window.
        new find::FindCommand(host, project, services);
        // trigger() switches the checked state only of a checkable action. Without this line
        // "Apply to all" could never be turned on here.
        action("mnuAllWindows").setCheckable(true);  // as the menus make it
    }
    std::string stored(const char* key) const { return settings.read("Main screen", key, "(none)"); }
    // Both lookups are dereferenced unchecked, so the find tool must have built its window
    // already, though it need not have been shown.
    QLineEdit& searchBox() { return *host.parentWindow().findChild<QWidget*>("frmFind")->findChild<QLineEdit*>("Text1"); }
    void showTwoFiles() {
        showCode("1: A.bas", "Attribute VB_Name = \"A\"\r\nSub A()\r\nEnd Sub\r\n");
        showCode("2: B.bas", "Attribute VB_Name = \"B\"\r\nSub B()\r\nEnd Sub\r\n");
    }
};

TEST_F(FontAndColorAlone, ApplyToAllWindowsReachesEveryLoadedTextPane) {
    showTwoFiles();
    action("MenuVind").trigger();
    // The action starts unchecked, so one trigger turns it on. The ASSERT below guards the rest of
    // the test, which would otherwise colour only the active pane.
    action("mnuAllWindows").trigger();
    ASSERT_TRUE(action("mnuAllWindows").isChecked());
    dialogs.chooseNextColor(kRed);
    action("MenuKleurKeuze").trigger();
    EXPECT_EQ(dialogs.colorRequests().at(0).title, "Choose font color");
    // Both source windows have to change, and so does the search box after them, although it
    // belongs to a tool window.
    for (shell::SourceWindow* source : host.clientArea().sourceWindows())
        EXPECT_EQ(TextColor(source->text()), QColor(Qt::red)) << source->windowTitle().toStdString();
    EXPECT_EQ(TextColor(searchBox()), QColor(Qt::red));
    EXPECT_EQ(stored("Color"), "255");
    // The host's font takes the new colour too, besides the panes and the settings.
    EXPECT_EQ(host.font.color, kRed);
}

TEST_F(FontAndColorAlone, ApplyToAllWithNoSourceWindowOpenOnlyStoresTheColour) {
    action("mnuAllWindows").trigger();
    // The colour is read beforehand because the default text colour depends on the system's
    // palette. With no source window open even the checked "Apply to all" must leave the search
    // box alone.
    const QColor before = TextColor(searchBox());
    dialogs.chooseNextColor(kRed);
    action("MenuKleurKeuze").trigger();
    EXPECT_EQ(TextColor(searchBox()), before);
    EXPECT_EQ(stored("Color"), "255");
}

TEST_F(FontAndColorAlone, CancelledDialogsChangeAndStoreNothing) {
    showTwoFiles();
    const QFont before = host.clientArea().activeSource()->text().font();
    // No choice was prepared for either dialog, and the fake dialogs then act as if cancelled.
    action("MnuFontkeuze").trigger();
    action("MenuKleurKeuze").trigger();
    EXPECT_EQ(host.clientArea().activeSource()->text().font(), before);
    // The fallback shows that the keys were not written at all, not even with their old values.
    EXPECT_EQ(stored("FontName"), "(none)");
    EXPECT_EQ(stored("Color"), "(none)");
}

}  // namespace
}  // namespace quillbox::testing
