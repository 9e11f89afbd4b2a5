#pragma once

#include "host/Dialogs.h"
#include "project/PathKind.h"

#include <functional>
#include <string>
#include <string_view>

class QAction;
class QWidget;

namespace quillbox::shell {

class ClientArea;
struct CommandStates;
class ProjectItems;
class SettingValues;
class ToolEvents;
class ToolbarLists;

// What a tool gets from the main window, and all it gets: tools are built against this
// doorway in app/ and never see the main window itself.
class ToolHost {
public:
    // The main window: the parent of tool windows and the window they centre over.
    virtual QWidget& parentWindow() = 0;
    // A menu item or toolbar-menu item by its objectName (MenuNames.h); a tool runs on its
    // triggered(). An unknown name is a programming error: it stops the program with a message.
    virtual QAction& action(std::string_view objectName) = 0;
    // The events a tool may connect to.
    virtual ToolEvents& events() = 0;

    // The client area's child windows; the project window's items; the toolbar's lists.
    virtual ClientArea& clientArea() = 0;
    virtual ProjectItems& projectItems() = 0;
    virtual ToolbarLists& lists() = 0;
    // The settings the shell owns, read as values and changed through their apply calls.
    virtual SettingValues& settingValues() = 0;
    // Which commands can be used; a tool changes them with the CommandStates steps.
    virtual const CommandStates& commandStates() const = 0;
    virtual void applyCommandStates(const CommandStates& states) = 0;

    // A note in the main window's status bar, for a few seconds or until the next command.
    virtual void showStatusNote(const std::string& note) = 0;
    // A Yes/No question with the question icon; true for Yes.
    virtual bool confirm(std::string_view question, std::string_view title) = 0;
    // The main window's caption, which names the loaded project ("QuillBox - APP.VBP").
    virtual std::string projectCaption() const = 0;

    // Opens a file by its kind, as "&Open..." does but with nothing put on the recent list:
    // an opener added for the kind, else the project or source file into the windows.
    virtual void open(const std::string& path) = 0;
    virtual void addOpener(project::FileKind kind, std::function<void(const std::string& path)> opener) = 0;
    // What the file dialog of the next "&Open..." asks.
    virtual void setOpenDialog(const host::FileDialogRequest& request) = 0;
    // Closes the source windows and the project and brings the main window to its empty
    // state; the lists go back to the source browser.
    virtual void closeProject() = 0;

protected:
    ~ToolHost() = default;
};

}  // namespace quillbox::shell
