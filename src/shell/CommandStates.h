#pragma once

#include <string_view>

namespace quillbox::shell {

// Which of the main window's commands can be used: the enable and visible flags of its
// menus and items, and of the toolbar's buttons. One value, changed by the steps below and
// shown by the main window in one place; at start everything is off.
struct CommandStates {
    // File menu
    bool closeWindows = false;
    bool projectInformation = false;
    bool showProjectFile = false;
    bool exportHtml = false;
    bool codeSheet = false;
    bool printCodeCounsel = false;
    bool printCodeLinker = false;
    // Options > "Save findings as..." and "CodeCounsel findings", once CodeCounsel has findings.
    bool saveFindings = false;
    bool saveLibraryShown = false;  // "Sav&e libraryfile", shown after the first add or open
    // Options and Project menus
    bool codeCounsel = false;
    bool codeLinker = false;
    bool checkProject = false;
    // Whole menus
    bool editMenu = false;
    bool windowMenu = false;
    bool projectItemShown = false;  // Window > "&Project"
    // Toolbar buttons
    bool counselButton = false;
    bool linkerButton = false;
    bool cutButton = false;
    bool copyButton = false;
    bool pasteButton = false;

    bool operator==(const CommandStates&) const = default;
};

// What an open found, as far as the commands care.
struct OpenedProject {
    bool hasSources = false;        // the project window lists files
    bool knownProjectKind = false;  // a ".VBP" or ".MAK" project was opened
    bool manyProcedures = false;    // more than two procedure-table rows: worth an analysis
};

// The main window's empty state: no file open. The library's Save stays as it was.
CommandStates Reset(CommandStates states);
// After a project or source file opened.
CommandStates AfterOpen(CommandStates states, const OpenedProject& opened);
// Eye:FRX showing a file: the file commands it answers (Copy comes with the lists it claims).
CommandStates FrxToolOpened(CommandStates states);
// A report listed its screen: its Print item (by objectName) can print it.
CommandStates ReportListed(CommandStates states, std::string_view printItem);
// CodeCounsel made its findings: they can be saved.
CommandStates FindingsMade(CommandStates states);

}  // namespace quillbox::shell
