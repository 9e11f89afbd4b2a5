#pragma once

#include <QList>

#include <string>
#include <string_view>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace quillbox::shell {

class SourceWindow;
class SourceWindows;

// The main window's client area as a tool sees it: its child windows, the source
// windows among them, and the tool windows and report screens added to them.
class ClientArea {
public:
    ClientArea(QMdiArea& area, SourceWindows& windows) : area_(area), windows_(windows) {}

    // The active child window, and the same window when it is a source window (with a
    // text pane).
    QMdiSubWindow* activeChild() const;
    SourceWindow* activeSource() const;
    // The source windows in creation order, and the number of file windows and report
    // screens opened since the windows were last closed.
    QList<SourceWindow*> sourceWindows() const;
    int fileWindowCount() const;
    // A report screen: a source window captioned with the report's path, showing text, in
    // front, in the corner where its caption stays clear of the project window.
    void addReportScreen(const std::string& path, std::string_view text);
    // In the tabbed view a report screen's tab shows the report's file name, its path in
    // the tab's tool tip (the whole path is too long for a tab).
    void nameReportTabs();
    // A window of a tool's own among the child windows.
    QMdiSubWindow& add(QWidget& window);
    // Arranges the child windows as an open does: cascaded, unless they show as tabs.
    // The user's choice of tabs stays as it is.
    void arrange();

private:
    QMdiArea& area_;
    SourceWindows& windows_;
};

}  // namespace quillbox::shell
