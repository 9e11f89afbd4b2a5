/*
 * Runs the main window: it puts together the menus, toolbar, client area and helper objects and
 * carries out the commands by handing work to them. A chosen or dropped path goes through
 * openChosenPath and openAs to loadFile, which loads it, lists and shows the sources and enables
 * the commands; closing leads back to resetMainWindow. states_ records which commands are
 * available, and apply puts it on screen. encoding_, detectedEncoding_ and title_ together decide
 * the caption and the offer of another code page.
 */
#include "shell/MainWindow.h"

#include "project/GroupFile.h"
#include "project/ProjectGroup.h"

#include "base/NameAndVersion.h"
#include "project/SourcePaths.h"
#include "base/Text.h"
#include "host/qtkit/OverridePointer.h"
#include "host/qtkit/ShownText.h"
#include "host/qtkit/WindowOwner.h"
#include "project/GroupFile.h"
#include "project/LoadTexts.h"
#include "project/PathKind.h"
#include "project/Project.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileText.h"
#include "project/ProjectGroup.h"
#include "project/SourcePaths.h"
#include "project/Statistics.h"
#include "shell/AboutBox.h"
#include "shell/ClientArea.h"
#include "base/CodePageGuess.h"
#include "shell/EncodingMenu.h"
#include "shell/EncodingNotice.h"
#include "shell/FileDrops.h"
#include "shell/ProjectDock.h"
#include "shell/ProjectFileWindow.h"
#include "shell/ProjectInformationWindow.h"
#include "shell/ProjectWindow.h"
#include "shell/CodeViewMenu.h"
#include "shell/RecentFilesMenu.h"
#include "shell/ShellResources.h"
#include "shell/ShownWindows.h"
#include "shell/SourceBrowser.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "shell/ToolEvents.h"
#include "shell/ToolbarClipboard.h"
#include "shell/ToolbarLists.h"
#include "shell/WindowArrangement.h"
#include "shell/WindowListMenu.h"
#include "shell/WindowPlaces.h"

#include <chrono>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QVBoxLayout>

namespace quillbox::shell {

namespace {

// Long enough to read a path; a note that stayed would speak of what is long past.
constexpr std::chrono::milliseconds kStatusNoteTime{8000};

using host::Answer;
using host::MessageButtons;
using host::MessageIcon;

// Captions and patterns alternate, parted by bars, and a semicolon parts several patterns of one
// caption. A new kind of file therefore needs both halves.
constexpr const char* kOpenFilter =
    "Project files (*.MAK,*.VBP)|*.MAK; *.VBP|Forms(*.FRM)|*.FRM|Modules(*.BAS)|*.BAS|"
    "Grapics forms files (*.FRX)|*.FRX|Project groups (*.VBG)|*.VBG|All file formats (*.*)|*.*";

}  // namespace

// The parts are made in the order in which they need each other: the toolbar and client area
// first, then the source windows, the browser that uses all of these, and the lists that use the
// browser. startUp may run only after projectDock_ and clientArea_ exist, because showTabbed uses
// both.
MainWindow::MainWindow(project::Project& project, const Services& services, QWidget* parent)
    : QMainWindow(parent), project_(project), services_(services), menus_(BuildMainMenus(*this)) {
    setObjectName("Form1");
    title_ = kProgramTitle;
    setWindowTitle(kProgramTitle);
    setWindowIcon(ProgramIcon());
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The option is asked for through a function because the settings are loaded only later, in
    // startUp; a plain value would stay at its start value.
    toolbar_ = new ToolbarStrip([this] { return settings_.options.showToolTips; }, client);
    mdiArea_ = new QMdiArea(client);
    mdiArea_->setObjectName("mdiArea");
    // A window moved past the area's edge stays within reach.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Without tracking, moves arrive only while a mouse button is held, and eventFilter could not
    // hide the toolbar's tooltip when the pointer wanders into the client area.
    mdiArea_->viewport()->setMouseTracking(true);
    mdiArea_->viewport()->installEventFilter(this);
    layout->addWidget(toolbar_);
    layout->addWidget(mdiArea_);
    setCentralWidget(client);
    statusBar();  // there from the start, so that the first note does not shrink the client area
    auto* drops = new FileDrops([this](const std::string& path) { openChosenPath(path); }, this);
    drops->watch(*this);
    sourceWindows_ = new SourceWindows(*mdiArea_, settings_.options, settings_.font, encoding_, *drops);
    projectWindow_ = new ProjectWindow(*this, encoding_);
    browser_ = new SourceBrowser(project_, settings_.options, services_.clipboard, *toolbar_, *mdiArea_,
                                 *sourceWindows_, *projectWindow_, this);
    lists_ = new ToolbarLists(*toolbar_, *browser_, [this](bool enabled) { showCopyButton(enabled); }, this);
    clientArea_ = std::make_unique<ClientArea>(*mdiArea_, *sourceWindows_);
    events_ = new ToolEvents(this);
    new ShownWindows(*this, *menus_.exit);
    // These places, and those of the project window below, are what startUp passes to
    // LoadSettings, so they have to be set before it runs.
    move(40, 30);
    resize(1024, 720);
    projectWindow_->move(800, 160);
    projectWindow_->resize(240, 320);
    projectDock_ = std::make_unique<ProjectDock>(*this, *projectWindow_);
    connectMenus();
    connectToolbar();
    startUp();
    new RecentFilesMenu(*this, services_.settings);
    new CodeViewMenu(*menus_.options, services_.settings, settings_.options, [this] { sourceWindows_->applyCodeView(); });
    // Made after startUp so that the encoding menu checks the loaded encoding and not the start
    // value. The menu and the notice share this callback, so a pick in either takes the same path
    // through applyEncoding.
    const auto choose = [this](const std::string& name) { applyEncoding(name); };
    encodingMenu_ = new EncodingMenu(*menus_.options, encoding_.name(), choose);
    encodingNotice_ = new EncodingNotice(choose, statusBar());
    statusBar()->addPermanentWidget(encodingNotice_);
    new WindowListMenu(*menus_.window, *mdiArea_);
    clearNotesOnEveryCommand();
}

MainWindow::~MainWindow() {
    // The children go after this body: their signals must not reach a half-destroyed window.
    disconnect(mdiArea_, nullptr, this, nullptr);
    disconnect(mdiArea_, nullptr, browser_, nullptr);
    disconnect(sourceWindows_, nullptr, this, nullptr);
    // The dock was built on the project window and so goes before it. If the window has a Qt
    // parent at this point, deleting it here also takes it off that parent's list, and it is not
    // deleted a second time.
    projectDock_.reset();
    delete projectWindow_;
}

void MainWindow::startUp() {
    // The settings come first because the steps below read them. Checking the Tabbed windows item
    // does not emit triggered, so showTabbed is called directly, and nothing is written back to
    // the settings. The final apply brings the items in line with the start value of states_.
    settings_ = LoadSettings(services_.settings, PlaceOf(*this), PlaceOf(*projectWindow_),
                             QFontDatabase::systemFont(QFontDatabase::FixedFont).family().toStdString());
    encoding_ = host::CodeEncoding(LoadEncoding(services_.settings));
    ApplyPlace(*this, settings_.mainWindow);
    ApplyPlace(*projectWindow_, settings_.projectWindow);
    menus_.tabbedWindows->setChecked(settings_.tabbedWindows);
    showTabbed(settings_.tabbedWindows);
    prepareOpenDialog();
    apply(states_);
}

void MainWindow::connectMenus() {
    const MainMenus& m = menus_;
    auto on = [this](QAction* action, auto slot) { connect(action, &QAction::triggered, this, slot); };
    on(m.open, &MainWindow::openCommand);
    on(m.closeWindows, &MainWindow::closeWindows);
    on(m.projectInformation, &MainWindow::showProjectInformation);
    on(m.showProjectFile, &MainWindow::showProjectFile);
    on(m.printerSetup, &MainWindow::printerSetup);
    on(m.exit, &MainWindow::exitProgram);
    // Each handler keeps its own copy of i, so the four entries report 0 to 3.
    for (std::size_t i = 0; i < m.recent.size(); ++i)
        connect(m.recent[i], &QAction::triggered, this, [this, i] { emit recentEntryChosen(static_cast<int>(i)); });
    on(m.saveScreenPosition, &MainWindow::saveScreenPosition);
    connect(m.cascade, &QAction::triggered, this, &MainWindow::cascade);
    connect(m.tile, &QAction::triggered, this, [this] { tile(Tiling::OneAboveTheOther); });
    // Whatever its caption says, this command tiles the windows side by side, while Tile puts one
    // above the other.
    connect(m.arrangeIcons, &QAction::triggered, this, [this] { tile(Tiling::SideBySide); });
    connect(m.tabbedWindows, &QAction::triggered, this, &MainWindow::chooseTabbedWindows);
    on(m.project, &MainWindow::showProject);
    connect(m.contents, &QAction::triggered, this, [this] { services_.help.showContents(); });
    on(m.about, &MainWindow::showAbout);

    // The toolbar menu's items are the menu bar's, where the tools find them.
    on(m.toolbarFileOpen, &MainWindow::openCommand);
    // These pass the click on to the menu bar's item, so a tool that is connected to that item
    // serves both menus. apply enables the two items of each pair together.
    connect(m.toolbarCodeSheet, &QAction::triggered, m.codeSheet, &QAction::trigger);
    connect(m.toolbarCodeLinker, &QAction::triggered, m.codeLinker, &QAction::trigger);
    connect(m.toolbarCodeCounsel, &QAction::triggered, m.codeCounsel, &QAction::trigger);

    // The filter lets eventFilter see F1 while one of these menus is open.
    for (QMenu* menu : {m.file, m.print, m.edit, m.options, m.preferences, m.window, m.help})
        menu->installEventFilter(this);
    connect(sourceWindows_, &SourceWindows::textMenuRequested, this,
            [this](const QPoint& at) { menus_.textMenu->popup(at); });
}

void MainWindow::connectToolbar() {
    connect(toolbar_, &ToolbarStrip::buttonPressed, this, &MainWindow::toolbarButtonPressed);
    connect(toolbar_, &ToolbarStrip::buttonReleased, this, &MainWindow::toolbarButtonReleased);
    connect(toolbar_, &ToolbarStrip::menuRequested, this, &MainWindow::showToolbarMenu);
    // Qt also sends this signal with a null pointer when no window is active any more. The cast
    // turns that, and windows of other kinds, into null, so tools hear only of source windows.
    connect(mdiArea_, &QMdiArea::subWindowActivated, events_, [this](QMdiSubWindow* activated) {
        if (auto* source = qobject_cast<SourceWindow*>(activated)) emit events_->sourceWindowActivated(source);
    });
    connect(projectWindow_, &ProjectWindow::printCodeRequested, events_, &ToolEvents::printCodeRequested);
    connect(projectWindow_, &ProjectWindow::itemOpened, this, &MainWindow::giveKeysToActiveWindow);
    connect(sourceWindows_, &SourceWindows::lastCountedWindowClosed, this, &MainWindow::resetMainWindow);
    connect(sourceWindows_, &SourceWindows::pendingWindowsMade, this, [this] { clientArea_->arrange(); });
}

void MainWindow::apply(const CommandStates& states) {
    // states_ is the single record of the command states. Code that wants to change one of them
    // copies the record, alters the copy and applies it, as showCopyButton does; an item enabled
    // directly would be overruled by the next apply.
    states_ = states;
    // One state may drive several items: saveFindings covers both the saving and the listing of
    // findings, and codeSheet, codeLinker and codeCounsel also cover their twins in the toolbar's
    // menu.
    const std::pair<QAction*, bool> items[] = {
        {menus_.closeWindows, states.closeWindows},         {menus_.projectInformation, states.projectInformation},
        {menus_.showProjectFile, states.showProjectFile},   {menus_.exportHtml, states.exportHtml},
        {menus_.codeSheet, states.codeSheet},               {menus_.printCodeCounsel, states.printCodeCounsel},
        {menus_.printCodeLinker, states.printCodeLinker},   {menus_.saveFindings, states.saveFindings},
        {menus_.listFindings, states.saveFindings},         {menus_.codeCounsel, states.codeCounsel},
        {menus_.codeLinker, states.codeLinker},
        {menus_.checkProject, states.checkProject},         {menus_.toolbarCodeSheet, states.codeSheet},
        {menus_.toolbarCodeLinker, states.codeLinker},      {menus_.toolbarCodeCounsel, states.codeCounsel}};
    for (const auto& [item, enabled] : items) item->setEnabled(enabled);
    menus_.edit->setEnabled(states.editMenu);
    // The Window menu itself stays: its Tabbed windows is a choice also with nothing open.
    for (QAction* item : {menus_.cascade, menus_.tile, menus_.arrangeIcons}) item->setEnabled(states.windowMenu);
    // These two are hidden rather than greyed out when they do not apply.
    menus_.project->setVisible(states.projectItemShown);
    menus_.saveLibrary->setVisible(states.saveLibraryShown);
    const std::pair<ToolbarStrip::Button, bool> buttons[] = {
        {ToolbarStrip::CodeCounsel, states.counselButton}, {ToolbarStrip::CodeLinker, states.linkerButton},
        {ToolbarStrip::Cut, states.cutButton},             {ToolbarStrip::Copy, states.copyButton},
        {ToolbarStrip::Paste, states.pasteButton}};
    for (const auto& [button, enabled] : buttons) toolbar_->setButtonsEnabled({button}, enabled);
}

void MainWindow::showCopyButton(bool enabled) {
    CommandStates changed = states_;
    changed.copyButton = enabled;
    apply(changed);
}

bool MainWindow::confirm(std::string_view question, std::string_view title) {
    // Anything other than a Yes counts as a refusal.
    return services_.dialogs.ask({std::string(question), std::string(title), host::MessageButtons::YesNo,
                                  host::MessageIcon::Question}) == host::Answer::Yes;
}

QAction& MainWindow::action(std::string_view objectName) {
    auto* found = findChild<QAction*>(QString::fromUtf8(objectName.data(), static_cast<qsizetype>(objectName.size())));
    // An unknown name ends the program with a message, which is why a reference can be returned.
    // The length is passed along because a string_view need not end in a zero byte.
    if (!found) qFatal("There is no menu item named \"%.*s\".", static_cast<int>(objectName.size()), objectName.data());
    return *found;
}

void MainWindow::showStatusNote(const std::string& note) {
    statusBar()->showMessage(QString::fromStdString(note), static_cast<int>(kStatusNoteTime.count()));
}

// Before any command's own work, so that a note it leaves is the only one shown; called
// again for the menus made later, whose commands leave no notes.
void MainWindow::clearNotesOnEveryCommand() {
    // The search goes through all levels of children but finds only items that exist by now.
    // UniqueConnection keeps a repeated call from connecting the earlier items twice.
    for (QAction* action : findChildren<QAction*>())
        connect(action, &QAction::triggered, statusBar(), &QStatusBar::clearMessage, Qt::UniqueConnection);
}

std::string MainWindow::projectCaption() const { return title_.toStdString(); }

ProjectItems& MainWindow::projectItems() { return *projectWindow_; }

// Cut and Paste act when the button goes down, the other buttons when it comes up. The release
// handler lists these two without any work; acting there as well would cut or paste twice. With no
// active source window the press does nothing.
void MainWindow::toolbarButtonPressed(ToolbarStrip::Button button) {
    SourceWindow* active = sourceWindows_->active();
    if (!active) return;
    if (button == ToolbarStrip::Cut) CutSelection(active->text(), services_.clipboard);
    if (button == ToolbarStrip::Paste) ReplaceSelectionWithClipboard(active->text(), services_.clipboard);
}

void MainWindow::toolbarButtonReleased(ToolbarStrip::Button button) {
    switch (button) {
    case ToolbarStrip::CodeCounsel: menus_.codeCounsel->trigger(); break;
    case ToolbarStrip::Open: openCommand(); break;
    case ToolbarStrip::CodeLinker: menus_.codeLinker->trigger(); break;
    // Copy goes to whoever owns the toolbar lists at the moment, which need not be the source
    // browser.
    case ToolbarStrip::Copy: lists_->copy(); break;
    case ToolbarStrip::Cut:
    case ToolbarStrip::Paste: break;
    }
}

void MainWindow::showToolbarMenu(const QPoint& globalPosition) {
    // The state of this one item decides whether the whole menu opens.
    if (!menus_.projectInformation->isEnabled()) return;
    menus_.toolbarMenu->popup(globalPosition);
}

// The order is size, place, show: centring needs the final size, and a window shown earlier would
// appear in one spot and jump to another. raise matters when the window is already open behind
// others.
void MainWindow::showCentred(QWidget& window) const {
    if (QLayout* layout = window.layout()) layout->activate();  // a fixed-size window gets its size here
    CentreOverMainWindow(window, *this);
    window.show();
    window.raise();
}

void MainWindow::showProjectInformation() {
    const host::OverridePointer busy(Qt::WaitCursor);
    // The window is made on first use and kept, but its contents are filled anew on each call, so
    // it follows the project that is loaded now.
    if (!informationWindow_) informationWindow_ = new ProjectInformationWindow(this, encoding_);
    informationWindow_->showItems(project::ProjectInformationItems(project_));
    showCentred(*informationWindow_);
}

void MainWindow::showProjectFile() {
    if (!projectFileWindow_) projectFileWindow_ = new ProjectFileWindow(this, encoding_);
    projectFileWindow_->showText(project::ProjectFileText(project_));
    showCentred(*projectFileWindow_);
}

void MainWindow::showAbout() {
    if (!aboutBox_) aboutBox_ = new AboutBox(this);
    showCentred(*aboutBox_);
}

void MainWindow::showProject() {
    // show alone would leave a minimized window minimized.
    if (projectWindow_->isMinimized()) projectWindow_->showNormal();
    projectWindow_->show();
    projectWindow_->takeKeys();
}

// Runs after an item of the project window was opened: the main window comes forward and the
// cursor goes into the active pane, so that typing lands in the code.
void MainWindow::giveKeysToActiveWindow() {
    raise();
    activateWindow();
    if (SourceWindow* active = sourceWindows_->active()) active->text().setFocus();
}

void MainWindow::printerSetup() { services_.dialogs.printerSetup("QuillBox Printer setup"); }

// Only switches the view; chooseTabbedWindows also saves the choice. The tabs are named last,
// since QMdiArea has a tab bar only once the tabbed view is on.
void MainWindow::showTabbed(bool tabbed) {
    mdiArea_->setViewMode(tabbed ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
    mdiArea_->setDocumentMode(true);
    mdiArea_->setTabsClosable(true);
    projectDock_->setDocked(tabbed);
    clientArea_->nameReportTabs();
}

void MainWindow::chooseTabbedWindows(bool tabbed) {
    showTabbed(tabbed);
    SaveTabbedWindows(services_.settings, tabbed);
}

// Cascading, tiling and arranging are for framed windows: they end the tabbed view.
void MainWindow::prepareToArrange() {
    // Windows still waiting to be made are made now, so that they are arranged along with the
    // rest.
    sourceWindows_->makePendingWindows();
    if (!menus_.tabbedWindows->isChecked()) return;
    // setChecked emits no triggered signal, so the switch to framed windows, and its saving, has
    // to be called for by hand.
    menus_.tabbedWindows->setChecked(false);
    chooseTabbedWindows(false);
}

void MainWindow::cascade() {
    prepareToArrange();
    CascadeWindows(*mdiArea_);
}

void MainWindow::tile(Tiling tiling) {
    prepareToArrange();
    TileWindows(*mdiArea_, tiling);
}

void MainWindow::saveScreenPosition() {
    SaveScreenPosition(services_.settings, PlaceOf(*this), projectDock_->floatingPlace());
}

void MainWindow::releaseOwnedWindows() {
    if (!projectDock_->isDocked()) host::SetOwner(*projectWindow_, nullptr);
}

// exit, not quit: quit asks every window to close first and gives up when one declines,
// as the project window does (it only hides).
void MainWindow::exitProgram() {
    releaseOwnedWindows();
    QCoreApplication::exit(0);
}

// Closing the main window ends the program even while other windows are open: exit leaves the
// event loop at once and does not wait for the last of them to close.
void MainWindow::closeEvent(QCloseEvent* event) {
    releaseOwnedWindows();
    event->accept();
    QCoreApplication::exit(0);
}

bool MainWindow::showHelpTopic(QObject* watched) {
    auto* menu = qobject_cast<QMenu*>(watched);
    const QAction* action = menu ? menu->activeAction() : nullptr;
    // The topic is read before the popups are closed, because a closed menu no longer has an
    // active item. Find..., for example, carries topic 9. An item without a topic returns false,
    // and F1 goes on to the menu as an ordinary key.
    const QVariant topic = action ? action->property("helpTopic") : QVariant();
    if (!topic.isValid()) return false;
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    services_.help.showTopic(topic.toInt());
    return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1)
        return showHelpTopic(watched);
    if (watched == mdiArea_->viewport() && event->type() == QEvent::MouseMove && toolbar_->tooltip().isVisible())
        toolbar_->hideTooltip();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::prepareOpenDialog() {
    openDialog_ = {"Open VB sourcecode files", "*.MAK; *.VBP", "*.mak; *.vbp", kOpenFilter, {}};
}

void MainWindow::openCommand() {
    // A copy is filled in, so the folder of the opened project serves this one dialog and does not
    // stick in openDialog_.
    host::FileDialogRequest request = openDialog_;
    if (request.folder.empty()) request.folder = project::FolderOf(project_.openedPath);
    const std::optional<std::string> chosen = services_.dialogs.openFile(request);
    if (chosen) openChosenPath(*chosen);
}

void MainWindow::openChosenPath(const std::string& path) {
    const std::optional<project::FileKind> kind = project::ClassifyChosenPath(path);
    // A path of no known kind is dropped silently: nothing is opened and the recent list stays as
    // it is.
    if (!kind) return;
    const QString shown = host::ShownName(encoding_, path);
    // An .FRX file is put on the recent list before it is opened and leaves openDialog_ alone. The
    // other kinds are listed after the opening, and the dialog is then set back to its start
    // values, which drops the file name that loadFile stored.
    if (*kind == project::FileKind::FrxFile) {
        emit addToRecentList(shown);
        openAs(*kind, path);
        emit saveRecentList();
        return;
    }
    openAs(*kind, path);
    emit addToRecentList(shown);
    prepareOpenDialog();
    emit saveRecentList();
}

// Opens a path without touching the recent list or the dialog; openChosenPath is the way in that
// does both.
void MainWindow::open(const std::string& path) { openAs(project::KindOfFile(path), path); }

void MainWindow::openAs(project::FileKind kind, const std::string& path) {
    // An opener registered for the kind takes the file over completely. Without one, loadFile
    // handles it, project groups included.
    if (const auto opener = openers_.find(kind); opener != openers_.end()) opener->second(path);
    else loadFile(path);
}

void MainWindow::addOpener(project::FileKind kind, std::function<void(const std::string& path)> opener) {
    // A second opener for the same kind replaces the first.
    openers_[kind] = std::move(opener);
}

void MainWindow::applyEncoding(const std::string& name) {
    const host::CodeEncoding chosen(name);
    // Both names come from a CodeEncoding, so like is compared with like. Picking the encoding
    // already in effect ends here, without saving or redrawing.
    if (chosen.name() == encoding_.name()) return;
    // Set before everything below, since the saving, the check mark and the offer all read
    // encoding_.
    encoding_ = chosen;
    SaveEncoding(services_.settings, encoding_.name());
    encodingMenu_->showChosen(encoding_.name());
    for (SourceWindow* window : sourceWindows_->windows()) window->showCodeAgain();
    clientArea_->nameReportTabs();  // their captions were shown anew
    browser_->showSectionsOf(sourceWindows_->active());  // the section names, decoded anew
    offerDetectedEncoding();
}

void MainWindow::detectEncoding() {
    // The views point into the code held by the procedure table, so the table must not change
    // before the guess is made.
    std::vector<std::string_view> texts;
    const project::ProcedureTable& table = project_.procedures;
    // Rows are numbered from 1, and rowCount itself is the last valid row. Rows without a source
    // are skipped.
    for (project::RowNumber r = 1; r <= table.rowCount(); ++r)
        if (table.row(r).source != project::kNoSource) texts.push_back(table.row(r).code);
    detectedEncoding_ = text::GuessEastAsianCodePage(texts);
    offerDetectedEncoding();
}

std::optional<std::string> MainWindow::offeredEncoding() const {
    // Nothing is offered when the detected code page is the one in effect. detectedEncoding_ keeps
    // its value meanwhile, so after accepting the offer and then switching to another encoding the
    // user sees the offer again.
    if (!detectedEncoding_ || host::CodeEncoding(*detectedEncoding_).name() == encoding_.name()) return std::nullopt;
    return detectedEncoding_;
}

// The menu item, the notice and the caption are refreshed together, so they always tell the same
// story. Call it after any change to encoding_ or detectedEncoding_.
void MainWindow::offerDetectedEncoding() {
    encodingMenu_->showDetected(offeredEncoding());
    encodingNotice_->offer(offeredEncoding(), encoding_.name());
    showTitle(title_);
}

void MainWindow::showTitle(const QString& title) {
    // title_ is kept without the note. It can therefore be passed in again at any time without the
    // note piling up, and projectCaption returns it plain.
    title_ = title;
    setWindowTitle(title + DetectedEncodingNote(offeredEncoding()));
}

void MainWindow::loadFile(const std::string& path) {
    // A blank path leaves everything as it was, including the windows that are open.
    if (text::TrimBlanks(path).empty()) return;
    lists_->giveBack();
    const host::OverridePointer busy(Qt::WaitCursor);
    // Three ways to start: with no source windows open, the count is reset and nothing needs
    // discarding; after a Yes, all windows are closed and the loaded project is discarded; after
    // any other answer, the new file is opened in addition to what is loaded. No does not cancel
    // the opening.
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
    // Shown while the one-window option was on (or standing in for a closed file window).
    if (!settings_.options.oneWindow) sourceWindows_->closeSharedIfShown();
    sourceWindows_->shared().setCode({});
    openDialog_.fileName = path;
    // A group takes its own path from here: showGroup reports, lists and enables everything
    // itself, and the steps below are for a single project or file.
    if (project::IsGroupFilePath(path)) return showGroup(project::OpenGroup(project_, services_.files, path));

    const project::OpenOutcome outcome =
        project::OpenFile(project_, services_.files, path, start, settings_.options.keepSingleFiles);
    emit events_->projectChanged();
    showTitle(host::ShownName(encoding_, ProgramCaption(outcome.name)));
    if (outcome.projectListCleared) projectWindow_->clearList();
    if (outcome.projectFile) {
        if (settings_.options.oneWindow) sourceWindows_->showShared();
        if (outcome.failure) services_.dialogs.ask({outcome.failure->message, kProgramTitle});
        // A project file that yields no sources does not bring up an empty project window, whereas
        // a single file always shows it.
        if (!project_.sourceEntries.empty()) showProjectWindow(outcome.name);
    } else {
        showProjectWindow(outcome.name);
    }
    // The files are shown first. The detection then reads all rows of the project, so files kept
    // from an earlier opening count as well. An outcome marked as ended enables no commands.
    for (const project::SourceLoad& load : outcome.loads) showLoad(load);
    detectEncoding();
    if (!outcome.ended) enableAfterOpen();
}

void MainWindow::showProjectWindow(const std::string& caption) {
    projectWindow_->setWindowTitle(host::ShownName(encoding_, caption));
    projectWindow_->show();
    projectWindow_->raise();
}

// Each project of the group under its name, the start-up project first in bold, with its
// files under it; a file two projects share is listed under both and has one window.
void MainWindow::showGroup(const project::ProjectGroup& group) {
    emit events_->projectChanged();
    const std::string name = project::FileNameOf(group.path);
    setWindowTitle(host::ShownName(encoding_, ProgramCaption(name)));
    projectWindow_->clearList();
    if (settings_.options.oneWindow) sourceWindows_->shared().show();
    // All failures are gathered into one message box, one per line, with a line break only between
    // them: two failures give one break, and a single failure gives none.
    std::string failures = group.failure ? group.failure->message : std::string();
    for (const project::GroupProject& member : group.projects)
        if (member.failure) failures += (failures.empty() ? "" : "\n") + member.failure->message;
    if (!failures.empty()) services_.dialogs.ask({failures, kProgramTitle});
    if (group.projects.empty()) return;
    showProjectWindow(name);
    std::vector<project::SourcePlace> shown;
    for (const project::GroupProject& member : group.projects) {
        projectWindow_->addHeading(project::FileNameOf(member.path), member.startup);
        for (const project::SourceLoad& load : member.loads) {
            // A load without a source cannot be compared and always goes through showLoad.
            // Otherwise only the first sight of a source does: if two projects share a file, the
            // first one's entry makes its window and the second one's only adds a line to the
            // list.
            const bool first = !load.source || std::find(shown.begin(), shown.end(), *load.source) == shown.end();
            if (load.source) shown.push_back(*load.source);
            if (first) showLoad(load);
            else projectWindow_->addFile(load.entry, *load.source);
        }
    }
    enableAfterOpen();
}

void MainWindow::showLoad(const project::SourceLoad& load) {
    if (!load.path) return;  // the entry gave no path: nothing of it was loaded
    const project::SourcePlace source = load.source.value_or(project::kNoSource);
    projectWindow_->addFile(load.entry, source);
    // With one shared window the file is only listed here and gets no window of its own.
    if (settings_.options.oneWindow) return;
    const std::optional<std::string> notRead = project::NotReadMessage(load);
    // A file that was not read has its message put after a blank; otherwise the caption for the
    // load result is used. An empty text means the load succeeded, and only then is the result
    // used below as a row number of the procedure table.
    const std::string failed = notRead ? " " + *notRead : std::string(project::LoadResultCaption(*load.result));
    const project::SourceIdentity identity = project::IdentityOf(project_, source);
    if (failed.empty()) {
        const project::ProcedureRow& row = project_.procedures.row(*load.result);
        sourceWindows_->addFileWindow(identity, load.entry, {}, row.code, row.lines);
    } else {
        sourceWindows_->addFileWindow(identity, load.entry, failed, {});
    }
}

void MainWindow::enableAfterOpen() {
    // The new states are worked out from the current ones and three facts about the project. More
    // than 2 rows count as many procedures: 2 rows do not, 3 do.
    apply(AfterOpen(states_, {.hasSources = !project_.sourceEntries.empty(),
                              .knownProjectKind = project::KindOfProjectFile(project_.openedPath) !=
                                                  project::ProjectKind::None,
                              .manyProcedures = project_.procedures.rowCount() > 2}));
    if (!project_.sourceEntries.empty()) {
        clientArea_->arrange();
        projectWindow_->selectFirstItem();
        // The browser is emptied before the first file is shown, so that nothing of an earlier
        // project stays in the lists. Without any file in the project window, showFile is skipped.
        browser_->clear();
        if (const std::optional<project::SourcePlace> first = projectWindow_->firstFile()) browser_->showFile(*first);
        browser_->showFirstSection();
    }
}

void MainWindow::closeWindows() {
    // In one-window mode the count of source windows is not consulted: the rows are taken off the
    // lists and the windows closed in any case.
    if (settings_.options.oneWindow) {
        project::UnlistRows(project_.procedures);
        projectWindow_->clearList();
        projectWindow_->hide();
        browser_->clear();
        sourceWindows_->closeAll();
    } else if (sourceWindows_->count() > 0) {
        const host::OverridePointer busy(Qt::WaitCursor);
        closeAllSourceWindows();
        resetMainWindow();
    }
    // One command can reset several times, since closeAllSourceWindows resets as well. Whatever
    // listens to projectChanged has to bear being told repeatedly.
    resetMainWindow();
    sourceWindows_->resetCount();
}

void MainWindow::closeProject() {
    // The windows and the browser let go of the old project before its data is replaced. The
    // assignment happens in place, so holders of a reference to project_ then see the empty
    // project.
    closeAllSourceWindows();
    project_ = project::Project{};  // its information and lines must not show for what opens next
    emit events_->projectChanged();
}

void MainWindow::closeAllSourceWindows() {
    // With no windows open there is nothing to close, but the reset and the emptying of the
    // project window below still happen.
    if (sourceWindows_->count() > 0) {
        browser_->clear();
        sourceWindows_->closeAll();
    }
    resetMainWindow();
    projectWindow_->hide();
    projectWindow_->clearList();
}

void MainWindow::resetMainWindow() {
    statusBar()->clearMessage();  // its notes are about the project
    emit events_->projectChanged();
    projectWindow_->clearList();
    projectWindow_->hide();
    // The states are derived from the current ones by Reset and not from a fresh CommandStates.
    apply(Reset(states_));
    browser_->clear();
    lists_->giveBack();
    // The guess is dropped before the offer is refreshed, so the menu item, the notice and the
    // caption's note disappear with the project. The plain program title then replaces the
    // project's.
    detectedEncoding_.reset();
    offerDetectedEncoding();
    showTitle(kProgramTitle);
}

}  // namespace quillbox::shell
