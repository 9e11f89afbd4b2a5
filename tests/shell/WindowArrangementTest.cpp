/*
 * Triggers the main window's arranging actions on a project of three files and checks the
 * geometry, view mode, stored setting and keyboard closing that follow. Before each test the
 * fixture starts the window, opens the project through the dialog and closes the shared source
 * window. Positions are taken in the order windows() gives, and the tests address the windows by
 * that index. The fixture's settings outlive the main window, which lets one test destroy the
 * window, start another and look for the remembered choice.
 */
#include "shell/ShellFixture.h"

#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QAction>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTest>

namespace quillbox::testing {
namespace {

class WindowArrangement : public ShellFixture {
protected:
    void SetUp() override {
        start();
        openThroughDialog(writeThreeFileProject());
        window->sourceWindows().sharedIfOpen()->close();  // leaves the three file windows
    }
    QList<QRect> places() const {
        QList<QRect> result;
        for (shell::SourceWindow* source : window->sourceWindows().windows()) result << source->geometry();
        return result;
    }
};

TEST_F(WindowArrangement, ArrangeIconsLaysThreeWindowsSideBySide) {
    const QSize area = window->mdiArea().viewport()->size();
    action("MenuSchik")->trigger();
    const QList<QRect> columns = places();
    ASSERT_EQ(columns.size(), 3);
    const int width = area.width() / 3;
    EXPECT_EQ(columns[0], QRect(0, 0, width, area.height()));
    EXPECT_EQ(columns[1], QRect(width, 0, width, area.height()));
    // The last column is tested by its right edge because the integer division can leave a
    // remainder. An area 800 wide gives columns of 266, which end at 798, so the last one has to
    // reach pixel 799.
    EXPECT_EQ(columns[2].right(), area.width() - 1);
}

TEST_F(WindowArrangement, TilePutsThemOneAboveTheOtherAndCascadeStaggersThem) {
    const QSize area = window->mdiArea().viewport()->size();
    window->sourceWindows().windows()[1]->showMinimized();  // minimised windows stay where they are
    action("MenuNaast")->trigger();
    const QList<QRect> rows = places();
    // With the middle window minimised, two windows share the height, so the first and third get
    // half each. rows[1] is the minimised one and is left unchecked.
    EXPECT_EQ(rows[0], QRect(0, 0, area.width(), area.height() / 2));
    EXPECT_EQ(rows[2].top(), area.height() / 2);
    EXPECT_EQ(action("MenuNaast")->shortcut(), QKeySequence("Shift+F4"));

    action("MenuTrap")->trigger();
    const QList<QRect> cascade = places();
    // The Manhattan length of a corner is x plus y. This asks that the third window starts further
    // from the origin than the first, without fixing the size of the step.
    EXPECT_LT(cascade[0].topLeft().manhattanLength(), cascade[2].topLeft().manhattanLength());
}

TEST_F(WindowArrangement, TabbedWindowsAreAChoiceKeptInTheSettingsThatArrangingEnds) {
    QAction* tabbed = action("mnuTabbedWindows");
    EXPECT_TRUE(tabbed->isCheckable());
    EXPECT_FALSE(tabbed->isChecked());
    EXPECT_EQ(window->mdiArea().viewMode(), QMdiArea::SubWindowView);
    tabbed->trigger();
    EXPECT_EQ(window->mdiArea().viewMode(), QMdiArea::TabbedView);
    EXPECT_EQ(settings.read("Main screen", "Tabbed windows", ""), "1");

    // A new window can know the choice just from the settings. The action is looked up by name
    // again from here on, because the pointer taken above came from the old window.
    window.reset();
    start();
    EXPECT_TRUE(action("mnuTabbedWindows")->isChecked());
    EXPECT_EQ(window->mdiArea().viewMode(), QMdiArea::TabbedView);
    openThroughDialog(writeThreeFileProject());
    EXPECT_EQ(window->mdiArea().viewMode(), QMdiArea::TabbedView);  // the open cascades nothing
    EXPECT_EQ(window->sourceWindows().active()->windowTitle(), "1: Form1.frm");

    // Cascading has to end the tabbed view and also store the 0, or the next start would bring the
    // tabs back.
    action("MenuTrap")->trigger();
    EXPECT_FALSE(action("mnuTabbedWindows")->isChecked());
    EXPECT_EQ(window->mdiArea().viewMode(), QMdiArea::SubWindowView);
    EXPECT_EQ(settings.read("Main screen", "Tabbed windows", ""), "0");
}

TEST_F(WindowArrangement, CtrlF4ClosesTheActiveWindowAndCtrlWEveryWindowWhileAPaneHasTheFocus) {
    window->activateWindow();
    // Qt delivers window shortcuts in the active window, so the key clicks below would do nothing
    // before activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    shell::SourceWindow* active = window->sourceWindows().active();
    ASSERT_NE(active, nullptr);
    const QString closing = active->windowTitle();
    active->text().setFocus();
    // The key goes to the text pane and not to the main window, which shows that the shortcut
    // still works while a child widget holds the focus.
    QTest::keyClick(&active->text(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(captions().size(), 2);
    EXPECT_FALSE(captions().contains(closing));

    // Closing one window has to make another active, and the next key click needs that window's
    // pane.
    shell::SourceWindow* next = window->sourceWindows().active();
    ASSERT_NE(next, nullptr);
    next->text().setFocus();
    QTest::keyClick(&next->text(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(captions().isEmpty());
    EXPECT_EQ(window->windowTitle(), "QuillBox");
}

}  // namespace
}  // namespace quillbox::testing
