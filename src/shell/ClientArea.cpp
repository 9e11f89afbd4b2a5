#include "shell/ClientArea.h"

#include "shell/ShellKeys.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "shell/WindowArrangement.h"

#include <QMdiArea>

namespace quillbox::shell {

QMdiSubWindow* ClientArea::activeChild() const { return area_.currentSubWindow(); }

SourceWindow* ClientArea::activeSource() const { return windows_.active(); }

QList<SourceWindow*> ClientArea::sourceWindows() const { return windows_.windows(); }

int ClientArea::fileWindowCount() const { return windows_.count(); }

void ClientArea::addReportScreen(const std::string& path, std::string_view text) {
    SourceWindow& screen = windows_.addWindow(path);
    screen.setCode(text);
    screen.move(0, 0);
    area_.setActiveSubWindow(&screen);
}

QMdiSubWindow& ClientArea::add(QWidget& window) { return AddChildWindow(area_, window); }

void ClientArea::arrange() {
    if (area_.viewMode() != QMdiArea::TabbedView) CascadeWindows(area_);
}

}  // namespace quillbox::shell
