#pragma once

#include "host/Dialogs.h"
#include "shell/Settings.h"

#include <QList>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QComboBox;
class QMdiSubWindow;
class QObject;
class QWidget;

namespace quillbox::shell {

class SourceBrowser;
class SourceWindow;

// What a tool gets from the main window, and all it gets: tools are built against this
// doorway in app/ and never see the main window itself.
class ToolHost {
public:
    // Who the toolbar's two lists belong to. In Sections mode they are "Proc:" (Combo1)
    // and "Object:" (Combo2) and choosing an entry shows its code; in Pictures mode they
    // are "Icon:" and "Graphx:" and the tool that set the mode handles them.
    enum class ListMode { Sections, Pictures };

    // The main window: the parent of tool windows and the window they centre over.
    virtual QWidget& parentWindow() = 0;
    // A menu item or toolbar-menu item by its objectName; a tool runs on its triggered().
    virtual QAction& action(std::string_view objectName) = 0;

    // The active child window of the client area, and the same window when it is a
    // source window (with a text pane).
    virtual QMdiSubWindow* activeChildWindow() const = 0;
    virtual SourceWindow* activeSourceWindow() const = 0;
    // The source windows in creation order, and the number of file windows and report
    // screens opened since the windows were last closed.
    virtual QList<SourceWindow*> sourceWindowList() const = 0;
    virtual int fileWindowCount() const = 0;
    // Calls react for each source window that becomes the active child, while receiver lives.
    virtual void onSourceWindowActivated(QObject& receiver, std::function<void(SourceWindow&)> react) = 0;

    // A report screen: a source window captioned with the report's path, showing text, in front.
    virtual void addReportScreen(const std::string& path, std::string_view text) = 0;
    // A note in the main window's status bar, until the next one.
    virtual void showStatusNote(const std::string& note) = 0;
    // One more item in the project window for a report's screens: choosing it brings
    // forward the windows whose caption contains reportCaptionPart (the report's extension).
    virtual void addProjectWindowItem(const std::string& name, std::string_view reportCaptionPart) = 0;
    // The project window's items, whether each is a report screen, and whether the user
    // has selected it.
    struct ProjectWindowItem {
        std::string text;  // as listed: a file's name and a tab, or a report screen's name
        bool reportScreen = false;
        bool selected = false;
    };
    virtual std::vector<ProjectWindowItem> projectWindowItems() const = 0;
    // Calls print when the project window's "Print Code" is pressed with an item selected,
    // while receiver lives.
    virtual void onPrintCode(QObject& receiver, std::function<void()> print) = 0;
    // The main window's caption, which names the loaded project ("QuillBox - APP.VBP").
    virtual std::string projectCaption() const = 0;
    // The general options in memory ("Just one sourcecode window" ...), as read at start.
    virtual Options& options() = 0;
    // The look of source text, as chosen and stored.
    virtual FontSettings& fontSettings() = 0;
    // Opens a source file as "&Open..." does, but puts nothing on the recent-project list.
    virtual void openSourceFile(const std::string& path) = 0;
    // A Yes/No question with the question icon; true for Yes.
    virtual bool confirm(std::string_view question, std::string_view title) = 0;

    // The toolbar's lists: Combo1 ("Proc:" / "Icon:") and Combo2 ("Object:" / "Graphx:").
    virtual QComboBox& procList() = 0;
    virtual QComboBox& objectList() = 0;
    virtual ListMode listMode() const = 0;
    // Sets the mode and the labels that go with it.
    virtual void setListMode(ListMode mode) = 0;

    // For the FRX tool. Calls open with the path of each ".FRX" file chosen for opening
    // (open dialog, recent list, command line), and copy when the toolbar's Copy button
    // is pressed while an ".FRX" file was opened last; while receiver lives.
    virtual void onFrxFileChosen(QObject& receiver, std::function<void(const std::string&)> open) = 0;
    virtual void onFrxCopyPressed(QObject& receiver, std::function<void()> copy) = 0;
    // Closes the source windows and the project and brings the main window to its empty state.
    virtual void closeProject() = 0;
    // A window of the tool's own among the source windows of the client area.
    virtual QMdiSubWindow& addChildWindow(QWidget& window) = 0;
    // Arranges the child windows as an open does: cascaded, unless they show as tabs.
    // The user's choice of tabs stays as it is.
    virtual void arrangeChildWindows() = 0;
    virtual void setCopyButtonEnabled(bool enabled) = 0;
    // The state of the file dialog that every open of the program shares.
    virtual host::FileDialogRequest& openDialog() = 0;
    // The toolbar lists' sections of source code.
    virtual SourceBrowser& sourceBrowser() = 0;

protected:
    ~ToolHost() = default;
};

}  // namespace quillbox::shell
