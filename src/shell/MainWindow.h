#pragma once

#include "host/Dialogs.h"
#include "host/qtkit/CodeEncoding.h"
#include "shell/CommandStates.h"
#include "project/OpenSequence.h"
#include "shell/MainMenus.h"
#include "shell/PlaceArithmetic.h"
#include "shell/Services.h"
#include "shell/SettingValues.h"
#include "shell/Settings.h"
#include "shell/ToolHost.h"
#include "shell/ToolbarStrip.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <string>
#include <string_view>

class QMdiArea;

namespace quillbox::project {
struct Project;
}

namespace quillbox::project {
struct ProjectGroup;
}

namespace quillbox::shell {

class AboutBox;
class ClientArea;
class EncodingMenu;
class EncodingNotice;
class ProjectDock;
class ProjectFileWindow;
class ProjectWindow;
class ProjectInformationWindow;
class SourceBrowser;
class SourceWindow;
class SourceWindows;
class ToolbarLists;

// Form1, the MDI main window: menus, toolbar strip with the two lists, and the client
// area with the source windows. It owns the windows' state; the project model is the
// application's. Tools reach it through ToolHost only.
class MainWindow : public QMainWindow, public ToolHost, private SettingValues {
    Q_OBJECT
public:
    MainWindow(project::Project& project, const Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    const MainMenus& menus() const { return menus_; }
    QMdiArea& mdiArea() const { return *mdiArea_; }
    ToolbarStrip& toolbar() const { return *toolbar_; }
    SourceWindows& sourceWindows() const { return *sourceWindows_; }
    ProjectWindow& projectWindow() const { return *projectWindow_; }
    const ShellSettings& settings() const { return settings_; }

    // ToolHost
    QWidget& parentWindow() override { return *this; }
    QAction& action(std::string_view objectName) override;
    ToolEvents& events() override { return *events_; }
    ClientArea& clientArea() override { return *clientArea_; }
    ProjectItems& projectItems() override;
    ToolbarLists& lists() override { return *lists_; }
    SettingValues& settingValues() override { return *this; }
    const CommandStates& commandStates() const override { return states_; }
    void applyCommandStates(const CommandStates& states) override { apply(states); }
    void showStatusNote(const std::string& note) override;
    bool confirm(std::string_view question, std::string_view title) override;
    std::string projectCaption() const override;
    void open(const std::string& path) override;
    void addOpener(project::FileKind kind, std::function<void(const std::string& path)> opener) override;
    void setOpenDialog(const host::FileDialogRequest& request) override { openDialog_ = request; }
    void closeProject() override;

    // The open command after its dialog: also what "quillbox PATH" and a dropped file do.
    void openChosenPath(const std::string& path);
    // Loads a project or source file into the windows (no recent-list cues).
    void loadFile(const std::string& path);
    // The file dialog of the next "&Open...".
    const host::FileDialogRequest& openDialog() const { return openDialog_; }

signals:
    // Cues that are not menu items (those a tool finds through action()); app/ connects
    // them to the tools. Each fires after its prompt, if any.
    void recentEntryChosen(int index);
    // The open command's cues for the recent-project list: put a path on top; store the list.
    void addToRecentList(const QString& path);
    void saveRecentList();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // SettingValues
    const Options& options() const override { return settings_.options; }
    void applyOptions(const Options& options) override { settings_.options = options; }
    const FontSettings& fontSettings() const override { return settings_.font; }
    void applyFontSettings(const FontSettings& font) override { settings_.font = font; }
    const host::CodeEncoding& codeEncoding() const override { return encoding_; }

    // "&Open...": asks for a file, then openChosenPath.
    void openCommand();
    void prepareOpenDialog();
    void openAs(project::FileKind kind, const std::string& path);
    // The Encoding menu's choice: in effect, stored, and the open code shown in it anew.
    void applyEncoding(const std::string& name);
    // Whether the loaded code reads as an East Asian code page, judged over all of it.
    void detectEncoding();
    // The detected code page, while another encoding is chosen, in the status bar, the
    // Encoding menu and the caption.
    void offerDetectedEncoding();
    std::optional<std::string> offeredEncoding() const;
    // The caption: the program and project, with the detected code page's note.
    void showTitle(const QString& title);
    void closeWindows();
    void closeAllSourceWindows();
    void resetMainWindow();
    // Shows the states on the menus and the toolbar: the one place that enables their commands.
    void apply(const CommandStates& states);
    // The toolbar's Copy, as the lists' owner asks.
    void showCopyButton(bool enabled);
    void clearNotesOnEveryCommand();
    void connectMenus();
    void connectToolbar();
    void startUp();
    void saveScreenPosition();
    void enableAfterOpen();
    void showLoad(const project::SourceLoad& load);
    void showGroup(const project::ProjectGroup& group);
    void showProjectWindow(const std::string& caption);
    void toolbarButtonPressed(ToolbarStrip::Button button);
    void toolbarButtonReleased(ToolbarStrip::Button button);
    void showToolbarMenu(const QPoint& globalPosition);
    // Centres a tool window over the main window and shows it without blocking.
    void showCentred(QWidget& window) const;
    void showProjectInformation();
    void showProjectFile();
    void showAbout();
    void showProject();
    // The main window comes to the front, its active source window's pane taking the keys.
    void giveKeysToActiveWindow();
    void printerSetup();
    void showTabbed(bool tabbed);
    void chooseTabbedWindows(bool tabbed);
    void prepareToArrange();
    void cascade();
    void tile(Tiling tiling);
    void exitProgram();
    bool showHelpTopic(QObject* menu);
    void releaseOwnedWindows();

    project::Project& project_;
    Services services_;
    ShellSettings settings_;
    host::CodeEncoding encoding_;
    MainMenus menus_;
    ToolbarStrip* toolbar_;
    QMdiArea* mdiArea_;
    SourceWindows* sourceWindows_;
    ProjectWindow* projectWindow_;
    std::unique_ptr<ProjectDock> projectDock_;
    SourceBrowser* browser_;
    ToolbarLists* lists_;
    std::unique_ptr<ClientArea> clientArea_;
    CommandStates states_;
    ToolEvents* events_;
    std::map<project::FileKind, std::function<void(const std::string&)>> openers_;
    QPointer<ProjectInformationWindow> informationWindow_;
    QPointer<ProjectFileWindow> projectFileWindow_;
    QPointer<AboutBox> aboutBox_;
    host::FileDialogRequest openDialog_;
    EncodingMenu* encodingMenu_ = nullptr;
    EncodingNotice* encodingNotice_ = nullptr;
    std::optional<std::string> detectedEncoding_;
    QString title_;  // the caption without the note; what projectCaption gives
};

}  // namespace quillbox::shell
