// Opening projects and files: windows, captions, lists, shown text and the questions.
#include "shell/ShellFixture.h"
#include "shell/ToolbarLists.h"

#include "app/StartPaths.h"
#include "shell/SourceBrowser.h"

#include "shell/ProjectWindow.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>

namespace quillbox::testing {
namespace {

using host::Answer;

// Answers and file choices are queued on the fixture's dialogs before the step that needs them,
// and the messages and requests they received are read afterwards.
class OpenFile : public ShellFixture {
protected:
    // The module has an attribute line and one Sub but no declarations, so its list holds
    // "(attributes)" and the procedure, and it adds exactly 1 to the count of subs.
    std::string writeModule(const char* name, const char* procedure) {
        return folder.write(name, std::string("Attribute VB_Name = \"M\"\r\nSub ") + procedure +
                                      "()\r\n    Beep\r\nEnd Sub\r\n");
    }
    // As a user chooses: the entry becomes the list's current one, then the list reports it.
    static void choose(QComboBox& list, int index) {
        // Qt sends activated() only for a choice by the user, not for setCurrentIndex(), so the
        // signal is emitted by hand.
        list.setCurrentIndex(index);
        emit list.activated(index);
    }
    // The table keeps code with CRLF line ends while the text widgets return bare line feeds,
    // hence the replacement before comparing. The row number comes from the data of a list entry.
    QString code(int row) const { return QString::fromStdString(project.procedures.row(row).code).replace("\r\n", "\n"); }
};

TEST_F(OpenFile, AProjectOfThreeFilesGetsNumberedWindowsAndListsOfItsFirstFile) {
    start();
    openThroughDialog(writeThreeFileProject());
    EXPECT_EQ(captions(), (QStringList{"1: Form1.frm", "2: Module1.bas", "3: Class1.cls"}));
    // The indexes used in these tests follow from this order: 0 the attributes, 1 the
    // declarations, 2 the first procedure.
    EXPECT_EQ(items("Combo1"), (QStringList{"(attributes)", "(declarations)", "Tally"}));
    // An entry is the heading without its first word: "Private Sub Form_Load" becomes "Sub
    // Form_Load", and a plain "Sub Form_Load" becomes "Form_Load".
    EXPECT_EQ(items("Combo2"), (QStringList{"Sub Form_Load", "Sub Command1_Click"}));  // Private Sub ...
    EXPECT_EQ(window->sourceWindows().active()->windowTitle(), "1: Form1.frm");
    const QComboBox* procs = find<QComboBox>("Combo1");
    // It opens on its declarations, not on its attributes.
    EXPECT_EQ(sharedText(), code(procs->itemData(1).toInt()));
    EXPECT_EQ(activeText(), sharedText());
    EXPECT_FALSE(sharedText().startsWith("Attribute VB_Name"));
    // Only the list whose entry is shown names it.
    EXPECT_EQ(procs->currentIndex(), 1);
    // -1 is Qt's index for a combo box with no current entry.
    EXPECT_EQ(find<QComboBox>("Combo2")->currentIndex(), -1);

    const shell::ProjectWindow& projectWindow = window->projectWindow();
    EXPECT_TRUE(projectWindow.isVisible());
    EXPECT_EQ(projectWindow.windowTitle(), "Three.vbp");
    EXPECT_EQ(projectWindow.itemCount(), 3);
    EXPECT_EQ(projectWindow.itemText(1), "Module1.bas\t");
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(OpenFile, FileWindowsShowTheirFirstRowAndTheirLoadFailures) {
    start();
    // Has a declaration between its attributes and its procedure, so the row its window shows can
    // be told from both.
    folder.write("Good.bas", "Attribute VB_Name = \"Good\"\r\nDim a As Long\r\nSub Foo()\r\nEnd Sub\r\n");
    // The heading has no parentheses, which the load reports as an error in the caption.
    folder.write("Bad.bas", "Attribute VB_Name = \"Bad\"\r\nSub NoParen\r\nEnd Sub\r\n");
    // The length is given because the third byte is zero: made from the bare literal, the string
    // would end after two bytes.
    folder.write("Old.frm", std::string("\xff\xcc\x00\x02", 4) + "frmOld");  // saved by VB3 in binary form
    // The missing file comes first on purpose of the checks below: a file that fails must not keep
    // the later ones from loading, and its window still becomes the active one.
    openThroughDialog(folder.write("Mixed.vbp", "Module=Gone; Gone.bas\r\nModule=Good; Good.bas\r\n"
                                                "Module=Bad; Bad.bas\r\nForm=Old.frm\r\n"));
    EXPECT_EQ(captions(), (QStringList{"1: Gone.bas File not found", "2: Good.bas",
                                       "3: Bad.bas Error reading file",
                                       "4: Old.frm Old.frm is saved in binary format; open it in VB and save it as text"}));
    // The first file's window is the one brought to the front; the others keep the row
    // their load returned, the declarations before the first procedure.
    EXPECT_EQ(window->sourceWindows().active()->windowTitle(), "1: Gone.bas File not found");
    EXPECT_EQ(window->sourceWindows().windows()[1]->text().toPlainText(), "Dim a As Long\n");
    // The shared window follows the active file, which has no rows to show.
    EXPECT_EQ(sharedText(), "no code available");
}

TEST_F(OpenFile, SelectingListEntriesShowsTheirCodeInTheActiveWindow) {
    start();
    openThroughDialog(writeThreeFileProject());
    QComboBox* objects = find<QComboBox>("Combo2");
    QComboBox* procs = find<QComboBox>("Combo1");
    // Index 1 of this list is "Sub Command1_Click".
    choose(*objects, 1);
    EXPECT_EQ(activeText(), "Private Sub Command1_Click()\n    Tally\nEnd Sub\n");
    // The list not chosen from names no section.
    EXPECT_EQ(procs->currentIndex(), -1);
    // Index 2 is "Tally". The choice moves from one list to the other, so the first loses its
    // current entry.
    choose(*procs, 2);
    EXPECT_EQ(objects->currentIndex(), -1);
    EXPECT_EQ(procs->currentIndex(), 2);

    // Activating another file window lists that file's sections.
    shell::SourceWindow* module = window->sourceWindows().windows()[1];
    // The lists belong to whichever file window is active. Module1.bas has no event procedures, so
    // Combo2 ends up empty.
    window->mdiArea().setActiveSubWindow(module);
    EXPECT_EQ(items("Combo1"), (QStringList{"(attributes)", "(declarations)", "Twice"}));
    EXPECT_TRUE(items("Combo2").isEmpty());
    // The pointer taken earlier still serves, as the combo box is refilled and not replaced.
    choose(*procs, 2);
    EXPECT_TRUE(module->text().toPlainText().startsWith("Function Twice(x As Long)"));
}

TEST_F(OpenFile, ASecondOpenAsksToCloseTheCurrentFilesAndYesStartsAfresh) {
    start();
    openThroughDialog(writeThreeFileProject());
    // Queued ahead, because the question is asked in the middle of the open that follows.
    dialogs.answerNext(Answer::Yes);
    const std::string b = writeModule("B.bas", "OnlyB");
    openThroughDialog(b);
    // An assertion, since the next line takes the first message and needs it to exist.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const host::Message& question = dialogs.messages()[0];
    EXPECT_EQ(question.text, "Close the current file(s)?");
    EXPECT_EQ(question.title, "Open file");
    EXPECT_EQ(question.buttons, host::MessageButtons::YesNo);
    EXPECT_EQ(question.icon, host::MessageIcon::Stop);
    // A single file keeps its whole path as its entry.
    EXPECT_EQ(captions(), (QStringList{QString::fromStdString("1: " + b)}));
    EXPECT_EQ(window->projectWindow().itemCount(), 1);
    EXPECT_EQ(window->projectWindow().windowTitle(), "B.bas");
    EXPECT_EQ(window->windowTitle(), "QuillBox - B.bas");
    EXPECT_EQ(items("Combo1"), (QStringList{"(attributes)", "OnlyB"}));
    // Only OnlyB is counted: Yes clears the statistics of the project before it.
    EXPECT_EQ(project.statistics.subs, 1);
}

// The paths the program starts with open in turn, the second as "&Open..." opens it.
TEST_F(OpenFile, EveryStartPathOpensAfterTheOneBefore) {
    start();
    // One answer is enough for two paths, as the first opens while nothing is open and asks
    // nothing.
    dialogs.answerNext(Answer::Yes);
    const std::string b = writeModule("B.bas", "OnlyB");
    app::OpenAtStart(*window, {QString::fromStdString(writeThreeFileProject()), QString::fromStdString(b)});
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Close the current file(s)?");
    EXPECT_EQ(window->windowTitle(), "QuillBox - B.bas");
    EXPECT_EQ(items("Combo1"), (QStringList{"(attributes)", "OnlyB"}));
}

TEST_F(OpenFile, AnsweringNoKeepsTheWindowsAndWithTheKeepOptionTheRows) {
    // Written before start(), so that the window has the option from the beginning.
    settings.write("Options", "Keep single files", "1");
    start();
    openThroughDialog(writeThreeFileProject());
    // Remembered because No leaves the statistics running: the new module must add its one Sub to
    // this number, not replace it.
    const std::int64_t subsBefore = project.statistics.subs;
    dialogs.answerNext(Answer::No);
    const std::string b = writeModule("B.bas", "OnlyB");
    openThroughDialog(b);
    // Numbering goes on after the windows that stayed, so the added file is 4.
    EXPECT_EQ(captions(), (QStringList{"1: Form1.frm", "2: Module1.bas", "3: Class1.cls",
                                       QString::fromStdString("4: " + b)}));
    EXPECT_EQ(window->projectWindow().itemCount(), 4);
    EXPECT_EQ(project.statistics.subs, subsBefore + 1);
    bool formRowsKept = false;
    // Tally is a procedure of Form1.frm, so finding it shows that the earlier rows outlived the
    // second open.
    for (project::RowNumber r = 1; r <= project.procedures.rowCount(); ++r)
        formRowsKept = formRowsKept || project.procedures.row(r).name == "Tally";
    EXPECT_TRUE(formRowsKept);
}

TEST_F(OpenFile, ClosingTheLastFileWindowResetsTheMainWindow) {
    start();
    openThroughDialog(writeModule("A.bas", "Alpha"));
    // This command's state shows whether the main window regards files as open.
    EXPECT_TRUE(action("MenuSluitMDI")->isEnabled());
    window->sourceWindows().sharedIfOpen()->close();  // the shared window is not counted
    EXPECT_TRUE(action("MenuSluitMDI")->isEnabled());
    // The module's window is the only file window, so closing it by hand brings the same reset as
    // the close command.
    window->sourceWindows().windows().constLast()->close();
    EXPECT_FALSE(action("MenuSluitMDI")->isEnabled());
    EXPECT_EQ(window->windowTitle(), "QuillBox");
    EXPECT_EQ(window->sourceWindows().count(), 0);
    openThroughDialog(writeModule("B.bas", "Beta"));
    EXPECT_TRUE(dialogs.messages().empty());  // nothing was open: no question
}

TEST_F(OpenFile, AnUnreadableProjectFileIsReportedAndLoadsNothing) {
    start();
    // The path has the ending of a project but no file behind it, so the open gets as far as
    // reading and fails there.
    openThroughDialog(folder.path().string() + "/Missing.vbp");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "File " + folder.path().string() + "/Missing.vbp not found");
    EXPECT_EQ(dialogs.messages()[0].title, "QuillBox");
    EXPECT_FALSE(window->projectWindow().isVisible());
    // The close command comes on even after a failed open, whereas mnuCodeSheet waits for sources
    // to be loaded.
    EXPECT_TRUE(action("MenuSluitMDI")->isEnabled());
    EXPECT_FALSE(action("mnuCodeSheet")->isEnabled());
}

TEST_F(OpenFile, AFileWithOnlyEventProceduresShowsItsFirstObjectEntry) {
    start();
    // The file has neither attribute lines nor declarations nor general procedures, which leaves
    // Combo1 with nothing to open on. The first entry of Combo2 is taken instead.
    openThroughDialog(folder.write("Only.frm", "VERSION 5.00\r\nBegin VB.Form F\r\nEnd\r\n"
                                               "Sub Form_Load()\r\nEnd Sub\r\nSub Form_Click()\r\nEnd Sub\r\n"));
    EXPECT_TRUE(items("Combo1").isEmpty());
    EXPECT_EQ(items("Combo2"), (QStringList{"Form_Load", "Form_Click"}));
    EXPECT_EQ(sharedText(), "Sub Form_Load()\nEnd Sub\n");
}

TEST_F(OpenFile, AFileWithoutDeclarationsOpensOnItsFirstProcedureNeverOnItsAttributes) {
    // One file to open, with the list that should then have the current entry and the text of that
    // entry.
    struct Case {
        const char* file;
        const char* code;
        const char* list;
        const char* entry;
    };
    const char* attributes = "Attribute VB_Name = \"M\"\r\nAttribute VB_Exposed = False\r\n";
    const std::string form = std::string("VERSION 5.00\r\nBegin VB.Form F\r\nEnd\r\n") + attributes;
    // The cases below hold bare pointers into these strings, so the strings must live until the
    // loop is done.
    const std::string eventFirst = form + "Private Sub Form_Load()\r\nEnd Sub\r\nSub Helper()\r\nEnd Sub\r\n";
    const std::string generalFirst = form + "Sub Helper()\r\nEnd Sub\r\nPrivate Sub Form_Load()\r\nEnd Sub\r\n";
    start();
    // The first two differ only in which kind of procedure comes first, and that decides the list.
    // The third has no procedures at all and falls back on its declarations entry.
    for (const Case& c : {Case{"E.frm", eventFirst.c_str(), "Combo2", "Sub Form_Load"},
                          Case{"G.frm", generalFirst.c_str(), "Combo1", "Helper"},
                          Case{"A.bas", attributes, "Combo1", "(declarations)"}}) {
        // From the second pass on, the file of the pass before is open and the question comes up.
        dialogs.answerNext(Answer::Yes);
        openThroughDialog(folder.write(c.file, c.code));
        EXPECT_EQ(find<QComboBox>(c.list)->currentText(), c.entry) << c.file;
        // The entry's data is its row number, so this ties the text in the window to the very row
        // the list names.
        EXPECT_EQ(activeText(), code(find<QComboBox>(c.list)->currentData().toInt())) << c.file;
    }
}

TEST_F(OpenFile, TheOpenDialogStartsInTheOpenProjectsFolder) {
    start();
    window->open(writeThreeFileProject());  // as a path given at start, not through the dialog
    // No value stands for Cancel. The request is recorded all the same, and its folder is what the
    // test reads.
    dialogs.chooseNextFile(std::nullopt);
    action("MenuOpenen")->trigger();
    EXPECT_EQ(dialogs.fileRequests().back().folder, folder.path().string() + "/");
}

TEST_F(OpenFile, TheOpenDialogAsksForSourceCodeAndCancelOrAPatternDoesNothing) {
    start();
    action("MenuOpenen")->trigger();
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    const host::FileDialogRequest& request = dialogs.fileRequests()[0];
    EXPECT_EQ(request.title, "Open VB sourcecode files");
    EXPECT_EQ(request.fileName, "*.MAK; *.VBP");
    // Only the first 44 characters are compared: the whole first entry of the filter and the start
    // of the next.
    EXPECT_EQ(request.filter.substr(0, 44), "Project files (*.MAK,*.VBP)|*.MAK; *.VBP|For");
    // Neither a path with a wildcard nor one of blanks opens anything, so the title and the window
    // count stay as at the start.
    openThroughDialog(folder.path().string() + "/*.bas");
    openThroughDialog("   ");
    EXPECT_EQ(window->windowTitle(), "QuillBox");
    EXPECT_EQ(window->sourceWindows().count(), 0);
}

TEST_F(OpenFile, AnFrxFileGoesToTheFrxTool) {
    start();
    QStringList recent;
    QObject::connect(window.get(), &shell::MainWindow::addToRecentList, [&](const QString& p) { recent << p; });
    // No such file exists, and the message about it shows that the path reached the tool. The
    // upper-case ending is accepted, the path still joins the recent list, and no project is
    // opened.
    openThroughDialog("/pictures/FORM1.FRX");
    EXPECT_EQ(dialogs.messageTexts(), (std::vector<std::string>{"Cannot read /pictures/FORM1.FRX."}));
    EXPECT_EQ(recent, QStringList{"/pictures/FORM1.FRX"});
    EXPECT_EQ(window->windowTitle(), "QuillBox");
}

}  // namespace
}  // namespace quillbox::testing

namespace quillbox::testing {
namespace {

TEST_F(OpenFile, APathGivenAtStartOpensAsIfChosenInTheDialog) {
    start();
    // Both signals write to one list, so the comparison also checks their order: the path is added
    // before the list is saved.
    QStringList cues;
    QObject::connect(window.get(), &shell::MainWindow::addToRecentList, [&](const QString& p) { cues << "add " + p; });
    QObject::connect(window.get(), &shell::MainWindow::saveRecentList, [&] { cues << "save"; });
    const std::string path = writeThreeFileProject();
    window->openChosenPath(path);
    EXPECT_EQ(window->windowTitle(), "QuillBox - Three.vbp");
    EXPECT_EQ(cues, (QStringList{"add " + QString::fromStdString(path), "save"}));
    EXPECT_TRUE(window->lists().ownedByBrowser());
    EXPECT_EQ(window->openDialog().fileName, "*.MAK; *.VBP");  // prepared again after the open
}

// A group lists each project under its name, the start-up project first and in bold,
// with its files under it: the module both share under each, with one window. A
// project that cannot be read is told once; the tools see only the files.
TEST_F(OpenFile, AGroupListsEachProjectWithItsFilesAndSharedFilesOpenOnce) {
    start();
    // Read from the fixtures directory and not from the test's own folder, as the group refers to
    // files in several folders.
    openThroughDialog(std::string(QUILLBOX_FIXTURES_DIR) + "/group/Tangled.vbg");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messageTexts()[0].find("Gone.vbp could not be read"), std::string::npos);
    const QListWidget& list = window->projectWindow().list();
    QStringList shown;
    // Headings are rows of the list too, so there are seven rows for four file entries. Four
    // leading spaces mark a file, and Gone.vbp keeps its heading with nothing under it.
    for (int row = 0; row < list.count(); ++row) shown << list.item(row)->text();
    EXPECT_EQ(shown, (QStringList{"ShopApp.vbp", "    Main.bas", "    ..\\Common\\Shared.bas", "SHOPPARTS.VBP",
                                  "    Pricing.cls", "    ..\\Common\\Shared.bas", "Gone.vbp"}));
    EXPECT_TRUE(list.item(0)->font().bold());
    EXPECT_FALSE(list.item(3)->font().bold());
    // Three windows for four entries: Shared.bas gets its number when the first project names it
    // and no second one later.
    EXPECT_EQ(captions(), (QStringList{"1: Main.bas", "2: ..\\Common\\Shared.bas", "3: Pricing.cls"}));
    const std::vector<shell::ProjectItems::Item> items = window->projectWindow().items();
    ASSERT_EQ(items.size(), 4u);
    // Entries 1 and 3 are the two mentions of Shared.bas, and both lead to the same source.
    EXPECT_EQ(items[1].source, items[3].source);
    EXPECT_EQ(list.currentRow(), 1);  // the first file, not the heading
    EXPECT_EQ(window->windowTitle(), "QuillBox - Tangled.vbg");
}

}  // namespace
}  // namespace quillbox::testing
