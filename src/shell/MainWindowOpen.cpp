// The main window's side of opening and closing source code.
#include "shell/MainWindow.h"

#include "base/NameAndVersion.h"
#include "base/Text.h"
#include "host/qtkit/OverridePointer.h"
#include "host/qtkit/ShownText.h"
#include "project/Project.h"
#include "project/LoadTexts.h"
#include "project/PathKind.h"
#include "shell/ProjectWindow.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QMdiArea>
#include <QMenu>
#include <QMetaMethod>
#include <QStatusBar>

namespace quillbox::shell {

namespace {

using host::Answer;
using host::MessageButtons;
using host::MessageIcon;

// Labels and patterns alternate, separated by bars, and a semicolon joins several patterns under
// one label: the first label covers both *.MAK and *.VBP.
constexpr const char* kOpenFilter =
    "Project files (*.MAK,*.VBP)|*.MAK; *.VBP|Forms(*.FRM)|*.FRM|Modules(*.BAS)|*.BAS|"
    "Grapics forms files (*.FRX)|*.FRX|All file formats (*.*)|*.*";

}  // namespace

void MainWindow::prepareOpenDialog() {
    openDialog_ = {"Open VB sourcecode files", "*.MAK; *.VBP", "*.mak; *.vbp", kOpenFilter};
}

void MainWindow::openCommand() {
    // The request is whatever was set last, by prepareOpenDialog or by a tool through
    // setOpenDialog. No value means that no file was chosen, and nothing changes.
    const std::optional<std::string> chosen = services_.dialogs.openFile(openDialog_);
    if (chosen) openChosenPath(*chosen);
}

// A path that ClassifyChosenPath gives no kind for is dropped silently. An FRX file goes to its
// tool and never reaches loadFile; every other kind is loaded here. Both ways put the path on the
// recent list before asking for the list to be stored.
void MainWindow::openChosenPath(const std::string& path) {
    const std::optional<project::FileKind> kind = project::ClassifyChosenPath(path);
    if (!kind) return;
    const QString shown = host::ShownName(path);
    if (*kind == project::FileKind::FrxFile) {
        emit addToRecentList(shown);
        openFrxTool(shown);
        return;
    }
    loadFile(path);
    emit addToRecentList(shown);
    // loadFile left the path in the request's file name, so the request is rebuilt for the next
    // "&Open...".
    prepareOpenDialog();
    emit saveRecentList();
    sourceOpenedLast_ = true;
}

void MainWindow::openSourceFile(const std::string& path) {
    loadFile(path);
    sourceOpenedLast_ = true;
}

void MainWindow::openFrxTool(const QString& path) {
    emit frxToolRequested(path);
    // The mode is read right after the signals, so the receiver of frxToolRequested has to run
    // directly: with a queued connection, listMode_ would still have its old value here.
    emit saveRecentList();
    // The tool took over the lists unless it could not read the file.
    if (listMode_ == ListMode::Pictures) sourceOpenedLast_ = false;
}

void MainWindow::loadFile(const std::string& path) {
    if (text::TrimBlanks(path).empty()) return;
    // A tool may have left the lists in another mode, in which chooseListEntry ignores every
    // choice.
    setListMode(ListMode::Sections);
    const host::OverridePointer busy(Qt::WaitCursor);
    // Tells OpenFile what to do with the code already loaded: nothing is open when no source
    // window exists, a Yes discards it, and any other answer keeps it and adds the new file. No
    // answer cancels the opening.
    project::OpenStart start = project::OpenStart::NothingOpen;
    if (sourceWindows_->count() > 0) {
        const Answer answer = services_.dialogs.ask(
            {"Close the current file(s)?", "Open file", MessageButtons::YesNo, MessageIcon::Stop});
        if (answer == Answer::Yes) {
            closeAllSourceWindows();
            start = project::OpenStart::DiscardLoaded;
        } else {
            start = project::OpenStart::KeepLoaded;
        }
    } else {
        sourceWindows_->resetCount();
    }
    sourceWindows_->shared().setCode({});
    openDialog_.fileName = path;

    const project::OpenOutcome outcome =
        project::OpenFile(project_, services_.files, path, start, settings_.options.keepSingleFiles);
    // Must follow closeAllSourceWindows, which sets the title back to the bare program title.
    setWindowTitle(host::ShownName(ProgramCaption(outcome.name)));
    // The list has to be emptied before the showLoad calls below add the new entries to it.
    if (outcome.projectListCleared) projectWindow_->clearList();
    if (outcome.projectFile) {
        if (settings_.options.oneWindow) sourceWindows_->shared().show();
        if (outcome.failure) services_.dialogs.ask({outcome.failure->message, kProgramTitle});
        if (!project_.sourceEntries.empty()) showProjectWindow(outcome.name);
    } else {
        showProjectWindow(outcome.name);
    }
    for (const project::SourceLoad& load : outcome.loads) showLoad(load);
    // Runs after the loads are shown, because it selects the first item of the project window and
    // lists that file's sections.
    if (!outcome.ended) enableAfterOpen();
}

void MainWindow::showProjectWindow(const std::string& caption) {
    projectWindow_->setWindowTitle(host::ShownName(caption));
    projectWindow_->show();
    projectWindow_->raise();
}

void MainWindow::showLoad(const project::SourceLoad& load) {
    if (!load.path) return;  // the entry gave no path: nothing of it was loaded
    projectWindow_->addFile(load.entry);
    // With one window for all files, the entry in the project window is enough: the shared window
    // gets its code when a section is chosen.
    if (settings_.options.oneWindow) return;
    // The text doubles as the success test: empty means loaded. A binary file's message starts
    // with a space, so it is never empty and the result is not read for it; a load that has a path
    // and is not binary must carry a result. On success that result is the row whose code the new
    // window shows.
    const std::string failed = load.binary ? " " + project::BinaryFileMessage(load.entry)
                                           : std::string(project::LoadResultCaption(*load.result));
    if (failed.empty()) {
        sourceWindows_->addFileWindow(load.entry, {}, project_.procedures.row(*load.result).code);
    } else {
        sourceWindows_->addFileWindow(load.entry, failed, {});
    }
}

void MainWindow::enableAfterOpen() {
    for (QAction* action : {menus_.closeWindows, menus_.codeCounsel, menus_.codeLinker, menus_.projectInformation,
                            menus_.showProjectFile})
        action->setEnabled(true);
    menus_.window->setEnabled(true);
    menus_.project->setVisible(true);
    // Without source entries there is nothing to select or list, so the editing and
    // cross-reference commands stay as they were.
    if (!project_.sourceEntries.empty()) {
        setButtonGroup(ButtonGroup::CrossReference, true);
        setButtonGroup(ButtonGroup::Edit, true);
        menus_.codeSheet->setEnabled(true);
        arrangeChildWindows();
        projectWindow_->selectFirstItem();
        // If the project window has no file name to give, the lists stay empty and
        // showFirstSection shows its message.
        clearLists();
        if (const std::optional<std::string> first = projectWindow_->firstFileName()) listSectionsOf(*first);
        showFirstSection();
    }
    // Needs at least three rows: with rowCount() 2 the group is left alone, with 3 it is enabled.
    if (project_.procedures.rowCount() > 2) setButtonGroup(ButtonGroup::Analysis, true);
}

void MainWindow::closeWindows() {
    if (settings_.options.oneWindow) {
        project::UnlistRows(project_.procedures);
        projectWindow_->clearList();
        projectWindow_->hide();
        clearLists();
        sourceWindows_->closeAll();
    } else if (sourceWindows_->count() > 0) {
        const host::OverridePointer busy(Qt::WaitCursor);
        closeAllSourceWindows();
        resetMainWindow();
    }
    // Also reached when no source window was open, so the menus and title are reset in every case.
    // Resetting twice does no harm, since each step only sets a fixed state.
    resetMainWindow();
    sourceWindows_->resetCount();
}

// project_ refers to the application's model, so the assignment empties that object in place and
// everyone who holds a reference to it sees the empty project. closeAllSourceWindows alone leaves
// the model as it is.
void MainWindow::closeProject() {
    closeAllSourceWindows();
    project_ = project::Project{};  // its information and lines must not show for what opens next
}

void MainWindow::closeAllSourceWindows() {
    if (sourceWindows_->count() > 0) {
        clearLists();
        sourceWindows_->closeAll();
    }
    resetMainWindow();
    projectWindow_->hide();
    projectWindow_->clearList();
}

// The counterpart of enableAfterOpen: a command enabled there needs to be disabled here too, or it
// stays available with nothing open. It touches only the main window's display, not the project,
// and may be called repeatedly.
void MainWindow::resetMainWindow() {
    statusBar()->clearMessage();  // its notes are about the project
    projectWindow_->clearList();
    projectWindow_->hide();
    for (QAction* action : {menus_.closeWindows, menus_.codeSheet, menus_.printCodeLinker, menus_.printCodeCounsel,
                            menus_.codeCounsel, menus_.codeLinker, menus_.projectInformation, menus_.showProjectFile})
        action->setEnabled(false);
    menus_.window->setEnabled(false);
    setButtonGroup(ButtonGroup::Edit, false);
    setButtonGroup(ButtonGroup::CrossReference, false);
    setButtonGroup(ButtonGroup::Analysis, false);
    clearLists();
    // Takes the lists back from a tool that had switched their mode.
    setListMode(ListMode::Sections);
    setWindowTitle(kProgramTitle);
}

}  // namespace quillbox::shell
