/*
 * Gives tools access to the main window's child windows, leaving the source windows to
 * SourceWindows and the rest to the QMdiArea. Adding a report screen also renames the tabs, which
 * works by matching tab positions to the creation order of the child windows.
 */
#include "shell/ClientArea.h"

#include "shell/ShellKeys.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "shell/WindowArrangement.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QTabBar>

namespace quillbox::shell {

// The current window, unlike Qt's active one, remains set while another application has the focus.
QMdiSubWindow* ClientArea::activeChild() const { return area_.currentSubWindow(); }

SourceWindow* ClientArea::activeSource() const { return windows_.active(); }

QList<SourceWindow*> ClientArea::sourceWindows() const { return windows_.windows(); }

int ClientArea::fileWindowCount() const { return windows_.count(); }

void ClientArea::addReportScreen(const std::string& path, std::string_view text) {
    SourceWindow& screen = windows_.addWindow(path);
    screen.setCode(text);
    screen.move(0, 0);
    area_.setActiveSubWindow(&screen);
    // Comes last, as the new window must already have its tab to be named.
    nameReportTabs();
}

void ClientArea::nameReportTabs() {
    auto* tabs = area_.findChild<QTabBar*>();
    if (area_.viewMode() != QMdiArea::TabbedView || !tabs) return;
    // The area keeps a tab per child window, in the order the windows were added.
    const QList<QMdiSubWindow*> children = area_.subWindowList(QMdiArea::CreationOrder);
    // The second bound guards against fewer tabs than windows.
    for (qsizetype i = 0; i < children.size() && i < tabs->count(); ++i) {
        const auto* screen = qobject_cast<const SourceWindow*>(children[i]);
        if (!screen || !screen->isReportScreen()) continue;
        // The window title keeps the whole path, so naming the tabs again gives the same result.
        const QString path = screen->windowTitle();
        tabs->setTabText(static_cast<int>(i), QFileInfo(path).fileName());
        tabs->setTabToolTip(static_cast<int>(i), path);
    }
}

QMdiSubWindow& ClientArea::add(QWidget& window) { return AddChildWindow(area_, window); }

void ClientArea::arrange() {
    if (area_.viewMode() != QMdiArea::TabbedView) CascadeWindows(area_);
}

}  // namespace quillbox::shell
