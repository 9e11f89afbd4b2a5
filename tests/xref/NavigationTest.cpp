// Go to definition (F12, Ctrl+click), back (Alt+Left) and the uses of a name (Shift+F12).
#include "shell/ShellFixture.h"

#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>

namespace quillbox::testing {
namespace {

// Opens a three-module project and starts each test in Main of A.bas. The modules are chosen for
// their names: Count has one definition, Shared has two, and LIMIT is a constant.
class Navigation : public ShellFixture {
protected:
    void SetUp() override {
        folder.write("A.bas", "Attribute VB_Name = \"A\"\r\nPublic Const LIMIT = 3\r\n"
                              "Sub Main()\r\n    Count LIMIT\r\n\r\n    Count 2\r\nEnd Sub\r\n"
                              "Sub Count(n)\r\n    Shared\r\nEnd Sub\r\n");
        folder.write("B.bas", "Attribute VB_Name = \"B\"\r\nSub Shared()\r\nEnd Sub\r\n");
        folder.write("C.bas", "Attribute VB_Name = \"C\"\r\nSub Shared()\r\n    Count 1\r\nEnd Sub\r\n");
        start();
        openThroughDialog(folder.write("P.vbp", "Module=A; A.bas\r\nModule=B; B.bas\r\nModule=C; C.bas\r\n"));
        showProcedure("1: A.bas", "Main");
    }
    void showProcedure(const QString& caption, const QString& name) {
        for (shell::SourceWindow* source : window->sourceWindows().windows())
            if (source->windowTitle() == caption) window->mdiArea().setActiveSubWindow(source);
        auto* procedures = find<QComboBox>("Combo1");
        const int index = procedures->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        procedures->setCurrentIndex(index);
        // Qt sends activated only for a user's choice, not for setCurrentIndex, so the signal is
        // emitted by hand.
        emit procedures->activated(index);
    }
    QPlainTextEdit& pane() const { return window->sourceWindows().active()->text(); }
    // Puts the cursor inside the first occurrence of text on the line.
    void cursorOn(int line, const QString& text) {
        QTextCursor cursor(pane().document()->findBlockByNumber(line));
        // The extra step puts the cursor behind the first letter, inside the name. For Count in "
        // Count LIMIT" the index is 4 and the cursor moves 5 places.
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                            static_cast<int>(cursor.block().text().indexOf(text)) + 1);
        pane().setTextCursor(cursor);
    }
    // Sums up the position in one string: window caption, first line of the pane and the cursor's
    // line counted from 0.
    QString where() const {
        return window->sourceWindows().active()->windowTitle() + " " + pane().document()->firstBlock().text() + " @" +
               QString::number(pane().textCursor().blockNumber());
    }
    // Gives null unless the list is on screen, so a dialog that exists but is hidden counts as no
    // list.
    QListWidget* places() const {
        auto* dialog = window->findChild<QDialog*>("frmPlaces");
        return dialog && dialog->isVisible() ? dialog->findChild<QListWidget*>("List1") : nullptr;
    }
};

TEST_F(Navigation, F12OpensTheOneDefinitionAndAltLeftComesBack) {
    EXPECT_EQ(action("mnuGoToDefinition")->shortcut(), QKeySequence(Qt::Key_F12));
    EXPECT_EQ(action("mnuGoBack")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));
    cursorOn(1, "Count");
    action("mnuGoToDefinition")->trigger();
    EXPECT_EQ(where(), "1: A.bas Sub Count(n) @0");
    EXPECT_EQ(find<QComboBox>("Combo1")->currentText(), "Count");

    cursorOn(1, "Shared");  // two modules define it: a list to choose from
    action("mnuGoToDefinition")->trigger();
    ASSERT_NE(places(), nullptr);
    ASSERT_EQ(places()->count(), 2);
    EXPECT_TRUE(places()->item(1)->text().startsWith("procedure\tC.bas\tShared\tline 2"));
    emit places()->itemActivated(places()->item(1));
    EXPECT_EQ(where(), "3: C.bas Sub Shared() @0");

    // Each jump left its own step to return to, the one chosen from the list included. The first
    // step back lands on the line of Shared inside Count, the second on the call in Main.
    action("mnuGoBack")->trigger();
    EXPECT_EQ(where(), "1: A.bas Sub Count(n) @1");
    action("mnuGoBack")->trigger();
    EXPECT_EQ(where(), "1: A.bas Sub Main() @1");
}

TEST_F(Navigation, ConstantsOpenTheirDeclarationLineAndUnknownNamesSaySo) {
    cursorOn(1, "LIMIT");
    action("mnuGoToDefinition")->trigger();
    EXPECT_EQ(where(), "1: A.bas Public Const LIMIT = 3 @0");
    // Const stands on the line just opened but is a keyword, so the search finds nothing and the
    // answer appears in the status bar.
    cursorOn(0, "Const");
    action("mnuGoToDefinition")->trigger();
    EXPECT_EQ(window->statusBar()->currentMessage(), "No definition of Const found");
}

TEST_F(Navigation, CtrlClickGoesToTheDefinitionOfTheNameClicked) {
    cursorOn(1, "Count");
    const QRect at = pane().cursorRect();
    // The cursor leaves Count before the click, so only the clicked position can lead to the
    // definition.
    pane().moveCursor(QTextCursor::Start);
    QTest::mouseClick(pane().viewport(), Qt::LeftButton, Qt::ControlModifier, at.center());
    EXPECT_EQ(where(), "1: A.bas Sub Count(n) @0");
}

TEST_F(Navigation, ShiftF12ListsEveryUseAndOpensItsProcedureAtTheLine) {
    EXPECT_EQ(action("mnuListUses")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F12));
    cursorOn(1, "Count");
    action("mnuListUses")->trigger();
    ASSERT_NE(places(), nullptr);
    QStringList uses;
    for (int i = 0; i < places()->count(); ++i) uses << places()->item(i)->text();
    EXPECT_EQ(uses, (QStringList{"A.bas\tMain\tline 4", "A.bas\tMain\tline 6", "C.bas\tShared\tline 3"}));
    emit places()->itemActivated(places()->item(1));
    EXPECT_EQ(where(), "1: A.bas Sub Main() @2");
    // The list has to stay open after the first choice, or places() would give null here.
    emit places()->itemActivated(places()->item(2));
    EXPECT_EQ(where(), "3: C.bas Sub Shared() @1");
}

}  // namespace
}  // namespace quillbox::testing
