/*
 * Builds a window with its own menu bar and one picture in a scrolling area. The constructor
 * creates the menu actions but connects none of them: the owner reaches them through the accessors
 * and decides what they do. The owner also supplies the picture through showPicture and learns
 * from the closing signal that the window is going away.
 */
#include "frx/FrxWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>

namespace quillbox::frx {

namespace {

QMenu* AddMenu(QMenuBar& bar, const char* name, const char* caption) {
    // The menu and the action that stands for it in the bar get the same object name, so a search
    // by name finds either one.
    QMenu* menu = bar.addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

// The shortcut works while the Eye:FRX window has the focus, so it does not compete
// with the main window's own.
QAction* AddItem(QMenu& menu, const char* name, const char* caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return action;
}

}  // namespace

FrxWindow::FrxWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form7");
    QMenuBar& bar = *menuBar();
    // Keeps the menus inside this window, also on platforms that would move them to a shared bar
    // at the top of the screen.
    bar.setNativeMenuBar(false);
    QMenu* file = AddMenu(bar, "mnuFile", "&File");
    // The main window's own Ctrl+O runs the same Open command: the item only names the key.
    openFrx_ = AddItem(*file, "mnuOpenFRX", "&Open FRX file\tCtrl+O");
    save_ = AddItem(*file, "MSave", "&Save graphic");
    back_ = AddItem(*file, "MClose", "&Back to QuillBox");
    exit_ = AddItem(*file, "mnuExit", "E&xit", QKeySequence("Ctrl+X"));
    QMenu* edit = AddMenu(bar, "mnuEdit", "&Edit");
    replaceIcon_ = AddItem(*edit, "mnuReplaceIcon", "&Replace icon...", QKeySequence("Ctrl+R"));
    copy_ = AddItem(*edit, "MCopy", "&Copy to Clipboar", QKeySequence("Ctrl+C"));
    // The Options and Window menus have no items, so they are shown but disabled.
    AddMenu(bar, "mnuOptions", "&Options")->menuAction()->setEnabled(false);
    AddMenu(bar, "mnuWindow", "&Window")->menuAction()->setEnabled(false);
    QMenu* help = AddMenu(bar, "mnuHelp", "&Help");
    helpContents_ = AddItem(*help, "mnuHelpContents", "&Contents", QKeySequence(Qt::Key_F1));
    about_ = AddItem(*help, "mnuAboutEye", "&About Eye:FRX");
    // With Qt::WidgetWithChildrenShortcut a key works only while the focus is within a widget that
    // holds the action. Adding the actions to the window itself, and not just to their menus,
    // makes the whole window count.
    for (QAction* action : {openFrx_, save_, back_, exit_, replaceIcon_, copy_, helpContents_, about_}) addAction(action);

    image_ = new QLabel(this);
    image_->setObjectName("Image1");
    image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* area = new QScrollArea(this);
    area->setWidget(image_);
    // The label fills the view when the picture is smaller; scroll bars appear when it is larger.
    area->setWidgetResizable(true);
    area->setBackgroundRole(QPalette::Window);
    setCentralWidget(area);
    resize(420, 320);
}

void FrxWindow::showPicture(const QImage& picture) { image_->setPixmap(QPixmap::fromImage(picture)); }

void FrxWindow::clearPicture() { image_->clear(); }

void FrxWindow::closeEvent(QCloseEvent* event) {
    // Sent before the event is accepted, so a directly connected slot runs while the window is
    // still open.
    emit closing();
    event->accept();
}

}  // namespace quillbox::frx
