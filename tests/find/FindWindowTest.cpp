// "&Find...", the find window and the "Found text" window.
#include "shell/ShellFixture.h"

#include "host/qtkit/WindowOwner.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTest>

namespace quillbox::testing {
namespace {

// n lines of filler code.
std::string Filler(int n) {
    std::string lines;
    for (int i = 0; i < n; ++i) lines += "    z = 0\r\n";
    return lines;
}

class Find : public ShellFixture {
protected:
    void SetUp() override {
        folder.write("A.bas", "Attribute VB_Name = \"A\"\r\nDim Counter As Long\r\n"
                              "Sub Shared()\r\n    x = foo + 1\r\n    y = Foo\r\nEnd Sub\r\n"
                              "Sub Deep()\r\n" + Filler(39) + "    DeepMark\r\n" + Filler(20) + "End Sub\r\n"
                              "Sub Shallow()\r\n" + Filler(9) + "    ShallowMark\r\n" + Filler(20) + "End Sub\r\n");
        folder.write("B.bas", "Attribute VB_Name = \"B\"\r\nSub Shared()\r\n    dim local\r\nEnd Sub\r\n");
        start();
        openThroughDialog(folder.write("Two.vbp", "Module=A; A.bas\r\nModule=B; B.bas\r\n"));
    }

    QWidget* findWindow() const { return window->findChild<QWidget*>("frmFind"); }
    template <typename T>
    T* inFind(const char* name) const {
        T* found = findWindow()->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void search(const QString& text, bool exact) {
        action("MenuVind")->trigger();
        inFind<QLineEdit>("Text1")->setText(text);
        inFind<QCheckBox>("chkCase")->setChecked(exact);
        QTest::mouseClick(inFind<QPushButton>("cmdFind"), Qt::LeftButton);
    }
    QStringList hits() const {
        QStringList texts;
        const auto* list = inFind<QListWidget>("List1");
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    }
    void doubleClickHit(int index) {
        auto* list = inFind<QListWidget>("List1");
        const QPoint at = list->visualItemRect(list->item(index)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);  // the first click of the two
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    QWidget* foundText() const { return window->findChild<QWidget*>("Form6"); }
    QPlainTextEdit& foundPane() const { return *foundText()->findChild<QPlainTextEdit*>("Text1"); }
    void pressCancel() {
        QTest::mouseClick(inFind<QPushButton>("cmdcancel"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(Find, HitsListTheFileAndNameOfEveryRowThatHoldsTheText) {
    struct Case {
        const char* text;
        bool exact;
        QStringList hits;
    };
    const QString declarations = "A.bas\t(declarations)";
    for (const Case& c : {Case{"dim", false, {declarations, "B.bas\tShared"}},
                          Case{"   dim  ", false, {declarations, "B.bas\tShared"}},
                          Case{"dim", true, {"B.bas\tShared"}},
                          Case{"sub shared", false, {"A.bas\tShared", "B.bas\tShared"}},
                          Case{"Nowhere", false, {}}}) {
        search(c.text, c.exact);
        EXPECT_EQ(hits(), c.hits) << c.text << (c.exact ? " exact" : "");
        EXPECT_EQ(inFind<QLabel>("Label2")->text(), "Number of hits: " + QString::number(c.hits.size()));
    }
    EXPECT_TRUE(findWindow()->isVisible());
}

TEST_F(Find, ADoubleClickedHitShowsItsFirstOccurrenceIgnoringCase) {
    search("  Foo ", true);
    ASSERT_EQ(hits(), QStringList{"A.bas\tShared"});
    doubleClickHit(0);
    ASSERT_NE(foundText(), nullptr);
    EXPECT_TRUE(foundText()->isVisible());
    EXPECT_EQ(foundText()->windowTitle(), "Module A.bas");
    const QTextCursor selection = foundPane().textCursor();
    EXPECT_EQ(selection.selectedText(), "foo");
    EXPECT_EQ(foundPane().toPlainText().indexOf("foo"), selection.selectionStart());
    foundText()->findChild<QAction*>("mnuCopy")->trigger();  // its own Edit menu
    EXPECT_EQ(clipboard.text(), "foo");

    // Hiding keeps the text; the next hit replaces it.
    QTest::mouseClick(foundText()->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(foundText()->isVisible());
    search("dim local", false);
    doubleClickHit(0);
    EXPECT_EQ(foundText()->windowTitle(), "Module B.bas");
    EXPECT_EQ(foundPane().textCursor().selectedText(), "dim local");
}

TEST_F(Find, AHitFarDownStands14LinesBelowTheTop) {
    for (const auto& [text, line, top] : {std::tuple{"DeepMark", 40, 26}, std::tuple{"ShallowMark", 10, 0}}) {
        search(text, false);
        doubleClickHit(0);
        EXPECT_EQ(foundPane().textCursor().blockNumber(), line) << text;
        EXPECT_EQ(foundPane().verticalScrollBar()->value(), top) << text;
        EXPECT_EQ(foundText()->focusWidget(), &foundPane());
    }
}

TEST_F(Find, TheSearchBoxTakesTheSelectionOrTheLastSearchAndExactIsKept) {
    showSelected("Sub Picked()", 4, 10);
    action("MenuVind")->trigger();
    EXPECT_EQ(inFind<QLineEdit>("Text1")->text(), "Picked");
    EXPECT_TRUE(inFind<QPushButton>("cmdFind")->isEnabled());
    inFind<QLineEdit>("Text1")->clear();
    EXPECT_FALSE(inFind<QPushButton>("cmdFind")->isEnabled());

    search("dim", true);
    pressCancel();
    EXPECT_EQ(findWindow(), nullptr);  // unloaded

    showSelected("Sub Picked()", 4, 4);
    action("MenuVind")->trigger();
    ASSERT_NE(findWindow(), nullptr);
    EXPECT_EQ(inFind<QLineEdit>("Text1")->text(), "dim");
    EXPECT_TRUE(inFind<QCheckBox>("chkCase")->isChecked());
    EXPECT_TRUE(hits().isEmpty());
    EXPECT_TRUE(inFind<QLabel>("Label2")->text().isEmpty());
}

TEST_F(Find, BothWindowsFloatAboveTheMainWindowAndAChildWithoutTextIsIgnored) {
    search("dim", false);
    doubleClickHit(0);
    for (QWidget* tool : {findWindow(), foundText()}) {
        EXPECT_TRUE(tool->isWindow());
        EXPECT_EQ(host::OwnerOf(*tool), window.get());
    }
    pressCancel();

    auto* noText = window->mdiArea().addSubWindow(new QWidget);
    noText->show();
    window->mdiArea().setActiveSubWindow(noText);
    action("MenuVind")->trigger();
    EXPECT_EQ(findWindow(), nullptr);
}

TEST_F(Find, F3AndShiftF3RepeatTheLastSearchInTheActiveWindowFromTheCursor) {
    auto* procedures = find<QComboBox>("Combo1");
    const int shared = procedures->findText("Shared");
    procedures->setCurrentIndex(shared);
    emit procedures->activated(shared);
    QPlainTextEdit& pane = window->sourceWindows().active()->text();
    ASSERT_TRUE(pane.toPlainText().startsWith("Sub Shared()"));
    search("foo ", false);
    pressCancel();
    QAction* next = action("mnuFindNext");
    QAction* previous = action("mnuFindPrevious");
    EXPECT_EQ(next->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(previous->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    const auto selection = [&] {
        const QTextCursor cursor = pane.textCursor();
        return std::pair(pane.document()->findBlock(cursor.selectionStart()).blockNumber(), cursor.selectedText());
    };
    const auto note = [&] { return window->statusBar()->currentMessage(); };

    next->trigger();
    EXPECT_EQ(selection(), std::pair(1, QString("foo")));
    next->trigger();
    EXPECT_EQ(selection(), std::pair(2, QString("Foo")));
    EXPECT_EQ(note(), "");
    next->trigger();
    EXPECT_EQ(selection(), std::pair(1, QString("foo")));
    EXPECT_EQ(note(), "Search went on from the start");
    previous->trigger();
    EXPECT_EQ(selection(), std::pair(2, QString("Foo")));
    EXPECT_EQ(note(), "Search went on from the end");

    search("Foo", true);
    pressCancel();
    next->trigger();
    EXPECT_EQ(selection(), std::pair(2, QString("Foo")));
    search("nowhere", false);
    pressCancel();
    next->trigger();
    EXPECT_EQ(selection(), std::pair(2, QString("Foo")));
    EXPECT_EQ(note(), "\"nowhere\" not found");
}

}  // namespace
}  // namespace quillbox::testing
