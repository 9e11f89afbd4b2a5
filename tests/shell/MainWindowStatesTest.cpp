// The enabled and visible states of the main window's commands over a run.
#include "shell/ShellFixture.h"

#include "shell/ProjectWindow.h"

#include <QMenu>

namespace quillbox::testing {
namespace {

// The items whose state the lifecycle changes, then the six toolbar buttons.
constexpr const char* kChanging[] = {"MenuSluitMDI", "MenuProjectInfo", "MenuToonMak",      "MenuTrap",
                                     "MenuMinimaliseer", "mnuCodeXRef", "mnuProject",     "mnuCodeSheet",
                                     "MenuBewerk",   "mnuPrintCodeCounsel", "mnuPrintCodeLinker", "mnuSaveLib"};

// Items that respond whatever is loaded.
constexpr const char* kAlwaysOn[] = {"MenuBestand",  "MenuOpenen",     "mnuOpenLib",          "mnuPrint",
                                     "mnuPrinterSetup", "MenuAfsluiten", "MenuOpties",        "MnuFontkeuze",
                                     "MenuKleurKeuze", "mnuAllWindows", "mnuSavePrefs",       "mnuChangeOptions",
                                     "mnuWijzigPrintOptions", "mnuSetScreen", "mnuHelp", "mnuHelpFile", "MenuOver",
                                     "MenuVenster", "mnuTabbedWindows"};

// Folds the state of every changing command into one string, so that a single comparison covers
// them all and a failure prints each item by name.
class MainWindowStates : public ShellFixture {
protected:
    // Visibility is asked first: a hidden item reads "hidden" whether or not it is enabled.
    QString stateOf(QAction* item) const {
        if (!item->isVisible()) return "hidden";
        return item->isEnabled() ? "on" : "off";
    }

    // "name=state" for kChanging in order, then "buttons=" the six buttons by index (1 on, 0 off).
    QString changingStates() const {
        QStringList states;
        for (const char* name : kChanging) states << QString(name) + "=" + stateOf(action(name));
        QString buttons;
        // Buttons are taken by their enum value, so the character at position i belongs to button
        // i.
        for (int i = 0; i < shell::ToolbarStrip::kButtons; ++i)
            buttons += buttonEnabled(static_cast<shell::ToolbarStrip::Button>(i)) ? '1' : '0';
        states << "buttons=" + buttons;
        return states.join(' ');
    }

    // The expected states: one letter per item of kChanging (+ on, - off, h hidden) and the buttons.
    static QString expected(const char* letters, const char* buttons) {
        // The letters must be as many as the items of kChanging, twelve, since they are read by
        // the same index. Any letter other than + and - counts as hidden. "+-h..." gives
        // "MenuSluitMDI=on MenuProjectInfo=off MenuToonMak=hidden" and so on.
        QStringList states;
        for (std::size_t i = 0; i < std::size(kChanging); ++i) {
            const char letter = letters[i];
            states << QString(kChanging[i]) + "=" + (letter == '+' ? "on" : letter == '-' ? "off" : "hidden");
        }
        states << QString("buttons=") + buttons;
        return states.join(' ');
    }

    // Holds in each phase of a run: before a load, after one with or without sources, and after
    // closing.
    void expectAlwaysOn() const {
        for (const char* name : kAlwaysOn) EXPECT_EQ(stateOf(action(name)), "on") << name;
        EXPECT_TRUE(buttonEnabled(shell::ToolbarStrip::Open));
    }
};

TEST_F(MainWindowStates, AtStartOnlyOpenAndTheAlwaysAvailableItemsRespond) {
    start();
    // The two h letters are at indexes 6 and 11, mnuProject and mnuSaveLib. Of the buttons only
    // index 1 is on, which is Open.
    EXPECT_EQ(changingStates(), expected("------h----h", "010000"));
    expectAlwaysOn();
    EXPECT_FALSE(action("streepje9")->isVisible());
    // The temporaries behind constData() last until the end of the whole expression, so the
    // pointer is valid for the length of the call to action().
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(action(QString("MVorig1_%1").arg(i).toUtf8().constData())->isVisible());
    EXPECT_EQ(window->windowTitle(), "QuillBox");
}

TEST_F(MainWindowStates, ALoadWithSourcesEnablesEverythingButTheReportPrints) {
    start();
    openThroughDialog(writeThreeFileProject());
    // The nine + letters run up to MenuBewerk. The two - letters are mnuPrintCodeCounsel and
    // mnuPrintCodeLinker, which a load alone does not turn on.
    EXPECT_EQ(changingStates(), expected("+++++++++--h", "111111"));
    expectAlwaysOn();
    EXPECT_EQ(window->windowTitle(), "QuillBox - Three.vbp");
}

TEST_F(MainWindowStates, ALoadWithoutSourcesLeavesEditingCodeSheetAndButtonsOff) {
    start();
    // A project that names no files still counts as open, so the commands for closing and for
    // project information come on.
    openThroughDialog(folder.write("Empty.vbp", "Type=Exe\r\nTitle=\"Nothing\"\r\n"));
    // Differs from a load with sources at mnuCodeSheet and MenuBewerk, indexes 7 and 8, and in the
    // buttons, where only Open stays on.
    EXPECT_EQ(changingStates(), expected("+++++++----h", "010000"));
    expectAlwaysOn();
}

TEST_F(MainWindowStates, ClosingReturnsToTheStartStateButTheProjectItemStaysVisible) {
    start();
    openThroughDialog(writeThreeFileProject());
    action("MenuSluitMDI")->trigger();
    // The same as at the start but for index 6: mnuProject was hidden then and is now visible and
    // enabled.
    EXPECT_EQ(changingStates(), expected("------+----h", "010000"));
    expectAlwaysOn();
    EXPECT_EQ(window->windowTitle(), "QuillBox");
    EXPECT_TRUE(items("Combo1").isEmpty());
    EXPECT_TRUE(items("Combo2").isEmpty());
    EXPECT_FALSE(window->projectWindow().isVisible());
}

}  // namespace
}  // namespace quillbox::testing
