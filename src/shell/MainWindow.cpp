#include "shell/MainWindow.h"

#include "analysis/CounselCommand.h"
#include "analysis/CounselTexts.h"
#include "host/qt/OverridePointer.h"
#include "host/qt/WindowOwner.h"
#include "project/Project.h"
#include "project/ProjectFileText.h"
#include "project/Statistics.h"
#include "reports/ProjectWindow.h"
#include "shell/AboutBox.h"
#include "shell/EditCommands.h"
#include "shell/FindCommand.h"
#include "shell/FontAndColorCommands.h"
#include "shell/NameAndVersion.h"
#include "shell/ProjectFileWindow.h"
#include "shell/ProjectInformationWindow.h"
#include "shell/RecentFilesMenu.h"
#include "shell/ShellResources.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "shell/TextPaneEdits.h"
#include "shell/WindowPlaces.h"
#include "xref/CrossReferenceCommand.h"
#include "xref/LinkerTexts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quillbox::shell {

MainWindow::MainWindow(project::Project& project, const Services& services, QWidget* parent)
    : QMainWindow(parent), project_(project), services_(services), menus_(BuildMainMenus(*this)) {
    setObjectName("Form1");
    setWindowTitle(kProgramTitle);
    setWindowIcon(ProgramIcon());
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolbar_ = new ToolbarStrip([this] { return settings_.options.showToolTips; }, client);
    mdiArea_ = new QMdiArea(client);
    mdiArea_->setObjectName("mdiArea");
    mdiArea_->viewport()->setMouseTracking(true);
    mdiArea_->viewport()->installEventFilter(this);
    layout->addWidget(toolbar_);
    layout->addWidget(mdiArea_);
    setCentralWidget(client);
    sourceWindows_ = new SourceWindows(*mdiArea_, settings_.options, settings_.font);
    projectWindow_ = new reports::ProjectWindow(services_.dialogs, *this);
    move(40, 30);
    resize(1024, 720);
    projectWindow_->move(800, 160);
    projectWindow_->resize(240, 320);
    connectMenus();
    connectToolbar();
    startUp();
    new RecentFilesMenu(*this, services_.settings);
    new EditCommands(*this, services_);
    new FontAndColorCommands(*this, services_);
    new FindCommand(*this, project_, services_);
    new analysis::CounselCommand(*this, project_, services_);
    new xref::CrossReferenceCommand(*this, project_, services_);
}

MainWindow::~MainWindow() { delete projectWindow_; }

void MainWindow::startUp() {
    settings_ = LoadSettings(services_.settings, PlaceOf(*this), PlaceOf(*projectWindow_));
    ApplyPlace(*this, settings_.mainWindow);
    ApplyPlace(*projectWindow_, settings_.projectWindow);
    prepareOpenDialog();
    setButtonGroup(ButtonGroup::CrossReference, false);
    setButtonGroup(ButtonGroup::Edit, false);
    setButtonGroup(ButtonGroup::Analysis, false);
}

void MainWindow::connectMenus() {
    const MainMenus& m = menus_;
    auto on = [this](QAction* action, auto slot) { connect(action, &QAction::triggered, this, slot); };
    on(m.open, &MainWindow::openCommand);
    on(m.openLibrary, &MainWindow::openLibraryRequested);
    on(m.saveLibrary, &MainWindow::saveLibraryRequested);
    on(m.closeWindows, &MainWindow::closeWindows);
    on(m.projectInformation, &MainWindow::showProjectInformation);
    on(m.showProjectFile, &MainWindow::showProjectFile);
    on(m.codeSheet, &MainWindow::runCodeSheet);
    on(m.printCodeCounsel, &MainWindow::printCodeCounselFileRequested);
    on(m.printCodeLinker, &MainWindow::printCodeLinkerFileRequested);
    on(m.printerSetup, &MainWindow::printerSetup);
    on(m.exit, &MainWindow::exitProgram);
    for (std::size_t i = 0; i < m.recent.size(); ++i)
        connect(m.recent[i], &QAction::triggered, this, [this, i] { emit recentEntryChosen(static_cast<int>(i)); });
    on(m.undo, &MainWindow::undoRequested);
    on(m.cut, &MainWindow::cutRequested);
    on(m.copy, &MainWindow::copyRequested);
    on(m.paste, &MainWindow::pasteRequested);
    on(m.selectAll, &MainWindow::selectAllRequested);
    on(m.find, &MainWindow::findRequested);
    on(m.codeCounsel, &MainWindow::runCodeCounsel);
    on(m.codeLinker, &MainWindow::runCodeLinker);
    on(m.font, &MainWindow::fontRequested);
    on(m.color, &MainWindow::colorRequested);
    connect(m.allWindows, &QAction::toggled, this, &MainWindow::applyToAllWindowsToggled);
    connect(m.changeOptions, &QAction::triggered, this, [this] { emit configurationRequested(10); });
    connect(m.changePrintOptions, &QAction::triggered, this, [this] { emit configurationRequested(1); });
    on(m.saveScreenPosition, &MainWindow::saveScreenPosition);
    connect(m.cascade, &QAction::triggered, this, &MainWindow::cascade);
    connect(m.tile, &QAction::triggered, this, [this] { tile(Tiling::OneAboveTheOther); });
    connect(m.arrangeIcons, &QAction::triggered, this, [this] { tile(Tiling::SideBySide); });
    on(m.project, &MainWindow::showProject);
    connect(m.contents, &QAction::triggered, this, [this] { services_.help.showContents(); });
    on(m.about, &MainWindow::showAbout);

    on(m.textCut, &MainWindow::cutRequested);
    on(m.textCopy, &MainWindow::copyRequested);
    on(m.textPaste, &MainWindow::pasteRequested);
    on(m.textSelectAll, &MainWindow::selectAllRequested);
    on(m.toLibrary, &MainWindow::toLibraryRequested);
    on(m.toolbarFileOpen, &MainWindow::openCommand);
    on(m.toolbarCodeSheet, &MainWindow::runCodeSheet);
    on(m.toolbarCodeLinker, &MainWindow::runCodeLinker);
    on(m.toolbarCodeCounsel, &MainWindow::runCodeCounsel);

    for (QMenu* menu : {m.file, m.print, m.edit, m.options, m.preferences, m.window, m.help})
        menu->installEventFilter(this);
    connect(sourceWindows_, &SourceWindows::textMenuRequested, this,
            [this](const QPoint& at) { menus_.textMenu->popup(at); });
}

void MainWindow::connectToolbar() {
    connect(toolbar_, &ToolbarStrip::buttonPressed, this, &MainWindow::toolbarButtonPressed);
    connect(toolbar_, &ToolbarStrip::buttonReleased, this, &MainWindow::toolbarButtonReleased);
    connect(toolbar_, &ToolbarStrip::menuRequested, this, &MainWindow::showToolbarMenu);
    connect(&toolbar_->procList(), &QComboBox::activated, this,
            [this](int index) { chooseListEntry(toolbar_->procList(), index); });
    connect(&toolbar_->objectList(), &QComboBox::activated, this,
            [this](int index) { chooseListEntry(toolbar_->objectList(), index); });
    connect(mdiArea_, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* window) { sourceWindowActivated(qobject_cast<SourceWindow*>(window)); });
    connect(sourceWindows_, &SourceWindows::lastCountedWindowClosed, this, &MainWindow::resetMainWindow);
    connect(sourceWindows_, &SourceWindows::pendingWindowsMade, mdiArea_, &QMdiArea::cascadeSubWindows);
    connect(projectWindow_, &reports::ProjectWindow::fileSelected, this, &MainWindow::projectFileSelected);
    connect(projectWindow_, &reports::ProjectWindow::reportScreensSelected, this,
            &MainWindow::reportScreensSelected);
}

void MainWindow::setButtonGroup(ButtonGroup group, bool enabled) {
    switch (group) {
    case ButtonGroup::CrossReference:
        toolbar_->setButtonsEnabled({ToolbarStrip::CodeLinker}, enabled);
        break;
    case ButtonGroup::Edit:
        toolbar_->setButtonsEnabled({ToolbarStrip::Cut, ToolbarStrip::Copy, ToolbarStrip::Paste}, enabled);
        menus_.edit->setEnabled(enabled);
        break;
    case ButtonGroup::Analysis:
        toolbar_->setButtonsEnabled({ToolbarStrip::CodeCounsel}, enabled);
        menus_.codeCounsel->setEnabled(enabled);
        menus_.codeLinker->setEnabled(enabled);
        break;
    }
}

bool MainWindow::confirm(std::string_view question, std::string_view title) {
    return services_.dialogs.ask({std::string(question), std::string(title), host::MessageButtons::YesNo, host::MessageIcon::Question}) ==
           host::Answer::Yes;
}

void MainWindow::runCodeSheet() {
    if (!confirm("Print source code?", "CodeListing")) return;
    const host::OverridePointer busy(Qt::WaitCursor);
    emit codeSheetConfirmed();
}

void MainWindow::runCodeCounsel() {
    if (confirm(analysis::counsel::kQuestion, analysis::counsel::kQuestionTitle)) emit codeCounselConfirmed();
}

void MainWindow::runCodeLinker() {
    if (confirm(xref::linker::kQuestion, xref::linker::kQuestionTitle)) emit codeLinkerConfirmed();
}

void MainWindow::toolbarButtonPressed(ToolbarStrip::Button button) {
    SourceWindow* active = sourceWindows_->active();
    if (!active) return;
    if (button == ToolbarStrip::Cut) CutSelection(active->text(), services_.clipboard);
    if (button == ToolbarStrip::Paste) ReplaceSelectionWithClipboard(active->text(), services_.clipboard);
}

void MainWindow::toolbarButtonReleased(ToolbarStrip::Button button) {
    switch (button) {
    case ToolbarStrip::CodeCounsel: runCodeCounsel(); break;
    case ToolbarStrip::Open: openCommand(); break;
    case ToolbarStrip::CodeLinker: runCodeLinker(); break;
    case ToolbarStrip::Copy:
        if (!sourceMode_) {
            emit frxCopyRequested();
        } else if (SourceWindow* active = sourceWindows_->active()) {
            PutSelectionOnClipboard(active->text(), services_.clipboard);
        }
        break;
    case ToolbarStrip::Cut:
    case ToolbarStrip::Paste: break;
    }
}

void MainWindow::showToolbarMenu(const QPoint& globalPosition) {
    if (!menus_.projectInformation->isEnabled()) return;
    menus_.toolbarCodeSheet->setEnabled(menus_.codeSheet->isEnabled());
    menus_.toolbarCodeLinker->setEnabled(menus_.codeLinker->isEnabled());
    menus_.toolbarCodeCounsel->setEnabled(menus_.codeCounsel->isEnabled());
    menus_.toolbarMenu->popup(globalPosition);
}

void MainWindow::showCentred(QWidget& window) const {
    if (QLayout* layout = window.layout()) layout->activate();  // a fixed-size window gets its size here
    CentreOverMainWindow(window, *this);
    window.show();
    window.raise();
}

void MainWindow::showProjectInformation() {
    const host::OverridePointer busy(Qt::WaitCursor);
    if (!informationWindow_) informationWindow_ = new ProjectInformationWindow(this);
    informationWindow_->showItems(project::ProjectInformationItems(project_));
    showCentred(*informationWindow_);
}

void MainWindow::showProjectFile() {
    if (!projectFileWindow_) projectFileWindow_ = new ProjectFileWindow(this);
    projectFileWindow_->showText(project::ProjectFileText(project_));
    showCentred(*projectFileWindow_);
}

void MainWindow::showAbout() {
    if (!aboutBox_) aboutBox_ = new AboutBox(this);
    showCentred(*aboutBox_);
}

void MainWindow::showProject() {
    if (projectWindow_->isMinimized()) projectWindow_->showNormal();
    projectWindow_->show();
}

void MainWindow::printerSetup() { services_.dialogs.printerSetup("Quillbox Printer setup"); }

void MainWindow::cascade() {
    sourceWindows_->makePendingWindows();
    mdiArea_->cascadeSubWindows();
}

void MainWindow::tile(Tiling tiling) {
    sourceWindows_->makePendingWindows();
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder))
        if (window->isVisible() && !window->isMinimized()) windows.append(window);
    const QSize area = mdiArea_->viewport()->size();
    const std::vector<Rect> rects = TileRects(static_cast<int>(windows.size()), area.width(), area.height(), tiling);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const Rect& r = rects[static_cast<std::size_t>(i)];
        if (windows[i]->isMaximized()) windows[i]->showNormal();
        windows[i]->setGeometry(r.x, r.y, r.width, r.height);
    }
}

void MainWindow::saveScreenPosition() {
    SaveScreenPosition(services_.settings, PlaceOf(*this), PlaceOf(*projectWindow_));
}

void MainWindow::releaseOwnedWindows() { host::SetOwner(*projectWindow_, nullptr); }

void MainWindow::exitProgram() {
    releaseOwnedWindows();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    releaseOwnedWindows();
    event->accept();
    QCoreApplication::quit();
}

bool MainWindow::showHelpTopic(QObject* watched) {
    auto* menu = qobject_cast<QMenu*>(watched);
    const QAction* action = menu ? menu->activeAction() : nullptr;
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

}  // namespace quillbox::shell
