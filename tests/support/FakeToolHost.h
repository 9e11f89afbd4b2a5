#pragma once

#include "host/qtkit/CodeEncoding.h"
#include "shell/CommandStates.h"
#include "shell/Settings.h"
#include "shell/ToolEvents.h"
#include "shell/ToolHost.h"

#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QMdiArea;

namespace quillbox::shell {
class FileDrops;
class ProjectWindow;
class SourceBrowser;
class SourceWindows;
class ToolbarStrip;
}  // namespace quillbox::shell

namespace quillbox::host {
class Clipboard;
}

namespace quillbox::testing {

// The doorway without the main window: a plain parent window whose menu items are made
// on first asking, a client area of its own, and a note of what the tool asked for.
class FakeToolHost : public shell::ToolHost {
public:
    explicit FakeToolHost(host::Clipboard& clipboard);
    ~FakeToolHost();

    QWidget& parentWindow() override { return *window_; }
    QAction& action(std::string_view objectName) override;
    QMdiSubWindow* activeChildWindow() const override;
    shell::SourceWindow* activeSourceWindow() const override;
    QList<shell::SourceWindow*> sourceWindowList() const override;
    int fileWindowCount() const override;
    shell::ToolEvents& events() override { return events_; }
    void addReportScreen(const std::string& path, std::string_view text) override;
    void showStatusNote(const std::string& note) override { statusNotes.push_back(note); }
    void addProjectWindowItem(const std::string& name, std::string_view) override { projectItems.push_back({name}); }
    std::vector<ProjectWindowItem> projectWindowItems() const override { return projectItems; }
    std::string projectCaption() const override { return caption; }
    const shell::Options& options() const override { return shellOptions; }
    void applyOptions(const shell::Options& options) override { shellOptions = options; }
    const shell::FontSettings& fontSettings() const override { return font; }
    void applyFontSettings(const shell::FontSettings& look) override { font = look; }
    const host::CodeEncoding& codeEncoding() const override { return encoding; }
    bool confirm(std::string_view question, std::string_view) override;
    void open(const std::string& path) override;
    void addOpener(project::FileKind kind, std::function<void(const std::string& path)> opener) override;
    void setOpenDialog(const host::FileDialogRequest& request) override { openDialog = request; }
    void closeProject() override { ++projectsClosed; }
    QMdiSubWindow& addChildWindow(QWidget& window) override;
    void arrangeChildWindows() override { ++arrangements; }
    void claimLists(shell::ListsOwner& owner) override { listsOwner_ = &owner; }
    bool ownsLists(const shell::ListsOwner& owner) const override { return listsOwner_ == &owner; }
    void listsCopyChanged(const shell::ListsOwner&) override {}
    shell::SourceBrowser& sourceBrowser() override;
    const shell::CommandStates& commandStates() const override { return states; }
    void applyCommandStates(const shell::CommandStates& changed) override { states = changed; }

    // What the tool was given and did.
    shell::Options shellOptions;
    shell::FontSettings font;
    host::CodeEncoding encoding;
    std::string caption = "QuillBox";
    bool answerYes = true;                 // the answer to every confirm()
    std::vector<std::string> questions;    // each confirm()'s question
    std::vector<std::string> opened;       // each path open() gave no opener to
    std::vector<std::string> statusNotes;
    std::vector<ProjectWindowItem> projectItems;
    host::FileDialogRequest openDialog;
    int projectsClosed = 0;
    int arrangements = 0;
    shell::CommandStates states;

private:
    std::unique_ptr<QWidget> window_;
    shell::ToolEvents events_;
    QMdiArea* area_;
    shell::ToolbarStrip* toolbar_;
    shell::FileDrops* drops_;
    shell::SourceWindows* windows_;
    shell::ProjectWindow* projectWindow_;
    shell::SourceBrowser* browser_;
    shell::ListsOwner* listsOwner_;
    std::map<project::FileKind, std::function<void(const std::string&)>> openers_;
};

}  // namespace quillbox::testing
