#pragma once

#include <array>

class QAction;
class QMainWindow;
class QMenu;

namespace quillbox::shell {

// The main window's menu bar and its two pop-up menus. Every menu and item carries
// its control name as objectName; indexed items are named "<name>_<index>".
// Items with a help topic carry it in the property "helpTopic".
struct MainMenus {
    QMenu* file;
    QAction* open;
    QAction* openLibrary;
    QAction* saveLibrary;
    QAction* saveFile;
    QAction* closeWindows;
    QAction* projectInformation;
    QAction* showProjectFile;
    QAction* exportHtml;
    QMenu* print;
    QAction* codeSheet;
    QAction* printCodeCounsel;
    QAction* printCodeLinker;
    QAction* printerSetup;
    QAction* exit;
    QAction* recentSeparator;
    std::array<QAction*, 4> recent;

    QMenu* edit;
    QAction* undo;
    QAction* cut;
    QAction* copy;
    QAction* paste;
    QAction* selectAll;
    QAction* find;

    QMenu* options;
    QAction* codeCounsel;
    QAction* codeLinker;
    QAction* saveFindings;
    QAction* listFindings;
    QAction* font;
    QAction* color;
    QAction* allWindows;
    QMenu* preferences;
    QAction* changeOptions;
    QAction* changePrintOptions;
    QAction* saveScreenPosition;

    QMenu* projectMenu;
    QAction* checkProject;

    QMenu* window;
    QAction* cascade;
    QAction* tile;
    QAction* arrangeIcons;
    QAction* tabbedWindows;  // checkable: the client area shows its windows as tabs
    QAction* project;
    QAction* chooseWindow;

    QMenu* help;
    QAction* contents;
    QAction* about;

    QMenu* textMenu;
    QAction* textCut;
    QAction* textCopy;
    QAction* textPaste;
    QAction* textSelectAll;
    QAction* toLibrary;
    QAction* closeTextMenu;

    QMenu* toolbarMenu;
    QAction* toolbarFileOpen;
    QAction* toolbarCodeSheet;
    QAction* toolbarCodeLinker;
    QAction* toolbarCodeCounsel;
};

// Builds the menus in their start state.
MainMenus BuildMainMenus(QMainWindow& window);

}  // namespace quillbox::shell
