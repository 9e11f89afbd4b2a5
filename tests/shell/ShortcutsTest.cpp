// Keys as the user presses them, the same on every platform (run under xcb as well).
#include "shell/ProjectWindow.h"
#include "shell/ShellFixture.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QMenu>
#include <QTest>

namespace quillbox::testing {
namespace {

class Shortcuts : public ShellFixture {
protected:
    void SetUp() override {
        start();
        openThroughDialog(writeThreeFileProject());
    }
};

TEST_F(Shortcuts, EveryChildWindowsCloseTakesCtrlF4AloneAndItsMenuShowsIt) {
    for (shell::SourceWindow* source : window->sourceWindows().windows()) {
        SCOPED_TRACE(source->windowTitle().toStdString());
        const QList<QAction*> items = source->systemMenu()->actions();
        const auto close = std::find_if(items.begin(), items.end(), [](QAction* item) { return item->text() == "&Close"; });
        ASSERT_NE(close, items.end());
        // The whole list is compared, so a second key fails the test too. Ctrl+W in particular
        // belongs to the main window, where it closes all the source windows.
        EXPECT_EQ((*close)->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+F4")});
    }
}

TEST_F(Shortcuts, TheMainWindowsKeysWorkWhileTheProjectWindowIsActive) {
    shell::ProjectWindow& projectWindow = window->projectWindow();
    projectWindow.show();
    projectWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&projectWindow));
    // The keys start in a separate top-level window, not in the one that owns the menus.
    projectWindow.list().setFocus();
    // SetUp has already asked for the project file, so the test compares with the count so far
    // instead of with 1.
    const std::size_t asked = dialogs.fileRequests().size();
    // The dialog answers with no file, so Ctrl+O opens nothing and the project's windows are still
    // there for Ctrl+W to close.
    dialogs.chooseNextFile(std::nullopt);
    QTest::keyClick(&projectWindow.list(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.fileRequests().size(), asked + 1) << "Ctrl+O asks for a file";
    QTest::keyClick(&projectWindow.list(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(captions().isEmpty()) << "Ctrl+W closes the windows";
}

TEST_F(Shortcuts, CtrlShiftOAndCtrlShiftPTakeTheToolbarListsWhichNameThemInTheirTips) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QPlainTextEdit& pane = window->sourceWindows().active()->text();
    const struct {
        Qt::Key key;
        const char* list;
        const char* tip;
    } cases[] = {{Qt::Key_O, "Combo2", "Object: (Ctrl+Shift+O)"}, {Qt::Key_P, "Combo1", "Proc: (Ctrl+Shift+P)"}};
    for (const auto& c : cases) {
        // Each round starts in the source pane, so the key has to move the focus away from the
        // text.
        pane.setFocus();
        QTest::keyClick(&pane, c.key, Qt::ControlModifier | Qt::ShiftModifier);
        auto* list = find<QComboBox>(c.list);
        EXPECT_TRUE(list->view()->isVisible()) << c.list << ": its entries drop down";
        // The popup must go first: while it is open, it takes the keyboard in place of the combo
        // box.
        list->hidePopup();
        EXPECT_TRUE(list->hasFocus()) << c.list;
        EXPECT_EQ(list->toolTip(), c.tip);
    }
    // Neither key may also act on the text it was pressed in.
    EXPECT_FALSE(pane.document()->isModified());
}

}  // namespace
}  // namespace quillbox::testing
