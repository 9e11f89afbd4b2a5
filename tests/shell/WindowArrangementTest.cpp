/*
 * Drives the main window through its menu actions, keys and clicks and checks where its child
 * windows end up: side by side, stacked, cascaded, tabbed, docked or closed. Two fixtures start
 * the shell and open a project written for the test, one of three files and one of forty modules.
 * Results are read back from the live widgets and the settings, with positions compared in the
 * coordinates of the MDI area's viewport. A size or title that an action may change is therefore
 * taken before that action is triggered.
 */
#include "shell/ShellFixture.h"

#include "shell/ClientArea.h"
#include "shell/ProjectWindow.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QAction>
#include <QFontMetrics>
#include <QDialog>
#include <QDockWidget>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTabBar>
#include <QPlainTextEdit>
#include <QTest>

namespace quillbox::testing {
namespace {

class WindowArrangement : public ShellFixture {
protected:
    // The open goes through the window that start() makes, so the two calls cannot change places.
    void SetUp() override {
        start();
        openThroughDialog(writeThreeFileProject());
    }
    // Follows the order of windows(), not the stacking, so an index means the same file before and
    // after an arrangement. Minimised windows are included.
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
    // The division may leave one or two pixels over. With an area 1000 wide the columns start at
    // 0, 333 and 666, and the last must still end at 999, so it is checked by its right edge and
    // not by its width.
    const int width = area.width() / 3;
    EXPECT_EQ(columns[0], QRect(0, 0, width, area.height()));
    EXPECT_EQ(columns[1], QRect(width, 0, width, area.height()));
    EXPECT_EQ(columns[2].right(), area.width() - 1);
}

TEST_F(WindowArrangement, TilePutsThemOneAboveTheOtherAndCascadeStaggersThem) {
    const QSize area = window->mdiArea().viewport()->size();
    window->sourceWindows().windows()[1]->showMinimized();  // minimised windows stay where they are
    action("MenuNaast")->trigger();
    const QList<QRect> rows = places();
    // With the second window minimised only two share the height, hence halves and not thirds.
    // rows[1] is the minimised one and is left unchecked.
    EXPECT_EQ(rows[0], QRect(0, 0, area.width(), area.height() / 2));
    EXPECT_EQ(rows[2].top(), area.height() / 2);
    EXPECT_EQ(action("MenuNaast")->shortcut(), QKeySequence("Shift+F4"));

    action("MenuTrap")->trigger();
    const QList<QRect> cascade = places();
    // The length is x plus y of the corner, so this asks only that the first window lies nearer
    // the top left than the third, whatever the size of a step.
    EXPECT_LT(cascade[0].topLeft().manhattanLength(), cascade[2].topLeft().manhattanLength());
}

TEST_F(WindowArrangement, TheSharedWindowStaysOutOfSightOfCascadeTileAndTabsWithAWindowPerFile) {
    // The shared window must exist although it is hidden, or the checks below would prove nothing
    // about leaving it out.
    shell::SourceWindow* shared = window->sourceWindows().sharedIfOpen();
    ASSERT_NE(shared, nullptr);
    EXPECT_FALSE(shared->isVisible());
    EXPECT_FALSE(window->mdiArea().subWindowList().contains(shared));
    action("MenuSchik")->trigger();
    EXPECT_EQ(places().size(), 3);
    // Had the hidden window been given a share of the width, the third column would stop short of
    // the right edge.
    EXPECT_EQ(places()[2].right(), window->mdiArea().viewport()->width() - 1);
    action("mnuTabbedWindows")->trigger();
    const auto* tabs = window->mdiArea().findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    // Only visible tabs are compared: one that the bar keeps but hides is no fault, while a shown
    // tab for the shared window would make a fourth entry.
    QStringList shownTabs;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i)) shownTabs << tabs->tabText(i);
    EXPECT_EQ(shownTabs, (QStringList{"1: Form1.frm", "2: Module1.bas", "3: Class1.cls"}));
}

TEST_F(WindowArrangement, TabbedWindowsAreAChoiceKeptInTheSettingsThatArrangingEnds) {
    QAction* tabbed = action("mnuTabbedWindows");
    EXPECT_TRUE(tabbed->isCheckable());
    EXPECT_FALSE(tabbed->isChecked());
    EXPECT_EQ(window->mdiArea().viewMode(), QMdiArea::SubWindowView);
    tabbed->trigger();
    EXPECT_EQ(window->mdiArea().viewMode(), QMdiArea::TabbedView);
    EXPECT_EQ(settings.read("Main screen", "Tabbed windows", ""), "1");

    // The first window is destroyed before the second starts. The settings object is not reset, so
    // the tabbed state found afterwards has to come from what was stored in it.
    window.reset();
    start();
    EXPECT_TRUE(action("mnuTabbedWindows")->isChecked());
    EXPECT_EQ(window->mdiArea().viewMode(), QMdiArea::TabbedView);
    openThroughDialog(writeThreeFileProject());
    EXPECT_EQ(window->mdiArea().viewMode(), QMdiArea::TabbedView);  // the open cascades nothing
    EXPECT_EQ(window->sourceWindows().active()->windowTitle(), "1: Form1.frm");

    // Cascading needs framed windows, so it ends the tabbed view, unchecks the choice and stores
    // "0" over the "1" from above.
    action("MenuTrap")->trigger();
    EXPECT_FALSE(action("mnuTabbedWindows")->isChecked());
    EXPECT_EQ(window->mdiArea().viewMode(), QMdiArea::SubWindowView);
    EXPECT_EQ(settings.read("Main screen", "Tabbed windows", ""), "0");
}

TEST_F(WindowArrangement, TabsCanBeChosenWithNothingOpenCloseByTheirButtonsAndNameReportsByFile) {
    action("MenuSluitMDI")->trigger();
    ASSERT_TRUE(captions().isEmpty());
    EXPECT_TRUE(action("MenuVenster")->isEnabled());
    EXPECT_TRUE(action("mnuTabbedWindows")->isEnabled());
    // Arranging needs a window to act on, whereas the tabbed view is a mode that can be set ahead
    // of the next open.
    EXPECT_FALSE(action("MenuTrap")->isEnabled());
    action("mnuTabbedWindows")->trigger();
    EXPECT_EQ(window->mdiArea().viewMode(), QMdiArea::TabbedView);

    openThroughDialog(writeThreeFileProject());
    // The report becomes the fourth tab, at index 3. Its tab shows the file name alone, while the
    // tooltip and the caption keep the whole path.
    window->clientArea().addReportScreen("/reports/Three.OPT", "CodeCounsel report");
    auto* tabs = window->mdiArea().findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(3), "Three.OPT");
    EXPECT_EQ(tabs->tabToolTip(3), "/reports/Three.OPT");
    EXPECT_EQ(tabs->tabText(0), "1: Form1.frm");
    // The widget style decides on which side the close button sits. Where it is not on the right,
    // tabButton() gives null and the test stops here.
    QWidget* close = tabs->tabButton(0, QTabBar::RightSide);
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(captions(), (QStringList{"2: Module1.bas", "3: Class1.cls", "/reports/Three.OPT"}));
}

TEST_F(WindowArrangement, TheTabbedViewDocksTheProjectWindowAtTheLeftAndTheFramedViewFloatsItAgain) {
    QWidget& projectWindow = window->projectWindow();
    // Taken while the window still floats: inside the dock its geometry is relative to the dock
    // and could not be compared at the end.
    const QRect floating = projectWindow.geometry();
    action("mnuTabbedWindows")->trigger();
    auto* dock = find<QDockWidget>("projectDock");
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->windowTitle(), "Project files");
    // The same widget moves into the dock and out again, so the reference taken at the start stays
    // good throughout.
    EXPECT_EQ(projectWindow.parentWidget(), dock);
    EXPECT_EQ(window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(projectWindow.isVisible());

    action("MenuSluitMDI")->trigger();  // the project closes: its list goes out of sight
    EXPECT_FALSE(dock->isVisible());
    openThroughDialog(writeThreeFileProject());
    EXPECT_TRUE(dock->isVisible());

    action("MenuTrap")->trigger();
    // isWindow() holds only for a top-level widget, which shows that the project window has left
    // the dock and is not merely visible.
    EXPECT_TRUE(projectWindow.isWindow());
    EXPECT_TRUE(projectWindow.isVisible());
    EXPECT_FALSE(dock->isVisible());
    EXPECT_EQ(projectWindow.geometry(), floating);
}

TEST_F(WindowArrangement, CtrlF4ClosesTheActiveWindowAndCtrlWEveryWindowWhileAPaneHasTheFocus) {
    // Shortcuts of a window are matched only while it is active, so the keys below must wait for
    // the activation to arrive.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    shell::SourceWindow* active = window->sourceWindows().active();
    ASSERT_NE(active, nullptr);
    // Copied before the key is sent, since the window may be gone afterwards.
    const QString closing = active->windowTitle();
    active->text().setFocus();
    QTest::keyClick(&active->text(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(captions().size(), 2);
    EXPECT_FALSE(captions().contains(closing));

    // Asked for again because the earlier active window has just closed. Ctrl+W then closes both
    // remaining windows, and the main title falls back to the bare program name.
    shell::SourceWindow* next = window->sourceWindows().active();
    ASSERT_NE(next, nullptr);
    next->text().setFocus();
    QTest::keyClick(&next->text(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(captions().isEmpty());
    EXPECT_EQ(window->windowTitle(), "QuillBox");
}

// More windows than a cascade or a tiling can stagger or split within the area.
class ManyWindows : public ShellFixture {
protected:
    // Writes Mod1 to Mod40, each with one procedure, and a project file with a line such as
    // "Module=Mod1; Mod1.bas" for each. The module number equals the window number, which the menu
    // test relies on.
    void SetUp() override {
        start();
        std::string vbp = "Type=Exe\r\n";
        for (int i = 1; i <= 40; ++i) {
            const std::string name = "Mod" + std::to_string(i);
            folder.write(name + ".bas", "Attribute VB_Name = \"" + name + "\"\r\nSub Run" + std::to_string(i) +
                                            "()\r\nEnd Sub\r\n");
            vbp += "Module=" + name + "; " + name + ".bas\r\n";
        }
        openThroughDialog(folder.write("Many.vbp", vbp));
        window->sourceWindows().windows();  // every window made
        // Lets pending show and layout events run before a test reads geometry.
        QCoreApplication::processEvents();
    }
    QRect area() const { return QRect(QPoint(0, 0), window->mdiArea().viewport()->size()); }
    // Creation order keeps an index on the same window when another is activated; hidden windows
    // are dropped.
    QList<QMdiSubWindow*> shown() const {
        QList<QMdiSubWindow*> result;
        for (QMdiSubWindow* child : window->mdiArea().subWindowList(QMdiArea::CreationOrder))
            if (child->isVisible()) result << child;
        return result;
    }
    // Uses EXPECT so that one run reports each window outside the area, with the step named in
    // after.
    void expectAllInside(const char* after) const {
        for (QMdiSubWindow* child : shown())
            EXPECT_TRUE(area().contains(child->geometry())) << after << ": " << child->windowTitle().toStdString();
    }
};

TEST_F(ManyWindows, EveryWindowOpensAndCascadesInsideTheAreaWhichScrollsToAMovedOne) {
    ASSERT_EQ(shown().size(), 40);
    expectAllInside("open");
    action("MenuTrap")->trigger();
    expectAllInside("cascade");
    // The cascade started again at the top left.
    const QList<QMdiSubWindow*> cascaded = shown();
    // A null position is (0, 0). More than one window there means that the cascade went back to
    // the start instead of running out of the area.
    EXPECT_GT(std::count_if(cascaded.begin(), cascaded.end(), [](QMdiSubWindow* w) { return w->pos().isNull(); }), 1);

    QScrollBar* across = window->mdiArea().horizontalScrollBar();
    EXPECT_FALSE(across->isVisible());
    // Only 20 pixels of the area's width remain right of the window's left edge, so the window
    // reaches past it and the scroll bar has to appear once the events have run.
    cascaded.front()->move(area().width() - 20, 10);
    QCoreApplication::processEvents();
    EXPECT_TRUE(across->isVisible());
    // Brought forward from the project window, it shows whole again.
    window->projectWindow().list().setCurrentRow(1);
    // Row 1 comes first because setting the row that is already current signals no change; the
    // step back to row 0 then surely brings the first window forward.
    window->projectWindow().list().setCurrentRow(0);
    EXPECT_TRUE(area().contains(cascaded.front()->geometry()));
}

TEST_F(ManyWindows, TileSplitsTheAreaAmongTheWindowsThatStayReadableAndCascadesTheRest) {
    action("MenuNaast")->trigger();
    expectAllInside("tile");
    const QList<QMdiSubWindow*> windows = shown();
    const int lines = QFontMetrics(windows.front()->widget()->font()).lineSpacing();
    // A tiled window is told by its full width; those left to the cascade are narrower.
    const int tiled = static_cast<int>(std::count_if(windows.begin(), windows.end(), [&](QMdiSubWindow* w) {
        return w->width() == area().width();
    }));
    // Both bounds matter: without a tile the loop would check nothing, and with forty
    // windows[tiled] would lie past the end of the list.
    ASSERT_GT(tiled, 0);
    ASSERT_LT(tiled, 40);
    for (int i = 0; i < tiled; ++i) {
        EXPECT_GE(windows[i]->widget()->height(), 12 * lines) << i;
        // In front of the cascaded rest.
        QWidget* shownThere = window->mdiArea().viewport()->childAt(windows[i]->geometry().center());
        while (shownThere && !qobject_cast<QMdiSubWindow*>(shownThere)) shownThere = shownThere->parentWidget();
        // childAt() gives the innermost widget at the tile's centre and the loop climbs to the
        // subwindow around it. A cascaded window lying over the tile would be found instead.
        EXPECT_EQ(shownThere, windows[i]) << i;
    }
    EXPECT_TRUE(windows[tiled]->pos().isNull());  // the rest cascade from the top left
}

TEST_F(ManyWindows, TheWindowMenuListsNineWindowsWithAccessKeysAndTheRestUnderMoreWindows) {
    QMenu* menu = window->menus().window;
    // Emitting the signal fills the list without popping the menu up, which would need a user to
    // close it.
    emit menu->aboutToShow();
    QStringList listed;
    for (QAction* item : menu->actions())
        if (item->objectName().startsWith("mnuOpenWindow")) listed << item->text();
    EXPECT_EQ(listed.size(), 9);
    EXPECT_EQ(listed.front(), "&1 1: Mod1.bas");
    EXPECT_EQ(listed.back(), "&9 9: Mod9.bas");
    EXPECT_TRUE(action("mnuOpenWindow1")->isChecked());
    action("mnuOpenWindow3")->trigger();
    EXPECT_EQ(window->sourceWindows().active()->windowTitle(), "3: Mod3.bas");

    emit menu->aboutToShow();  // listed anew, not added to
    EXPECT_EQ(menu->findChildren<QAction*>("mnuOpenWindow3").size(), 1);
    EXPECT_TRUE(action("mnuOpenWindow3")->isChecked());
    action("mnuMoreWindows")->trigger();
    auto* all = find<QDialog>("frmMoreWindows");
    ASSERT_NE(all, nullptr);
    auto* list = all->findChild<QListWidget*>("List1");
    ASSERT_EQ(list->count(), 40);
    // Rows count from 0, so row 2 is the third window, made active through the menu above, and row
    // 30 below is "31: Mod31.bas".
    EXPECT_EQ(list->currentRow(), 2);
    list->setCurrentRow(30);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(window->sourceWindows().active()->windowTitle(), "31: Mod31.bas");
}

}  // namespace
}  // namespace quillbox::testing
