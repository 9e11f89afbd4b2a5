#include "shell/SourceWindows.h"

#include "shell/FileDrops.h"
#include "shell/ShellKeys.h"
#include "shell/SourceWindow.h"
#include "shell/WindowArrangement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace quillbox::shell {

namespace {

// Made at once: enough for the first screenful, few enough to paint soon.
constexpr std::size_t kWindowsAtOnce = 12;
// The time each turn of the event loop after that spends making windows (one at least),
// so that the windows answer as quickly on a slow machine.
constexpr std::chrono::milliseconds kTimePerTurn{15};

}  // namespace

SourceWindows::SourceWindows(QMdiArea& area, const Options& options, const FontSettings& font,
                             const host::CodeEncoding& encoding, FileDrops& drops)
    : QObject(&area), area_(area), options_(options), font_(font), encoding_(encoding), drops_(drops) {}

SourceWindow& SourceWindows::create(const std::string& caption, bool shown) {
    auto* window = new SourceWindow([this](SourceWindow& w) { return allowClose(w); }, encoding_);
    window->setCaption(caption);
    window->setFontSettings(font_);
    drops_.watch(*window->text().viewport());
    connect(window, &SourceWindow::textMenuRequested, this, &SourceWindows::textMenuRequested);
    if (shown) showInArea(*window);
    return *window;
}

void SourceWindows::showInArea(SourceWindow& window) {
    if (window.mdiArea() != &area_) AddChildWindow(area_, window);
    window.show();
    KeepInsideArea(area_, window);
}

SourceWindow& SourceWindows::shared() {
    if (!shared_) {
        // With a window per file it holds the first section unseen, outside the client
        // area: there it would only stand in the way of the files' windows and tabs.
        shared_ = &create("SourceWindow", options_.oneWindow);
        shared_->followCodeView(options_);
    }
    return *shared_;
}

SourceWindow& SourceWindows::showShared() {
    showInArea(shared());
    return *shared_;
}

void SourceWindows::closeSharedIfShown() {
    if (shared_ && shared_->mdiArea()) shared_->close();
}

SourceWindows::~SourceWindows() {
    if (shared_ && !shared_->parent()) delete shared_;  // never shown: no window owns it
}

void SourceWindows::addFileWindow(const project::SourceIdentity& source, const std::string& entry,
                                  const std::string& captionEnd, std::string code, project::LineMap fileLines) {
    ++count_;
    PendingWindow window{source, std::to_string(count_) + ": " + entry + captionEnd, std::move(code),
                         std::move(fileLines)};
    if (pending_.empty() && static_cast<std::size_t>(counted_.size()) < kWindowsAtOnce) {
        makeFileWindow(std::move(window));
        return;
    }
    if (pending_.empty()) QTimer::singleShot(0, this, &SourceWindows::makeSomePendingWindows);
    pending_.push_back(std::move(window));
}

void SourceWindows::makeFileWindow(PendingWindow pending) {
    SourceWindow& window = create(pending.caption);
    window.setSource(std::move(pending.source));
    window.followCodeView(options_);
    window.setCode(pending.code, std::move(pending.fileLines));
    counted_.append(&window);
}

void SourceWindows::makeFirstPendingWindow() {
    makeFileWindow(std::move(pending_.front()));
    pending_.pop_front();
}

void SourceWindows::makeSomePendingWindows() {
    // A turn scheduled earlier may find the queue already emptied by makePendingWindows or
    // closeAll.
    if (pending_.empty()) return;
    // A new child window becomes the active one and takes the focus; the user keeps both.
    const QPointer<QMdiSubWindow> active = area_.activeSubWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    makingPending_ = true;
    QElapsedTimer turn;
    turn.start();
    do {
        makeFirstPendingWindow();
    } while (!pending_.empty() && turn.elapsed() < kTimePerTurn.count());
    // Restored while makingPending_ is still set, so that this activation is not taken for a
    // choice by the user.
    if (active) area_.setActiveSubWindow(active);
    if (focus) focus->setFocus();
    makingPending_ = false;
    if (pending_.empty()) {
        emit pendingWindowsMade();
        return;
    }
    QTimer::singleShot(0, this, &SourceWindows::makeSomePendingWindows);
}

void SourceWindows::applyCodeView() {
    for (SourceWindow* window : windows()) window->applyCodeView();
}

// Runs the turns back to back without returning to the event loop. The last one sends
// pendingWindowsMade; with an empty queue nothing is sent.
void SourceWindows::makePendingWindows() {
    while (!pending_.empty()) makeSomePendingWindows();
}

SourceWindow& SourceWindows::addWindow(const std::string& caption) {
    makePendingWindows();  // the windows stay in the order of their files
    SourceWindow& window = create(caption);
    window.markReportScreen();
    ++count_;
    counted_.append(&window);
    return window;
}

// currentSubWindow still names the window while a window outside the client area is active, when
// activeSubWindow would give null.
SourceWindow* SourceWindows::active() const { return qobject_cast<SourceWindow*>(area_.currentSubWindow()); }

QList<SourceWindow*> SourceWindows::windows() {
    makePendingWindows();
    QList<SourceWindow*> result;
    for (QMdiSubWindow* window : area_.subWindowList(QMdiArea::CreationOrder))
        if (auto* source = qobject_cast<SourceWindow*>(window)) result.append(source);
    return result;
}

SourceWindow* SourceWindows::firstWindowOf(const project::SourceIdentity& source) {
    if (source.place == project::kNoSource) return nullptr;
    for (QMdiSubWindow* window : area_.subWindowList(QMdiArea::CreationOrder)) {
        auto* shown = qobject_cast<SourceWindow*>(window);
        if (shown && shown->source() == source) return shown;
    }
    const auto found = std::find_if(pending_.begin(), pending_.end(),
                                    [&](const PendingWindow& pending) { return pending.source == source; });
    if (found == pending_.end()) return nullptr;
    for (auto made = found - pending_.begin(); made >= 0; --made) makeFirstPendingWindow();
    return counted_.back();
}

bool SourceWindows::allowClose(SourceWindow& window) {
    // With the one-window option a close request minimises the window instead, unless closeAll is
    // at work.
    if (!closing_ && options_.oneWindow) {
        window.showMinimized();
        return false;
    }
    if (&window == shared_) shared_ = nullptr;  // deleted later; the next open makes another
    // The shared window is not counted: closing it leaves the count alone.
    if (!closing_ && counted_.removeAll(&window) > 0 && --count_ == 0) emit lastCountedWindowClosed();
    return true;
}

void SourceWindows::closeAll() {
    pending_.clear();
    QList<QPointer<SourceWindow>> open;
    for (SourceWindow* window : windows()) open.append(window);
    closing_ = true;
    for (auto it = open.crbegin(); it != open.crend(); ++it)
        if (*it) (*it)->close();
    if (shared_) shared_->close();  // kept out of the client area, so not among the windows
    closing_ = false;
    counted_.clear();
    count_ = 0;
}

}  // namespace quillbox::shell
