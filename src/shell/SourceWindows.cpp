#include "shell/SourceWindows.h"

#include "shell/SourceWindow.h"

#include <QMdiArea>

namespace quillbox::shell {

SourceWindows::SourceWindows(QMdiArea& area, const Options& options, const FontSettings& font)
    : QObject(&area), area_(area), options_(options), font_(font) {}

SourceWindow& SourceWindows::create(const std::string& caption) {
    auto* window = new SourceWindow([this](SourceWindow& w) { return allowClose(w); });
    window->setCaption(caption);
    window->setFontSettings(font_);
    connect(window, &SourceWindow::textMenuRequested, this, &SourceWindows::textMenuRequested);
    area_.addSubWindow(window);
    window->show();
    return *window;
}

SourceWindow& SourceWindows::shared() {
    if (!shared_) shared_ = &create("SourceWindow");
    return *shared_;
}

SourceWindow& SourceWindows::addFileWindow(const std::string& entry) {
    SourceWindow& window = create(std::to_string(count_ + 1) + ": " + entry);
    ++count_;
    fileWindows_.append(&window);
    return window;
}

SourceWindow& SourceWindows::addWindow(const std::string& caption) { return create(caption); }

SourceWindow* SourceWindows::active() const { return qobject_cast<SourceWindow*>(area_.currentSubWindow()); }

QList<SourceWindow*> SourceWindows::windows() const {
    QList<SourceWindow*> result;
    for (QMdiSubWindow* window : area_.subWindowList(QMdiArea::CreationOrder))
        if (auto* source = qobject_cast<SourceWindow*>(window)) result.append(source);
    return result;
}

bool SourceWindows::allowClose(SourceWindow& window) {
    if (closing_) return true;
    if (options_.oneWindow) {
        window.showMinimized();
        return false;
    }
    // Only file windows are counted, so closing the shared window leaves the count alone.
    if (fileWindows_.removeAll(&window) > 0 && --count_ == 0) emit lastFileWindowClosed();
    return true;
}

void SourceWindows::closeLastToFirst(const QList<QPointer<SourceWindow>>& open) {
    closing_ = true;
    for (auto it = open.crbegin(); it != open.crend(); ++it)
        if (*it) (*it)->close();
    closing_ = false;
    fileWindows_.clear();
    count_ = 0;
}

void SourceWindows::closeFileWindows() {
    closeLastToFirst(fileWindows_);
}

void SourceWindows::closeAll() {
    QList<QPointer<SourceWindow>> open;
    for (SourceWindow* window : windows()) open.append(window);
    closeLastToFirst(open);
}

}  // namespace quillbox::shell
