/*
 * Rebuilds a menu's window entries whenever the menu is about to show, so that they match the
 * windows open at that moment. The actions added last time, separator included, are remembered in
 * listed_ and deleted first; the menu's other actions stay. The keyed entries and the dialog with
 * the full list both switch by making the chosen sub-window the active one.
 */
#include "shell/WindowListMenu.h"

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

namespace quillbox::shell {

namespace {

constexpr int kKeyedWindows = 9;

// The windows a user can switch to, in the order they were opened.
QList<QMdiSubWindow*> OpenWindows(const QMdiArea& area) {
    QList<QMdiSubWindow*> open;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder))
        if (window->isVisible()) open.append(window);
    return open;
}

// A single ampersand would mark an access key, a doubled one shows as itself: "Find & Replace"
// becomes "Find && Replace".
QString Escaped(QString caption) { return caption.replace('&', "&&"); }

}  // namespace

// The menu is the parent and deletes this object; the area is held by reference and must still
// exist whenever the menu opens.
WindowListMenu::WindowListMenu(QMenu& menu, QMdiArea& area) : QObject(&menu), menu_(menu), area_(area) {
    connect(&menu, &QMenu::aboutToShow, this, &WindowListMenu::listWindows);
}

void WindowListMenu::listWindows() {
    // Deleting an action also takes it out of the menu.
    for (QAction* action : listed_) delete action;
    listed_.clear();
    const QList<QMdiSubWindow*> open = OpenWindows(area_);
    if (open.isEmpty()) return;
    listed_.append(menu_.addSeparator());
    for (qsizetype i = 0; i < open.size() && i < kKeyedWindows; ++i) {
        QMdiSubWindow* window = open[i];
        // The caption goes in last, so that a "%1" inside it is not taken for a place marker. The
        // second window, Form1, gives "&2 Form1".
        QAction* item = menu_.addAction(QString("&%1 %2").arg(i + 1).arg(Escaped(window->windowTitle())));
        item->setObjectName(QString("mnuOpenWindow%1").arg(i + 1));
        item->setCheckable(true);
        item->setChecked(window == area_.activeSubWindow());
        // With the window as context the connection ends when the window is destroyed, so the
        // captured pointer is not used after that.
        connect(item, &QAction::triggered, window, [this, window] { area_.setActiveSubWindow(window); });
        listed_.append(item);
    }
    if (open.size() <= kKeyedWindows) return;
    QAction* more = menu_.addAction("&More windows...");
    more->setObjectName("mnuMoreWindows");
    connect(more, &QAction::triggered, this, &WindowListMenu::showAllWindows);
    listed_.append(more);
}

// A list of every window, the active one selected: Enter or a double click switches.
void WindowListMenu::showAllWindows() {
    auto* dialog = new QDialog(area_.window());
    dialog->setObjectName("frmMoreWindows");
    dialog->setWindowTitle("Windows");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* list = new QListWidget(dialog);
    list->setObjectName("List1");
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(list);
    QList<QPointer<QMdiSubWindow>> open;  // a window may close while the list shows
    for (QMdiSubWindow* window : OpenWindows(area_)) {
        open.append(window);
        list->addItem(window->windowTitle());
        if (window == area_.activeSubWindow()) list->setCurrentRow(list->count() - 1);
    }
    // show() returns at once, so the lambda keeps its own copy of open, whose indices match the
    // list's rows. If a window was destroyed meanwhile, its pointer is null and choosing its row
    // just closes the dialog.
    connect(list, &QListWidget::itemActivated, dialog, [this, dialog, list, open] {
        const int row = list->currentRow();
        if (row >= 0 && row < open.size() && open[row]) area_.setActiveSubWindow(open[row]);
        dialog->close();
    });
    dialog->resize(360, 420);
    dialog->show();
    list->setFocus();
}

}  // namespace quillbox::shell
