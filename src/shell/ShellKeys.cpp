/*
 * Gives windows the shell's keyboard shortcuts. AddChildWindow puts a widget into the client area
 * and sets the key of its Close item, while ShareMenuKeys walks the menu bar and adds the menus'
 * own actions, not copies, to another window.
 */
#include "shell/ShellKeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace quillbox::shell {

namespace {

void GiveCloseCtrlF4(QMdiSubWindow& window) {
    if (window.systemMenu() == nullptr) return;
    // The item Qt's sub-window makes under this caption.
    const QString close = QCoreApplication::translate("QMdiSubWindow", "&Close");
    for (QAction* action : window.systemMenu()->actions())
        if (action->text() == close) action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
}

// An item with a submenu is only descended into, at any depth; items without a key are left out.
void AddKeyedItems(const QMenu& menu, QWidget& window) {
    for (QAction* action : menu.actions()) {
        if (action->menu() != nullptr) AddKeyedItems(*action->menu(), window);
        else if (!action->shortcut().isEmpty() && !window.actions().contains(action)) window.addAction(action);
    }
}

}  // namespace

QMdiSubWindow& AddChildWindow(QMdiArea& area, QWidget& window) {
    QMdiSubWindow& child = *area.addSubWindow(&window);
    GiveCloseCtrlF4(child);
    return child;
}

void ShareMenuKeys(const QMenuBar& bar, QWidget& window) {
    for (const QAction* top : bar.actions())
        if (top->menu() != nullptr) AddKeyedItems(*top->menu(), window);
}

}  // namespace quillbox::shell
