/*
 * Sets up real shell widgets inside one plain QWidget, so a tool can run against them in a test.
 * The constructor wires them together; the other methods hand them out or note the call in public
 * members. Paths from dropped files and from the tool meet in open(), and window activations and
 * print requests leave through events_.
 */
#include "support/FakeToolHost.h"

#include "project/Project.h"
#include "shell/ClientArea.h"
#include "shell/FileDrops.h"
#include "shell/ProjectWindow.h"
#include "shell/SourceBrowser.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "shell/ToolbarLists.h"
#include "shell/ToolbarStrip.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace quillbox::testing {

namespace {

// One empty project serves every host and lives until the process ends, so a reference to it stays
// valid.
const project::Project& NoProject() {
    static const project::Project project;
    return project;
}

}  // namespace

FakeToolHost::FakeToolHost(host::Clipboard& clipboard) : window_(std::make_unique<QWidget>()) {
    window_->setObjectName("Form1");
    window_->resize(800, 600);
    auto* layout = new QVBoxLayout(window_.get());
    toolbar_ = new shell::ToolbarStrip([] { return false; }, window_.get());
    mdiArea_ = new QMdiArea(window_.get());
    mdiArea_->setObjectName("mdiArea");
    layout->addWidget(toolbar_);
    layout->addWidget(mdiArea_);
    drops_ = new shell::FileDrops([this](const std::string& path) { open(path); }, window_.get());
    windows_ = new shell::SourceWindows(*mdiArea_, shellOptions, font, encoding, *drops_);
    projectWindow_ = new shell::ProjectWindow(*window_, encoding);
    browser_ = new shell::SourceBrowser(NoProject(), shellOptions, clipboard, *toolbar_, *mdiArea_, *windows_,
                                        *projectWindow_, window_.get());
    lists_ = new shell::ToolbarLists(*toolbar_, *browser_, [this](bool enabled) { states.copyButton = enabled; },
                                     window_.get());
    // Declared after window_, area_ is destroyed before the widgets it was given.
    area_ = std::make_unique<shell::ClientArea>(*mdiArea_, *windows_);
    QObject::connect(mdiArea_, &QMdiArea::subWindowActivated, &events_, [this](QMdiSubWindow* activated) {
        // Qt passes null when no subwindow is active; the cast also gives null for other kinds of
        // window, so neither is forwarded.
        if (auto* source = qobject_cast<shell::SourceWindow*>(activated)) emit events_.sourceWindowActivated(source);
    });
    QObject::connect(projectWindow_, &shell::ProjectWindow::printCodeRequested, &events_,
                     &shell::ToolEvents::printCodeRequested);
}

// This body runs before any member is destroyed: the client area's signals are cut first, then the
// project window goes while window_, encoding and events_ still exist.
FakeToolHost::~FakeToolHost() {
    QObject::disconnect(mdiArea_, nullptr, nullptr, nullptr);
    delete projectWindow_;
}

QAction& FakeToolHost::action(std::string_view objectName) {
    const QString name = QString::fromUtf8(objectName.data(), static_cast<qsizetype>(objectName.size()));
    // The search covers all descendants by object name, so a second request returns the action
    // made by the first.
    if (auto* found = window_->findChild<QAction*>(name)) return *found;
    auto* made = new QAction(name, window_.get());
    made->setObjectName(name);
    return *made;
}

shell::ProjectItems& FakeToolHost::projectItems() { return *projectWindow_; }

shell::SourceWindow& FakeToolHost::addSourceWindow(const std::string& caption) { return windows_->addWindow(caption); }

bool FakeToolHost::confirm(std::string_view question, std::string_view) {
    questions.emplace_back(question);
    return answerYes;
}

void FakeToolHost::open(const std::string& path) {
    // A path whose kind has no opener is only noted in opened.
    if (const auto opener = openers_.find(project::KindOfFile(path)); opener != openers_.end()) opener->second(path);
    else opened.push_back(path);
}

void FakeToolHost::addOpener(project::FileKind kind, std::function<void(const std::string& path)> opener) {
    // A later opener for the same kind replaces the earlier one.
    openers_[kind] = std::move(opener);
}

void FakeToolHost::closeProject() {
    ++projectsClosed;
    windows_->closeAll();
    lists_->giveBack();
}

}  // namespace quillbox::testing
