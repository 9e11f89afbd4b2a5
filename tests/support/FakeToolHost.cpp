#include "support/FakeToolHost.h"

#include "project/ProcedureTable.h"
#include "shell/FileDrops.h"
#include "shell/ProjectWindow.h"
#include "shell/SourceBrowser.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "shell/ToolbarStrip.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace quillbox::testing {

namespace {

const project::ProcedureTable& NoSections() {
    static const project::ProcedureTable table;
    return table;
}

}  // namespace

FakeToolHost::FakeToolHost(host::Clipboard& clipboard) : window_(std::make_unique<QWidget>()) {
    window_->setObjectName("Form1");
    auto* layout = new QVBoxLayout(window_.get());
    toolbar_ = new shell::ToolbarStrip([] { return false; }, window_.get());
    area_ = new QMdiArea(window_.get());
    layout->addWidget(toolbar_);
    layout->addWidget(area_);
    drops_ = new shell::FileDrops([this](const std::string& path) { open(path); }, window_.get());
    windows_ = new shell::SourceWindows(*area_, shellOptions, font, encoding, *drops_);
    projectWindow_ = new shell::ProjectWindow(*window_, encoding);
    browser_ = new shell::SourceBrowser(NoSections(), shellOptions, clipboard, *toolbar_, *area_, *windows_,
                                        *projectWindow_, window_.get());
    listsOwner_ = browser_;
    QObject::connect(area_, &QMdiArea::subWindowActivated, &events_, [this](QMdiSubWindow* activated) {
        if (auto* source = qobject_cast<shell::SourceWindow*>(activated)) emit events_.sourceWindowActivated(source);
    });
}

FakeToolHost::~FakeToolHost() {
    QObject::disconnect(area_, nullptr, nullptr, nullptr);
    delete projectWindow_;
}

QAction& FakeToolHost::action(std::string_view objectName) {
    const QString name = QString::fromUtf8(objectName.data(), static_cast<qsizetype>(objectName.size()));
    if (auto* found = window_->findChild<QAction*>(name)) return *found;
    auto* made = new QAction(name, window_.get());
    made->setObjectName(name);
    return *made;
}

QMdiSubWindow* FakeToolHost::activeChildWindow() const { return area_->currentSubWindow(); }

shell::SourceWindow* FakeToolHost::activeSourceWindow() const { return windows_->active(); }

QList<shell::SourceWindow*> FakeToolHost::sourceWindowList() const { return windows_->windows(); }

int FakeToolHost::fileWindowCount() const { return windows_->count(); }

void FakeToolHost::addReportScreen(const std::string& path, std::string_view text) {
    shell::SourceWindow& screen = windows_->addWindow(path);
    screen.setCode(text);
    area_->setActiveSubWindow(&screen);
}

bool FakeToolHost::confirm(std::string_view question, std::string_view) {
    questions.emplace_back(question);
    return answerYes;
}

void FakeToolHost::open(const std::string& path) {
    if (const auto opener = openers_.find(project::KindOfFile(path)); opener != openers_.end()) opener->second(path);
    else opened.push_back(path);
}

void FakeToolHost::addOpener(project::FileKind kind, std::function<void(const std::string& path)> opener) {
    openers_[kind] = std::move(opener);
}

QMdiSubWindow& FakeToolHost::addChildWindow(QWidget& window) { return *area_->addSubWindow(&window); }

shell::SourceBrowser& FakeToolHost::sourceBrowser() { return *browser_; }

}  // namespace quillbox::testing
