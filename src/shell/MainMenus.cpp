/*
 * Creates the menu bar, its submenus and the two pop-up menus, and returns pointers to them in one
 * MainMenus. Small helpers make and name each menu, item and separator, and one builder per group
 * of menus calls them in the order in which the entries appear. Nothing is connected or disabled
 * here: MainWindow attaches the commands and sets the enabled states afterwards, and finds items
 * without a field by their object name.
 */
#include "shell/MainMenus.h"

#include "shell/MenuNames.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace quillbox::shell {

namespace {

// The menu and the action that stands for it get the same name, so a lookup for either a QMenu or
// a QAction by that name succeeds. The owner is the Qt parent and deletes the menu.
QMenu* Menu(QWidget* owner, const char* name, const QString& caption) {
    auto* menu = new QMenu(caption, owner);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

// A menu of the menu bar.
QMenu* TopMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = Menu(bar, name, caption);
    bar->addMenu(menu);
    return menu;
}

// The submenu lands after whatever the parent holds at this moment, so the place of the call in a
// builder decides its position.
QMenu* SubMenu(QMenu* parent, const char* name, const QString& caption) {
    QMenu* menu = Menu(parent, name, caption);
    parent->addMenu(menu);
    return menu;
}

// Hidden: an item no command state shows (those that CommandStates holds start as
// MainWindow::apply shows its start value).
enum class Start { Shown, Hidden };

// An item in its start state; topic is its help topic, 0 for none.
QAction* Item(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {},
              Start start = Start::Shown, int topic = 0) {
    // The menu owns the new action. With the default empty key sequence the item has no shortcut.
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setVisible(start != Start::Hidden);
    // The property is left unset for topic 0, because MainWindow::showHelpTopic takes its mere
    // presence as the sign that F1 has a page to show. Storing 0 would make F1 ask for topic 0.
    if (topic != 0) action->setProperty("helpTopic", topic);
    return action;
}

// Separators are named too, so that they can be found and hidden like items.
QAction* Separator(QMenu* menu, const char* name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}


void BuildFileMenu(MainMenus& m, QMenuBar* bar) {
    m.file = TopMenu(bar, menu::kFile, "&File");
    m.open = Item(m.file, menu::kOpen, "&Open...", QKeySequence("Ctrl+O"));
    m.openLibrary = Item(m.file, menu::kOpenLibrary, "Open &Libraryfile");
    m.saveLibrary = Item(m.file, menu::kSaveLibrary, "Sav&e libraryfile", QKeySequence("Ctrl+S"));
    m.saveFile = Item(m.file, menu::kSaveFile, "Sa&ve active file", {}, Start::Hidden);
    m.closeWindows = Item(m.file, menu::kCloseWindows, "&Close windows", QKeySequence("Ctrl+W"));
    Separator(m.file, "streepje1");
    m.projectInformation = Item(m.file, menu::kProjectInformation, "Project &Information...", {}, Start::Shown, 10);
    m.showProjectFile = Item(m.file, menu::kShowProjectFile, "&Show Project Make file...");
    m.exportHtml = Item(m.file, menu::kExportHtml, "Export as &HTML...", {}, Start::Shown, 22);
    Separator(m.file, "streepje6");
    // The print submenu must exist before the items that are added to it.
    m.print = SubMenu(m.file, menu::kPrint, "&Print");
    m.codeSheet = Item(m.print, menu::kCodeSheet, "Code&Sheet", {}, Start::Shown, 4);
    m.printCodeCounsel = Item(m.print, menu::kPrintCodeCounsel, "CodeCounsel file");
    m.printCodeLinker = Item(m.print, menu::kPrintCodeLinker, "CodeLinker file");
    m.printerSetup = Item(m.print, menu::kPrinterSetup, "Printer set&up...");
    Separator(m.file, "mnustreepje3");
    m.exit = Item(m.file, menu::kExit, "E&xit", QKeySequence("Ctrl+Q"));
    m.recentSeparator = Separator(m.file, "streepje9");
    // The separator starts hidden together with the recent entries below it, otherwise a bare line
    // would close the menu while the list is empty.
    m.recentSeparator->setVisible(false);
    // The entries are made once, without text and hidden, one for each place of the array. Their
    // names count from 0: the four places give MVorig1_0 to MVorig1_3.
    for (std::size_t i = 0; i < m.recent.size(); ++i) {
        const QByteArray name = "MVorig1_" + QByteArray::number(static_cast<int>(i));
        m.recent[i] = Item(m.file, name.constData(), QString(), {}, Start::Hidden);
    }
}

void BuildEditMenu(MainMenus& m, QMenuBar* bar) {
    m.edit = TopMenu(bar, menu::kEdit, "&Edit");
    m.undo = Item(m.edit, menu::kUndo, "&Undo", QKeySequence("Ctrl+Z"));
    m.cut = Item(m.edit, menu::kCut, "Cu&t", QKeySequence("Ctrl+X"));
    m.copy = Item(m.edit, menu::kCopy, "&Copy", QKeySequence("Ctrl+C"));
    m.paste = Item(m.edit, menu::kPaste, "&Paste", QKeySequence("Ctrl+V"));
    Separator(m.edit, "streepje4");
    m.selectAll = Item(m.edit, menu::kSelectAll, "&Select all text", QKeySequence("Ctrl+A"));
    Separator(m.edit, "mnustreepje1");
    m.find = Item(m.edit, menu::kFind, "&Find...", QKeySequence("Ctrl+F"), Start::Shown, 9);
    // This item and the four after it have no field in MainMenus. Code that needs them asks for
    // them by name, as MainWindow::action does, so a changed name breaks the lookup when the
    // program runs and not when it is built.
    Item(m.edit, menu::kFindNext, "Find &next", QKeySequence(Qt::Key_F3), Start::Shown, 23);
    Item(m.edit, menu::kFindPrevious, "Find pre&vious", QKeySequence(Qt::SHIFT | Qt::Key_F3), Start::Shown, 23);
    Item(m.edit, menu::kGoToDefinition, "Go to &definition", QKeySequence(Qt::Key_F12), Start::Shown, 23);
    Item(m.edit, menu::kGoBack, "Go &back", QKeySequence(Qt::ALT | Qt::Key_Left), Start::Shown, 23);
    Item(m.edit, menu::kListUses, "List &uses", QKeySequence(Qt::SHIFT | Qt::Key_F12), Start::Shown, 23);
}

void BuildOptionsMenu(MainMenus& m, QMenuBar* bar) {
    m.options = TopMenu(bar, menu::kOptions, "&Options");
    m.codeCounsel = Item(m.options, menu::kCodeCounsel, "CodeC&ounsel", {}, Start::Shown, 3);
    m.saveFindings = Item(m.options, menu::kSaveFindings, "Save findings as...", {}, Start::Shown, 22);
    m.listFindings = Item(m.options, menu::kListFindings, "CodeCounsel fi&ndings", {}, Start::Shown, 3);
    m.codeLinker = Item(m.options, menu::kCodeLinker, "CodeL&inker", {}, Start::Shown, 5);
    Separator(m.options, "streepje8");
    m.font = Item(m.options, menu::kFont, "&Font...", {}, Start::Shown, 12);
    m.color = Item(m.options, menu::kColor, "&Color...", {}, Start::Shown, 12);
    m.allWindows = Item(m.options, menu::kAllWindows, "Apply to all &windows", {}, Start::Shown, 12);
    // A checkable item flips its mark before it emits triggered, so a handler already sees the new
    // state.
    m.allWindows->setCheckable(true);
    m.preferences = SubMenu(m.options, menu::kPreferences, "&Preferences");
    m.changeOptions = Item(m.preferences, menu::kChangeOptions, "Change QuillBox &options");
    m.changePrintOptions = Item(m.preferences, menu::kChangePrintOptions, "Change &Print options");
    m.saveScreenPosition = Item(m.preferences, menu::kSaveScreenPosition, "Save &screen position", {}, Start::Shown, 20);
}

void BuildProjectMenu(MainMenus& m, QMenuBar* bar) {
    // Not to be confused with m.project, the item of the Window menu that brings up the project
    // window.
    m.projectMenu = TopMenu(bar, "mnuProjectMenu", "&Project");
    m.checkProject = Item(m.projectMenu, "mnuCheckProject", "Check project", {}, Start::Shown, 22);
}

void BuildWindowAndHelpMenus(MainMenus& m, QMenuBar* bar) {
    m.window = TopMenu(bar, menu::kWindow, "&Window");
    m.cascade = Item(m.window, menu::kCascade, "&Cascade", QKeySequence("Shift+F5"));
    m.tile = Item(m.window, menu::kTile, "&Tile", QKeySequence("Shift+F4"));
    m.arrangeIcons = Item(m.window, menu::kArrangeIcons, "&Arrange icons");
    m.tabbedWindows = Item(m.window, menu::kTabbedWindows, "Ta&bbed windows");
    m.tabbedWindows->setCheckable(true);
    Separator(m.window, "streepje3");
    m.project = Item(m.window, menu::kProject, "&Project", {});
    // Made hidden, and MainWindow::apply does not show it either.
    m.chooseWindow = Item(m.window, menu::kChooseWindow, "Choose &window...", {}, Start::Hidden);

    m.help = TopMenu(bar, menu::kHelp, "&Help");
    m.contents = Item(m.help, menu::kContents, "&Contents");
    m.about = Item(m.help, menu::kAbout, "&About QuillBox...", {}, Start::Shown, 18);
}

// Both menus have the window as parent but are not added to the menu bar. They appear only when
// MainWindow calls popup on them with a position.
void BuildPopupMenus(MainMenus& m, QMainWindow& window) {
    m.textMenu = Menu(&window, menu::kTextMenu, "TextMenu");
    m.textCut = Item(m.textMenu, menu::kTextCut, "Cu&t");
    m.textCopy = Item(m.textMenu, menu::kTextCopy, "&Copy");
    m.textPaste = Item(m.textMenu, menu::kTextPaste, "&Paste");
    m.textSelectAll = Item(m.textMenu, menu::kTextSelectAll, "&Select all text");
    Separator(m.textMenu, "mnustreepje2");
    m.toLibrary = Item(m.textMenu, menu::kToLibrary, "To &Library");
    Separator(m.textMenu, "mnustreepje");
    m.closeTextMenu = Item(m.textMenu, menu::kCloseTextMenu, "Close menu");

    m.toolbarMenu = Menu(&window, menu::kToolbarMenu, "Toolbar");
    m.toolbarFileOpen = Item(m.toolbarMenu, menu::kToolbarFileOpen, "&File open...");
    Separator(m.toolbarMenu, "streepje10");
    // Same command as the CodeSheet item of the Print submenu in spite of the other caption:
    // MainWindow passes the click on to that item and enables both together.
    m.toolbarCodeSheet = Item(m.toolbarMenu, menu::kToolbarCodeSheet, "Code&Listing");
    m.toolbarCodeLinker = Item(m.toolbarMenu, menu::kToolbarCodeLinker, "CodeLin&ker");
    m.toolbarCodeCounsel = Item(m.toolbarMenu, menu::kToolbarCodeCounsel, "CodeC&ounsel");
}

}  // namespace

MainMenus BuildMainMenus(QMainWindow& window) {
    // The braces set every pointer to null before the builders fill them in.
    MainMenus menus{};
    QMenuBar* bar = window.menuBar();
    // The order of these calls is the order of the menus from left to right in the bar. Each
    // builder fills only its own fields, and the pop-up menus come last because they take no place
    // in the bar.
    BuildFileMenu(menus, bar);
    BuildEditMenu(menus, bar);
    BuildOptionsMenu(menus, bar);
    BuildProjectMenu(menus, bar);
    BuildWindowAndHelpMenus(menus, bar);
    BuildPopupMenus(menus, window);
    return menus;
}

}  // namespace quillbox::shell
