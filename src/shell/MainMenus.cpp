#include "shell/MainMenus.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace quillbox::shell {

namespace {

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

QMenu* SubMenu(QMenu* parent, const char* name, const QString& caption) {
    QMenu* menu = Menu(parent, name, caption);
    parent->addMenu(menu);
    return menu;
}

enum class Start { Enabled, Disabled, Hidden };

// An item in its start state; topic is its help topic, 0 for none.
QAction* Item(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {},
              Start start = Start::Enabled, int topic = 0) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setEnabled(start != Start::Disabled);
    action->setVisible(start != Start::Hidden);
    if (topic != 0) action->setProperty("helpTopic", topic);
    return action;
}

QAction* Separator(QMenu* menu, const char* name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}


void BuildFileMenu(MainMenus& m, QMenuBar* bar) {
    m.file = TopMenu(bar, "MenuBestand", "&File");
    m.open = Item(m.file, "MenuOpenen", "&Open...", QKeySequence("Ctrl+O"));
    m.openLibrary = Item(m.file, "mnuOpenLib", "Open &Libraryfile");
    m.saveLibrary = Item(m.file, "mnuSaveLib", "Sav&e libraryfile", QKeySequence("Ctrl+S"), Start::Hidden);
    m.saveFile = Item(m.file, "mnuSaveFile", "Sa&ve active file", {}, Start::Hidden);
    m.closeWindows = Item(m.file, "MenuSluitMDI", "&Close windows", QKeySequence("Ctrl+W"), Start::Disabled);
    Separator(m.file, "streepje1");
    m.projectInformation = Item(m.file, "MenuProjectInfo", "Project &Information...", {}, Start::Disabled, 10);
    m.showProjectFile = Item(m.file, "MenuToonMak", "&Show Project Make file...", {}, Start::Disabled);
    m.exportHtml = Item(m.file, "mnuExportHtml", "Export as &HTML...", {}, Start::Disabled);
    Separator(m.file, "streepje6");
    m.print = SubMenu(m.file, "mnuPrint", "&Print");
    m.codeSheet = Item(m.print, "mnuCodeSheet", "Code&Sheet", {}, Start::Disabled, 4);
    m.printCodeCounsel = Item(m.print, "mnuPrintCodeCounsel", "CodeCounsel file", {}, Start::Disabled);
    m.printCodeLinker = Item(m.print, "mnuPrintCodeLinker", "CodeLinker file", {}, Start::Disabled);
    m.printerSetup = Item(m.print, "mnuPrinterSetup", "Printer set&up...");
    Separator(m.file, "mnustreepje3");
    m.exit = Item(m.file, "MenuAfsluiten", "E&xit", QKeySequence("Ctrl+Q"));
    m.recentSeparator = Separator(m.file, "streepje9");
    m.recentSeparator->setVisible(false);
    for (std::size_t i = 0; i < m.recent.size(); ++i) {
        const QByteArray name = "MVorig1_" + QByteArray::number(static_cast<int>(i));
        m.recent[i] = Item(m.file, name.constData(), QString(), {}, Start::Hidden);
    }
}

void BuildEditMenu(MainMenus& m, QMenuBar* bar) {
    m.edit = TopMenu(bar, "MenuBewerk", "&Edit");
    m.edit->setEnabled(false);
    m.undo = Item(m.edit, "mnuEditUndo", "&Undo", QKeySequence("Ctrl+Z"));
    m.cut = Item(m.edit, "MenuKnip", "Cu&t", QKeySequence("Ctrl+X"));
    m.copy = Item(m.edit, "MenuKopie", "&Copy", QKeySequence("Ctrl+C"));
    m.paste = Item(m.edit, "MenuPlak", "&Paste", QKeySequence("Ctrl+V"));
    Separator(m.edit, "streepje4");
    m.selectAll = Item(m.edit, "mnuSelectAll", "&Select all text", QKeySequence("Ctrl+A"));
    Separator(m.edit, "mnustreepje1");
    m.find = Item(m.edit, "MenuVind", "&Find...", QKeySequence("Ctrl+F"), Start::Enabled, 9);
    Item(m.edit, "mnuFindNext", "Find &next", QKeySequence(Qt::Key_F3));
    Item(m.edit, "mnuFindPrevious", "Find pre&vious", QKeySequence(Qt::SHIFT | Qt::Key_F3));
}

void BuildOptionsMenu(MainMenus& m, QMenuBar* bar) {
    m.options = TopMenu(bar, "MenuOpties", "&Options");
    m.codeCounsel = Item(m.options, "MenuMinimaliseer", "CodeC&ounsel", {}, Start::Disabled, 3);
    m.codeLinker = Item(m.options, "mnuCodeXRef", "CodeL&inker", {}, Start::Disabled);
    Separator(m.options, "streepje8");
    m.font = Item(m.options, "MnuFontkeuze", "&Font...", {}, Start::Enabled, 12);
    m.color = Item(m.options, "MenuKleurKeuze", "&Color...", {}, Start::Enabled, 12);
    m.allWindows = Item(m.options, "mnuAllWindows", "Apply to all &windows", {}, Start::Enabled, 12);
    m.allWindows->setCheckable(true);
    m.preferences = SubMenu(m.options, "mnuSavePrefs", "&Preferences");
    m.changeOptions = Item(m.preferences, "mnuChangeOptions", "Change Quillbox &options");
    m.changePrintOptions = Item(m.preferences, "mnuWijzigPrintOptions", "Change &Print options");
    m.saveScreenPosition = Item(m.preferences, "mnuSetScreen", "Save &screen position", {}, Start::Enabled, 20);
}

void BuildProjectMenu(MainMenus& m, QMenuBar* bar) {
    m.projectMenu = TopMenu(bar, "mnuProjectMenu", "&Project");
    m.checkProject = Item(m.projectMenu, "mnuCheckProject", "Check project", {}, Start::Disabled);
}

void BuildWindowAndHelpMenus(MainMenus& m, QMenuBar* bar) {
    m.window = TopMenu(bar, "MenuVenster", "&Window");
    m.window->setEnabled(false);
    m.cascade = Item(m.window, "MenuTrap", "&Cascade", QKeySequence("Shift+F5"));
    m.tile = Item(m.window, "MenuNaast", "&Tile", QKeySequence("Shift+F4"));
    m.arrangeIcons = Item(m.window, "MenuSchik", "&Arrange icons");
    m.tabbedWindows = Item(m.window, "mnuTabbedWindows", "Ta&bbed windows");
    m.tabbedWindows->setCheckable(true);
    Separator(m.window, "streepje3");
    m.project = Item(m.window, "mnuProject", "&Project", {}, Start::Hidden);
    m.chooseWindow = Item(m.window, "MenuKiesVenster", "Choose &window...", {}, Start::Hidden);

    m.help = TopMenu(bar, "mnuHelp", "&Help");
    m.contents = Item(m.help, "mnuHelpFile", "&Contents");
    m.about = Item(m.help, "MenuOver", "&About Quillbox...", {}, Start::Enabled, 18);
}

void BuildPopupMenus(MainMenus& m, QMainWindow& window) {
    m.textMenu = Menu(&window, "mnuText", "TextMenu");
    m.textCut = Item(m.textMenu, "mnuTextCut", "Cu&t");
    m.textCopy = Item(m.textMenu, "mnuTextCopy", "&Copy");
    m.textPaste = Item(m.textMenu, "mnuTextPaste", "&Paste");
    m.textSelectAll = Item(m.textMenu, "mnuTextSelectAll", "&Select all text");
    Separator(m.textMenu, "mnustreepje2");
    m.toLibrary = Item(m.textMenu, "mnuToLib", "To &Library");
    Separator(m.textMenu, "mnustreepje");
    m.closeTextMenu = Item(m.textMenu, "mnuCloseTextmnu", "Close menu");

    m.toolbarMenu = Menu(&window, "mnuToolbar", "Toolbar");
    m.toolbarFileOpen = Item(m.toolbarMenu, "mnuToolbarFileOpen", "&File open...");
    Separator(m.toolbarMenu, "streepje10");
    m.toolbarCodeSheet = Item(m.toolbarMenu, "mnuToolbarCodeSheet", "Code&Listing");
    m.toolbarCodeLinker = Item(m.toolbarMenu, "mnuToolbarCodelinker", "CodeLin&ker");
    m.toolbarCodeCounsel = Item(m.toolbarMenu, "mnuToolbarCodeCounsel", "CodeC&ounsel");
}

}  // namespace

MainMenus BuildMainMenus(QMainWindow& window) {
    MainMenus menus{};
    QMenuBar* bar = window.menuBar();
    BuildFileMenu(menus, bar);
    BuildEditMenu(menus, bar);
    BuildOptionsMenu(menus, bar);
    BuildProjectMenu(menus, bar);
    BuildWindowAndHelpMenus(menus, bar);
    BuildPopupMenus(menus, window);
    return menus;
}

}  // namespace quillbox::shell
