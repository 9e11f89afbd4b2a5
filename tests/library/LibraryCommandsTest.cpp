/*
 * Drives the library menu commands of a shell window and checks the list they fill, the questions
 * they ask and the files they write. The fixture starts the window before a test body runs;
 * answers and chosen files are queued on the scripted dialogs, and then a menu action or Ctrl+S
 * consumes them. Sections go from the list box Combo1 into the library list, from there to a file,
 * and back through the open command, so the tests can compare names, texts and bytes.
 */
#include "base/NameAndVersion.h"
#include "host/local/UserAccount.h"
#include "library/LibraryCommands.h"
#include "shell/SourceBrowser.h"
#include "support/FakeListsOwner.h"
#include "shell/ShellFixture.h"
#include "shell/ToolbarLists.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QMdiArea>
#include <filesystem>
#include <QtTest/QTest>

namespace {

using namespace quillbox;
using host::Answer;

class LibraryCommandsTest : public quillbox::testing::ShellFixture {
protected:
    void SetUp() override { start(); }

    const library::LibraryList& list() const {
        return window->findChild<library::LibraryCommands*>()->list();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const library::LibraryEntry& entry : list().entries()) result.push_back(entry.name);
        return result;
    }
    // Opens the sample project and makes its module's window the active one.
    void openSampleModule() {
        openThroughDialog(QUILLBOX_EXAMPLES_DIR "/StockKeeper.vbp");
        for (shell::SourceWindow* source : window->sourceWindows().windows())
            if (source->caption().ends_with("Inventory.bas")) window->mdiArea().setActiveSubWindow(source);
        // ASSERT_EQ leaves just this helper on failure, not the test that called it. The check
        // pins the numbering the tests rely on: in the sample module item 1 is the declarations, 2
        // LoadStock, 3 AddItem and 4 ParseItem.
        ASSERT_EQ(items("Combo1").value(2), "LoadStock");
    }
    void toLibrary(int index) {
        find<QComboBox>("Combo1")->setCurrentIndex(index);
        action("mnuToLib")->trigger();
    }
    void pressCtrlS() {
        // Qt fires a shortcut only in an active window, so the key is sent once activation is
        // confirmed. It goes to the window and not to the action, which lets a test show that the
        // shortcut of a hidden command is dead.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    }
    std::string header() const {
        return "'Visual Basic personal source code library file\r\n'created with " + NameAndVersion() + " for " +
               host::AccountUserName() + "\r\n";
    }
    std::string libraryPath(const char* name) const { return (folder.path() / name).string(); }
};

TEST_F(LibraryCommandsTest, ToLibraryTakesTheChosenSectionAndAsksBeforeOverwritingAName) {
    openSampleModule();
    ASSERT_EQ(find<QComboBox>("Combo1")->currentIndex(), -1);
    action("mnuToLib")->trigger();  // nothing chosen: item 1 is taken, chosen and shown
    EXPECT_EQ(names(), (std::vector<std::string>{"(declarations)"}));
    EXPECT_EQ(find<QComboBox>("Combo1")->currentIndex(), 1);
    EXPECT_EQ(activeText(), QString::fromStdString(list().entries()[0].text).replace("\r\n", "\n"));
    EXPECT_TRUE(activeText().startsWith("Option Explicit")) << activeText().toStdString();
    EXPECT_TRUE(action("mnuSaveLib")->isVisible());

    toLibrary(2);
    toLibrary(3);
    const std::string addItem = list().entries()[2].text;
    EXPECT_TRUE(addItem.starts_with("Sub AddItem(item As StockItem)\r\n")) << addItem;
    // Both attempts meet the stored name (declarations) with no Yes queued, so the entry stays;
    // the Yes before toLibrary(2) lets LoadStock be replaced where it stands. That makes three
    // questions and an unchanged order of three names.
    toLibrary(1);  // answered No
    toLibrary(1);
    dialogs.answerNext(Answer::Yes);
    toLibrary(2);
    EXPECT_EQ(names(), (std::vector<std::string>{"(declarations)", "LoadStock", "AddItem"}));
    ASSERT_EQ(dialogs.messages().size(), 3u);
    for (const host::Message& question : dialogs.messages()) {
        EXPECT_EQ(question.text, "Procedure already in lib. Overwrite?");
        EXPECT_EQ(question.title, "Make-Lib)");
        EXPECT_EQ(question.buttons, host::MessageButtons::YesNo);
        EXPECT_EQ(question.icon, host::MessageIcon::Stop);
    }
}

TEST_F(LibraryCommandsTest, SavedLibraryOpensAsAModuleWhoseProceduresSaveToTheSameFile) {
    // On a fresh account the data folder does not exist yet: it is proposed all the same
    // and made by the save.
    const std::string proposed = folders.libraryFolder() + "/QB_VB.LIB";
    ASSERT_FALSE(std::filesystem::exists(folders.libraryFolder()));
    openSampleModule();
    toLibrary(2);
    toLibrary(4);
    dialogs.chooseNextFile(proposed);
    pressCtrlS();
    const host::FileDialogRequest& save = dialogs.fileRequests().back();
    EXPECT_EQ(save.fileName, proposed);
    EXPECT_EQ(save.defaultExtension, "*.LIB");
    EXPECT_EQ(save.filter, "Library files (*.LIB)|*.LIB|");
    // The file is the header followed by each entry's text and two line ends, the last entry
    // included. The second half of the test compares its own save with these same bytes.
    const std::string saved = header() + list().entries()[0].text + "\r\n\r\n" + list().entries()[1].text + "\r\n\r\n";
    EXPECT_EQ(files.readFile(proposed), saved);

    dialogs.chooseNextFile(proposed);
    dialogs.answerNext(Answer::Yes);  // close the project's windows
    action("mnuOpenLib")->trigger();
    EXPECT_EQ(dialogs.fileRequests().back().title, "Open Library file");
    EXPECT_EQ(dialogs.fileRequests().back().filter, "Library files (*.LIB)|*.LIB|");
    EXPECT_EQ(captions().value(0), "1: " + QString::fromStdString(proposed));
    EXPECT_EQ(items("Combo1"), (QStringList{"(declarations)", "LoadStock", "ParseItem"}));
    EXPECT_EQ(names(), (std::vector<std::string>{"LoadStock", "ParseItem"}));  // opening adds nothing, empties nothing

    // In the opened library the declarations are item 0, so LoadStock and ParseItem are items 1
    // and 2 here, not 2 and 4. Both names are still in the list, hence a Yes for each overwrite.
    // The texts now come from the saved file, so an identical second save shows that the round
    // trip loses nothing.
    dialogs.answerNext(Answer::Yes);
    toLibrary(1);
    dialogs.answerNext(Answer::Yes);
    toLibrary(2);
    dialogs.chooseNextFile(libraryPath("again.LIB"));
    action("mnuSaveLib")->trigger();
    EXPECT_EQ(files.readFile(libraryPath("again.LIB")), saved);
}

// An entry is named with the procedure's own bytes, whatever letters they show.
TEST_F(LibraryCommandsTest, ToLibraryKeepsANameBeyondLatin1) {
    const std::string name = "\xE6\x97\xA5\xE6\x9C\xAC";  // U+65E5 U+672C in UTF-8
    openThroughDialog(folder.write("Wide.bas", "Attribute VB_Name = \"Wide\"\r\nSub " + name + "()\r\nEnd Sub\r\n"));
    const int index = find<QComboBox>("Combo1")->findText(QString::fromStdString(name));
    // findText gives -1 when the name is not shown. Passing that on would clear the selection, and
    // the command would then take item 1 instead.
    ASSERT_GE(index, 0) << items("Combo1").join('|').toStdString();
    toLibrary(index);
    EXPECT_EQ(names(), std::vector<std::string>{name});
}

TEST_F(LibraryCommandsTest, WithoutProceduresOrAFileChosenNothingChanges) {
    EXPECT_FALSE(action("mnuSaveLib")->isVisible());
    pressCtrlS();
    action("mnuToLib")->trigger();
    quillbox::testing::FakeListsOwner pictures;
    window->lists().claim(pictures);
    action("mnuToLib")->trigger();
    window->lists().giveBack();
    EXPECT_EQ(dialogs.messageTexts(),
              (std::vector<std::string>{"No text selected",
                                        "The lists show the pictures of an FRX file: there is no procedure to add"}));
    EXPECT_EQ(dialogs.messages()[0].title, kProgramTitle);
    // A cancelled dialog, a name of blanks and a name with a wildcard each count as no file: no
    // window opens and the save command stays hidden. These three requests make up the whole count
    // expected below, which leaves no room for one from the earlier Ctrl+S.
    for (std::optional<std::string> chosen : {std::optional<std::string>(), std::optional<std::string>("  "),
                                              std::optional<std::string>(libraryPath("*.LIB"))}) {
        dialogs.chooseNextFile(chosen);
        action("mnuOpenLib")->trigger();
    }
    EXPECT_FALSE(action("mnuSaveLib")->isVisible());
    EXPECT_TRUE(captions().isEmpty());
    EXPECT_EQ(dialogs.fileRequests().size(), 3u);  // Ctrl+S did nothing while the command was hidden
}

TEST_F(LibraryCommandsTest, AnEmptyListSavesTheHeaderAndAFailedSaveSaysWhy) {
    folder.write("QB_VB.LIB", "old");
    dialogs.chooseNextFile(libraryPath("QB_VB.LIB"));
    action("mnuOpenLib")->trigger();
    ASSERT_TRUE(action("mnuSaveLib")->isVisible());
    dialogs.chooseNextFile(std::nullopt);
    pressCtrlS();
    EXPECT_EQ(files.readFile(libraryPath("QB_VB.LIB")), "old");

    // Nothing was added to the list, so the save replaces the old content with the two header
    // lines alone.
    dialogs.chooseNextFile(libraryPath("QB_VB.LIB"));
    pressCtrlS();
    EXPECT_EQ(files.readFile(libraryPath("QB_VB.LIB")), header());

    // The folder gone does not exist and is not made for this save, so the write fails and the
    // reason reaches the user in a message.
    const std::string missing = libraryPath("gone/QB_VB.LIB");
    dialogs.chooseNextFile(missing);
    action("mnuSaveLib")->trigger();
    EXPECT_EQ(dialogs.messageTexts().back(), missing + " could not be written: No such file or directory");
    EXPECT_EQ(dialogs.messages().back().title, kProgramTitle);
}

}  // namespace
