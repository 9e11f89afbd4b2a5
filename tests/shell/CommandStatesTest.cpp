// The commands' states through the main window's steps, without a window.
#include "shell/CommandStates.h"
#include "shell/MenuNames.h"

#include <gtest/gtest.h>

using namespace quillbox::shell;

namespace {

// Starts from a fresh state, so whatever is on in the result was turned on by this one open.
CommandStates Opened(const OpenedProject& opened) { return AfterOpen(CommandStates{}, opened); }

}  // namespace

TEST(CommandStates, AnOpenEnablesWhatTheProjectOffers) {
    // A project with none of the offered traits: what is on here depends on the open alone.
    const CommandStates bare = Opened({});
    EXPECT_TRUE(bare.closeWindows && bare.projectInformation && bare.showProjectFile && bare.windowMenu);
    EXPECT_TRUE(bare.codeCounsel && bare.codeLinker) << "the menu items, also without files";
    EXPECT_TRUE(bare.projectItemShown);
    EXPECT_FALSE(bare.codeSheet || bare.exportHtml || bare.editMenu || bare.checkProject);
    EXPECT_FALSE(bare.counselButton || bare.linkerButton || bare.cutButton || bare.copyButton || bare.pasteButton);

    // The fields left out stay false, so manyProcedures is off here and the counsel button with
    // it.
    const CommandStates withFiles = Opened({.hasSources = true, .knownProjectKind = true});
    EXPECT_TRUE(withFiles.codeSheet && withFiles.exportHtml && withFiles.editMenu && withFiles.checkProject);
    EXPECT_TRUE(withFiles.linkerButton && withFiles.cutButton && withFiles.copyButton && withFiles.pasteButton);
    EXPECT_FALSE(withFiles.counselButton) << "two procedures are not worth an analysis";
    EXPECT_TRUE(Opened({.hasSources = true, .manyProcedures = true}).counselButton);
}

TEST(CommandStates, ResetTurnsEverythingOffButTheLibrarysSaveAndTheProjectItem) {
    // Builds up as many states as the steps allow. Each step takes the state before it and adds
    // its own items, so both Print items have to survive up to the check below.
    CommandStates all = ReportListed(ReportListed(Opened({true, true, true}), menu::kPrintCodeCounsel),
                                     menu::kPrintCodeLinker);
    all = FindingsMade(all);
    all.saveLibraryShown = true;
    EXPECT_TRUE(all.printCodeCounsel && all.printCodeLinker && all.saveFindings);
    CommandStates expected;
    expected.saveLibraryShown = true;
    expected.projectItemShown = true;
    // Compares whole states, so a command that Reset() forgets to turn off fails here even if no
    // line names it.
    EXPECT_EQ(Reset(all), expected);
    // The project item is kept, not switched on: a fresh state, where it is hidden, comes back
    // unchanged.
    EXPECT_EQ(Reset(CommandStates{}), CommandStates{});
}

TEST(CommandStates, TheFrxToolAndReportsEnableOnlyTheirOwnItems) {
    CommandStates frx = FrxToolOpened(CommandStates{});
    CommandStates expected;
    expected.closeWindows = expected.projectInformation = expected.showProjectFile = true;
    // Equality also shows what stays off: opening the tool does not bring up the project item, as
    // an open project does.
    EXPECT_EQ(frx, expected);

    CommandStates counsel;
    counsel.printCodeCounsel = true;
    EXPECT_EQ(ReportListed(CommandStates{}, menu::kPrintCodeCounsel), counsel);
    EXPECT_EQ(ReportListed(CommandStates{}, menu::kCodeSheet), CommandStates{}) << "not a report's Print item";
}
