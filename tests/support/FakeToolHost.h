#pragma once

#include "host/Dialogs.h"
#include "host/qtkit/CodeEncoding.h"
#include "shell/CommandStates.h"
#include "shell/SettingValues.h"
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
class ClientArea;
class FileDrops;
class ProjectWindow;
class SourceBrowser;
class SourceWindows;
class ToolbarLists;
class ToolbarStrip;
}  // namespace quillbox::shell

namespace quillbox::host {
class Clipboard;
}

namespace quillbox::testing {

// The doorway without the main window: a plain parent window whose menu items are made
// on first asking, a client area, toolbar lists and project window of the shell's own
// kinds, the settings as plain members, and a note of what the tool asked for.
class FakeToolHost : public shell::ToolHost, public shell::SettingValues {
public:
    explicit FakeToolHost(host::Clipboard& clipboard);
    ~FakeToolHost();

    // ToolHost
    QWidget& parentWindow() override { return *window_; }
    QAction& action(std::string_view objectName) override;
    shell::ToolEvents& events() override { return events_; }
    shell::ClientArea& clientArea() override { return *area_; }
    shell::ProjectItems& projectItems() override;
    shell::ToolbarLists& lists() override { return *lists_; }
    shell::SettingValues& settingValues() override { return *this; }
    const shell::CommandStates& commandStates() const override { return states; }
    void applyCommandStates(const shell::CommandStates& changed) override { states = changed; }
    void showStatusNote(const std::string& note) override { statusNotes.push_back(note); }
    bool confirm(std::string_view question, std::string_view) override;
    std::string projectCaption() const override { return caption; }
    void open(const std::string& path) override;
    void addOpener(project::FileKind kind, std::function<void(const std::string& path)> opener) override;
    void setOpenDialog(const host::FileDialogRequest& request) override { openDialog = request; }
    void closeProject() override;

    // SettingValues
    const shell::Options& options() const override { return shellOptions; }
    void applyOptions(const shell::Options& options) override { shellOptions = options; }
    const shell::FontSettings& fontSettings() const override { return font; }
    void applyFontSettings(const shell::FontSettings& look) override { font = look; }
    const host::CodeEncoding& codeEncoding() const override { return encoding; }

    // The client area, whose windows a tool opens, and a source window added to it.
    QMdiArea& mdiArea() const { return *mdiArea_; }
    shell::SourceWindow& addSourceWindow(const std::string& caption);

    // What the tool was given and did.
    shell::Options shellOptions;
    shell::FontSettings font;
    host::CodeEncoding encoding;
    std::string caption = "QuillBox";
    bool answerYes = true;                 // the answer to every confirm()
    std::vector<std::string> questions;    // each confirm()'s question
    std::vector<std::string> opened;       // each path open() gave no opener to
    std::vector<std::string> statusNotes;
    host::FileDialogRequest openDialog;
    int projectsClosed = 0;
    shell::CommandStates states;

private:
    std::unique_ptr<QWidget> window_;
    shell::ToolEvents events_;
    QMdiArea* mdiArea_;
    shell::ToolbarStrip* toolbar_;
    shell::FileDrops* drops_;
    shell::SourceWindows* windows_;
    shell::ProjectWindow* projectWindow_;
    shell::SourceBrowser* browser_;
    shell::ToolbarLists* lists_;
    std::unique_ptr<shell::ClientArea> area_;
    std::map<project::FileKind, std::function<void(const std::string&)>> openers_;
};

}  // namespace quillbox::testing
