// The Edit menu and the "TextMenu" items on the active source window's text pane.
#include "edit/EditCommands.h"
#include "shell/ShellFixture.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "support/PaneText.h"
#include "support/ToolFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>

namespace quillbox::testing {
namespace {

// The commands alone, on a source window of the fake doorway.
class Edit : public ToolFixture {
protected:
    Edit() {
        // The commands are reached through their named actions from here on, so the pointer is not
        // kept.
        new edit::EditCommands(host, services);
        // Points into the source window that showCode makes, so it is good only as long as that
        // window lives.
        pane = &showCode("1: A.bas", "Attribute VB_Name = \"A\"\r\nSub A()\r\nEnd Sub\r\n").text();
    }
    // Equal offsets select nothing and merely place the cursor, which is how the tests ask for an
    // empty selection.
    void showSelected(const QString& text, int from, int to) { ShowSelected(*pane, text, from, to); }

    QPlainTextEdit* pane = nullptr;
};

// The commands in the main window, with its toolbar and keys.
class EditInMainWindow : public ShellFixture {
protected:
    void SetUp() override {
        // The order matters: the window must exist before a file can be opened in it, and there is
        // an active source window to take the pane from only after the file is open.
        start();
        openThroughDialog(folder.write("A.bas", "Attribute VB_Name = \"A\"\r\nSub A()\r\nEnd Sub\r\n"));
        pane = &window->sourceWindows().active()->text();
    }
    void pressToolbarButton(shell::ToolbarStrip::Button button) {
        // The button's enum number is part of the widget's object name, so renumbering the enum
        // changes which picture is found.
        auto* picture = window->toolbar().findChild<QWidget*>("picButton_" + QString::number(button));
        // A failed ASSERT leaves this helper alone; the calling test runs on.
        ASSERT_NE(picture, nullptr);
        QTest::mouseClick(picture, Qt::LeftButton);
    }

    QPlainTextEdit* pane = nullptr;
};

// The limit counts the whole text plus the clipboard and ignores that a selection would be
// replaced. 31990 + 9 = 31999 is pasted and 31990 + 10 = 32000 is refused. 31950 + 60 = 32010 is
// refused too, although replacing the 100 selected characters would leave 31910.
TEST_F(EditInMainWindow, PasteIsRefusedWhenTheWholeTextAndTheClipboardReach32000Characters) {
    struct Case {
        int length;
        int selected;
        int pasted;
        bool accepted;
    };
    for (const Case& c : {Case{31990, 0, 9, true}, Case{31990, 0, 10, false}, Case{31950, 100, 60, false}}) {
        const QString before(c.length, 'a');
        showSelected(before, 0, c.selected);
        clipboard.setText(std::string(static_cast<std::size_t>(c.pasted), 'b'));
        // Messages pile up over the cases, so each case compares with the count taken just before
        // its own paste.
        const std::size_t messages = dialogs.messages().size();
        action("MenuPlak")->trigger();
        // The selection starts at 0, so an accepted paste puts the new text in front of what
        // follows the selection.
        const QString expected = c.accepted ? QString(c.pasted, 'b') + before.mid(c.selected) : before;
        EXPECT_EQ(pane->toPlainText(), expected) << c.length << " + " << c.pasted;
        EXPECT_EQ(dialogs.messages().size(), messages + (c.accepted ? 0 : 1));
        EXPECT_EQ(clipboard.text().size(), static_cast<std::size_t>(c.pasted));
    }
    EXPECT_EQ(dialogs.messages().back().text, "File too long for this action.");
    EXPECT_EQ(dialogs.messages().back().title, "QuillBox");

    // The toolbar's Paste does not check the length.
    pressToolbarButton(shell::ToolbarStrip::Paste);
    // The refused last case left its text, its selection of 100 and its 60 clipboard characters in
    // place, so this paste gives 31910 characters.
    EXPECT_EQ(pane->toPlainText().size(), 31950 - 100 + 60);
}

TEST_F(Edit, CopyAndCutWithNothingSelectedLeaveTheClipboardEmpty) {
    // Both menus must act alike: an empty selection overwrites "old" with an empty text instead of
    // leaving the clipboard as it was.
    for (const char* item : {"MenuKopie", "MenuKnip", "mnuTextCopy", "mnuTextCut"}) {
        showSelected("Dim x", 2, 2);
        clipboard.setText("old");
        action(item).trigger();
        EXPECT_EQ(clipboard.text(), "") << item;
        EXPECT_EQ(pane->toPlainText(), "Dim x") << item;
    }
    showSelected("Dim x", 0, 3);
    action("MenuKnip").trigger();
    EXPECT_EQ(clipboard.text(), "Dim");
    EXPECT_EQ(pane->toPlainText(), " x");
    // Offsets 4 to 9 cover "x", the line break and "Dim". Qt's selectedText() gives a line break
    // as U+2029, so the expected "\n" also checks that it is converted.
    showSelected("Dim x\nDim y", 4, 9);
    action("MenuKopie").trigger();
    EXPECT_EQ(clipboard.text(), "x\nDim");
}

TEST_F(Edit, UndoSaysWhenThereIsNothingToUndo) {
    action("mnuEditUndo").trigger();
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{"No can Undo..."});
    // An edit through a cursor goes on the document's undo stack, so the next undo has a step to
    // take back and must not add a second message.
    pane->textCursor().insertText("typed ");
    action("mnuEditUndo").trigger();
    EXPECT_FALSE(pane->toPlainText().contains("typed"));
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

TEST_F(Edit, SelectAllSelectsTheWholePane) {
    showSelected("Sub A()\nEnd Sub", 1, 1);
    action("mnuTextSelectAll").trigger();
    EXPECT_EQ(pane->textCursor().selectionStart(), 0);
    // 7 characters, the line break and 7 more make 15, the end of the text.
    EXPECT_EQ(pane->textCursor().selectionEnd(), 15);
    EXPECT_EQ(host.mdiArea().activeSubWindow()->focusWidget(), pane);
}

TEST_F(EditInMainWindow, CtrlVInAPaneIsTheMenusPaste) {
    window->activateWindow();
    // Key shortcuts reach an action only in the active window, so the test stops here if
    // activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    showSelected("x", 1, 1);
    pane->setFocus();
    // The pane's built-in paste would read the system clipboard. Finding this text in the pane
    // shows that the key went through the command and its scripted clipboard.
    clipboard.setText("From the scripted clipboard");
    QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pane->toPlainText(), "xFrom the scripted clipboard");
}

TEST_F(Edit, CommandsDoNothingWhileTheActiveChildHasNoTextPane) {
    showSelected("Dim x", 0, 3);
    // A bare widget stands in for a child window without a text pane. "Dim" stays selected in the
    // other window, so a cut that wrongly fell back to that pane would show in its text and on the
    // clipboard.
    auto* noText = host.mdiArea().addSubWindow(new QWidget);
    noText->show();
    host.mdiArea().setActiveSubWindow(noText);
    clipboard.setText("old");
    for (const char* item : {"MenuKnip", "MenuKopie", "MenuPlak", "mnuSelectAll", "mnuEditUndo"})
        action(item).trigger();
    EXPECT_EQ(clipboard.text(), "old");
    EXPECT_EQ(pane->toPlainText(), "Dim x");
    EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace quillbox::testing
