// Files whose names contain one another (ZAF.FRM in CALCZAF.FRM, Util.bas in a\Util.bas):
// a window, the project window's items and the toolbar lists each stand for one loaded
// file, whatever the captions say.
#include "shell/ShellFixture.h"
#include "support/PlacesRows.h"

#include "shell/ProjectWindow.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QTreeWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace quillbox::testing {
namespace {

std::string Form(const std::string& name, const std::string& code) {
    return "VERSION 5.00\r\nBegin VB.Form " + name + "\r\nEnd\r\nAttribute VB_Name = \"" + name + "\"\r\n" + code;
}

class FilesOfLikeNames : public ShellFixture {
protected:
    void open(bool oneWindow = false) {
        if (oneWindow) settings.write("Options", "No MDI", "1");
        folder.write("CALCZAF.FRM", Form("Calc", "Private Sub Form_Load()\r\n    ZafTotal\r\nEnd Sub\r\n"
                                                 "Sub CalcOnly()\r\nEnd Sub\r\n"));
        folder.write("ZAF.FRM", Form("Zaf", "Public Sub ZafTotal()\r\nEnd Sub\r\n"
                                            "Private Sub Form_Click()\r\n    ZafTotal\r\nEnd Sub\r\n"));
        folder.write("a/Util.bas", "Attribute VB_Name = \"UtilA\"\r\nSub FromA()\r\nEnd Sub\r\n");
        folder.write("Util.bas", "Attribute VB_Name = \"UtilB\"\r\nSub FromB()\r\nEnd Sub\r\n");
        start();
        openThroughDialog(folder.write(
            "Calc.vbp", "Form=CALCZAF.FRM\r\nForm=ZAF.FRM\r\nModule=UtilA; a\\Util.bas\r\nModule=UtilB; Util.bas\r\n"));
    }
    void choose(int item) const { window->projectWindow().list().setCurrentRow(item); }
    // The file window captioned "number: ...", or for 0 the shared window.
    void activate(int number) const {
        shell::SourceWindows& windows = window->sourceWindows();
        window->mdiArea().setActiveSubWindow(number == 0 ? windows.sharedIfOpen() : windows.windows()[number - 1]);
    }
    QString active() const { return window->sourceWindows().active()->windowTitle(); }
    QStringList lists() const { return items("Combo1") + QStringList{"|"} + items("Combo2"); }
};

TEST_F(FilesOfLikeNames, ChoosingAFileBringsItsOwnWindowForwardWithItsOwnSections) {
    open();
    ASSERT_EQ(captions(), (QStringList{"1: CALCZAF.FRM", "2: ZAF.FRM", "3: a\\Util.bas", "4: Util.bas"}));
    const struct {
        int item;
        QString window;
        QStringList sections;
    } cases[] = {
        {1, "2: ZAF.FRM", {"(attributes)", "Sub ZafTotal", "|", "Sub Form_Click"}},
        {0, "1: CALCZAF.FRM", {"(attributes)", "CalcOnly", "|", "Sub Form_Load"}},
        {3, "4: Util.bas", {"(attributes)", "FromB"}},
        {2, "3: a\\Util.bas", {"(attributes)", "FromA"}},
    };
    for (const auto& c : cases) {
        choose(c.item);
        EXPECT_EQ(active(), c.window) << c.item;
        EXPECT_EQ(lists(), c.sections + (c.sections.contains("|") ? QStringList{} : QStringList{"|"})) << c.item;
    }
}

TEST_F(FilesOfLikeNames, AnActivatedWindowListsTheSectionsOfItsOwnFile) {
    open();
    activate(2);  // ZAF.FRM, whose name CALCZAF.FRM contains
    EXPECT_EQ(lists(), (QStringList{"(attributes)", "Sub ZafTotal", "|", "Sub Form_Click"}));
    activate(1);
    EXPECT_EQ(lists(), (QStringList{"(attributes)", "CalcOnly", "|", "Sub Form_Load"}));
    activate(4);
    EXPECT_EQ(lists(), (QStringList{"(attributes)", "FromB", "|"}));
}

TEST_F(FilesOfLikeNames, AUseChosenInTheUsesListOpensInItsOwnFilesWindow) {
    open();
    choose(1);
    find<QComboBox>("Combo1")->setCurrentIndex(1);
    emit find<QComboBox>("Combo1")->activated(1);
    QPlainTextEdit& pane = window->sourceWindows().active()->text();
    QTextCursor cursor(pane.document()->firstBlock());
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 13);  // into "ZafTotal"
    pane.setTextCursor(cursor);
    action("mnuListUses")->trigger();
    auto* places = window->findChild<QDialog*>("frmPlaces")->findChild<QTreeWidget*>("List1");
    // A form's public Sub is its own: CALCZAF.FRM's call names another.
    EXPECT_EQ(PlacesRows(*places), QStringList{"ZAF.FRM\tForm_Click\t8"});
    activate(1);  // CALCZAF.FRM's window, whose caption contains ZAF.FRM
    emit places->itemActivated(places->topLevelItem(0), 0);
    EXPECT_EQ(active(), "2: ZAF.FRM");
    EXPECT_EQ(window->sourceWindows().active()->text().textCursor().selectedText(), "ZafTotal");
    EXPECT_EQ(lists(), (QStringList{"(attributes)", "Sub ZafTotal", "|", "Sub Form_Click"}));
}

// Answering No keeps the windows, but a project open empties the tables: a kept window
// stands for its own file, not for whatever the new project loads in its place.
TEST_F(FilesOfLikeNames, AWindowKeptAcrossAnOpenListsNothingOfTheFileThatTookItsPlace) {
    open();
    dialogs.answerNext(host::Answer::No);
    folder.write("Other/ZAF.FRM", Form("Other", "Sub OtherZaf()\r\nEnd Sub\r\n"));
    openThroughDialog(folder.write("Other/Other.vbp", "Form=ZAF.FRM\r\n"));
    ASSERT_EQ(captions().size(), 5);
    activate(5);
    EXPECT_EQ(active(), "5: ZAF.FRM");
    EXPECT_EQ(lists(), (QStringList{"(attributes)", "OtherZaf", "|"}));
    activate(2);  // the old ZAF.FRM: another file of the same name
    EXPECT_EQ(lists(), QStringList{"|"});
    activate(1);  // the old CALCZAF.FRM, loaded first as the new ZAF.FRM is
    EXPECT_EQ(lists(), QStringList{"|"});
}

TEST_F(FilesOfLikeNames, TheSharedWindowOfOneWindowModeListsTheFileChosen) {
    open(/*oneWindow=*/true);
    choose(3);
    EXPECT_EQ(captions(), QStringList{"Sourcecode UTIL.BAS"});
    EXPECT_EQ(lists(), (QStringList{"(attributes)", "FromB", "|"}));
    choose(1);
    EXPECT_EQ(lists(), (QStringList{"(attributes)", "Sub ZafTotal", "|", "Sub Form_Click"}));
    activate(0);
    EXPECT_EQ(lists(), (QStringList{"(attributes)", "Sub ZafTotal", "|", "Sub Form_Click"}));
}

}  // namespace
}  // namespace quillbox::testing
