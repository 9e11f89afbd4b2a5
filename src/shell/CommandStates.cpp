/*
 * Works out which commands are enabled as plain functions: each takes a state by value and returns
 * the changed copy, so nothing shows until the caller uses the result. Reset turns off what
 * belongs to an open project, and the other steps build on the state they are given.
 */
#include "shell/CommandStates.h"

#include "shell/MenuNames.h"

namespace quillbox::shell {

namespace {

void SetEditGroup(CommandStates& states, bool on) {
    states.cutButton = states.copyButton = states.pasteButton = on;
    states.editMenu = on;
}

void SetAnalysisGroup(CommandStates& states, bool on) {
    states.counselButton = on;
    states.codeCounsel = states.codeLinker = on;
}

}  // namespace

CommandStates Reset(CommandStates states) {
    // Two flags are left alone in this function: saveLibraryShown and projectItemShown.
    states.closeWindows = states.codeSheet = states.printCodeLinker = states.printCodeCounsel = false;
    states.saveFindings = false;
    states.codeCounsel = states.codeLinker = states.projectInformation = states.showProjectFile = false;
    states.exportHtml = states.checkProject = false;
    states.windowMenu = false;
    SetEditGroup(states, false);
    states.linkerButton = false;
    SetAnalysisGroup(states, false);
    return states;
}

CommandStates AfterOpen(CommandStates states, const OpenedProject& opened) {
    states.closeWindows = states.codeCounsel = states.codeLinker = true;
    states.projectInformation = states.showProjectFile = true;
    states.windowMenu = true;
    states.projectItemShown = true;
    // Assigned rather than only switched on, so opening a lone source file after a project turns
    // it off.
    states.checkProject = opened.knownProjectKind;
    if (opened.hasSources) {
        states.linkerButton = true;
        SetEditGroup(states, true);
        states.codeSheet = states.exportHtml = true;
    }
    // The two menu items are already on after any open, so what this adds is the toolbar button:
    // three procedure rows turn it on, two do not.
    if (opened.manyProcedures) SetAnalysisGroup(states, true);
    return states;
}

CommandStates FrxToolOpened(CommandStates states) {
    states.closeWindows = states.projectInformation = states.showProjectFile = true;
    return states;
}

// A name that matches neither item leaves the state as it was.
CommandStates ReportListed(CommandStates states, std::string_view printItem) {
    if (printItem == menu::kPrintCodeCounsel) states.printCodeCounsel = true;
    if (printItem == menu::kPrintCodeLinker) states.printCodeLinker = true;
    return states;
}

CommandStates FindingsMade(CommandStates states) {
    states.saveFindings = true;
    return states;
}

}  // namespace quillbox::shell
