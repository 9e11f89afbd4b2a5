#pragma once

#include "host/Dialogs.h"
#include "project/PathKind.h"
#include "shell/Settings.h"

#include <QList>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMdiSubWindow;
class QObject;
class QWidget;

namespace quillbox::host {
class CodeEncoding;
}

namespace quillbox::shell {

class ListsOwner;
struct CommandStates;
class SourceBrowser;
class SourceWindow;
class ToolEvents;

// What a tool gets from the main window, and all it gets: tools are built against this
// doorway in app/ and never see the main window itself.
class ToolHost {
public:
    // The main window: the parent of tool windows and the window they centre over.
    virtual QWidget& parentWindow() = 0;
    // A menu item or toolbar-menu item by its objectName (MenuNames.h); a tool runs on its
    // triggered(). An unknown name is a programming error: it stops the program with a message.
    virtual QAction& action(std::string_view objectName) = 0;

    // The active child window of the client area, and the same window when it is a
    // source window (with a text pane).
    virtual QMdiSubWindow* activeChildWindow() const = 0;
    virtual SourceWindow* activeSourceWindow() const = 0;
    // The source windows in creation order, and the number of file windows and report
    // screens opened since the windows were last closed.
    virtual QList<SourceWindow*> sourceWindowList() const = 0;
    virtual int fileWindowCount() const = 0;
    // The events a tool may connect to.
    virtual ToolEvents& events() = 0;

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
    // The main window's caption, which names the loaded project ("QuillBox - APP.VBP").
    virtual std::string projectCaption() const = 0;
    // The options in effect ("Just one sourcecode window" ...), as read at start;
    // applyOptions puts others in effect (what to store, the caller stores).
    virtual const Options& options() const = 0;
    virtual void applyOptions(const Options& options) = 0;
    // The look of source text for the windows opened from now on, as chosen and stored.
    virtual const FontSettings& fontSettings() const = 0;
    virtual void applyFontSettings(const FontSettings& font) = 0;
    // The encoding code is shown, printed and searched in; the Encoding menu changes it.
    virtual const host::CodeEncoding& codeEncoding() const = 0;
    // A Yes/No question with the question icon; true for Yes.
    virtual bool confirm(std::string_view question, std::string_view title) = 0;

    // Opens a file by its kind, as "&Open..." does but with nothing put on the recent list:
    // an opener added for the kind, else the project or source file into the windows.
    virtual void open(const std::string& path) = 0;
    virtual void addOpener(project::FileKind kind, std::function<void(const std::string& path)> opener) = 0;
    // What the file dialog of the next "&Open..." asks.
    virtual void setOpenDialog(const host::FileDialogRequest& request) = 0;
    // Closes the source windows and the project and brings the main window to its empty
    // state; the lists go back to the source browser.
    virtual void closeProject() = 0;
    // A window of the tool's own among the source windows of the client area.
    virtual QMdiSubWindow& addChildWindow(QWidget& window) = 0;
    // Arranges the child windows as an open does: cascaded, unless they show as tabs.
    // The user's choice of tabs stays as it is.
    virtual void arrangeChildWindows() = 0;

    // The toolbar's lists: owner labels and fills them and handles choices and Copy,
    // until the project is closed or source code is opened.
    virtual void claimLists(ListsOwner& owner) = 0;
    virtual bool ownsLists(const ListsOwner& owner) const = 0;
    // The owner's enablesCopy() changed: the toolbar's Copy follows it while it has the lists.
    virtual void listsCopyChanged(const ListsOwner& owner) = 0;
    // Which commands can be used; a tool changes them with the CommandStates steps.
    virtual const CommandStates& commandStates() const = 0;
    virtual void applyCommandStates(const CommandStates& states) = 0;
    // The default owner of the lists: the sections of source code.
    virtual SourceBrowser& sourceBrowser() = 0;

protected:
    ~ToolHost() = default;
};

}  // namespace quillbox::shell
