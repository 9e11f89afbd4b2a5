#include "shell/FileDrops.h"

#include "project/PathKind.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace quillbox::shell {

std::optional<std::string> OpenableDroppedFile(const QMimeData& data) {
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile()) continue;
        const std::string path = url.toLocalFile().toStdString();
        if (project::IsOpenableFile(path)) return path;
    }
    return std::nullopt;
}

FileDrops::FileDrops(std::function<void(const std::string&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open)) {}

void FileDrops::watch(QWidget& widget) {
    widget.setAcceptDrops(true);
    widget.installEventFilter(this);
}

bool FileDrops::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const std::optional<std::string> path = OpenableDroppedFile(*drop->mimeData());
    if (!path && drop->mimeData()->hasUrls()) {
        drop->ignore();  // files of other kinds: neither opened nor their names typed into a pane
        return true;
    }
    if (!path) return false;  // text dragged into a pane goes in as before
    drop->acceptProposedAction();
    // The open may ask a question: not while the drag source waits for the drop to end.
    if (type == QEvent::Drop) QTimer::singleShot(0, this, [this, path = *path] { open_(path); });
    return true;
}

}  // namespace quillbox::shell
