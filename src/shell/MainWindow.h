#pragma once

#include "host/Dialogs.h"
#include "project/OpenSequence.h"
#include "shell/Geometry.h"
#include "shell/MainMenus.h"
#include "shell/SectionLists.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/ToolbarStrip.h"

#include <QMainWindow>
#include <QPointer>

#include <string>
#include <string_view>

class QComboBox;
class QMdiArea;

namespace quillbox::project {
struct Project;
}

namespace quillbox::reports {
class ProjectWindow;
}

namespace quillbox::shell {

class AboutBox;
class ProjectFileWindow;
class ProjectInformationWindow;
class SourceWindow;
class SourceWindows;

// Form1, the MDI main window: menus, toolbar strip with the two lists, and the client
// area with the source windows. It owns the windows' state; the project model is the
// application's. Commands of later tools are signals that those tools connect.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    enum class ButtonGroup { CrossReference, Edit, Analysis };

    MainWindow(project::Project& project, const Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    const MainMenus& menus() const { return menus_; }
    QMdiArea& mdiArea() const { return *mdiArea_; }
    ToolbarStrip& toolbar() const { return *toolbar_; }
    SourceWindows& sourceWindows() const { return *sourceWindows_; }
    reports::ProjectWindow& projectWindow() const { return *projectWindow_; }
    const ShellSettings& settings() const { return settings_; }
    Options& options() { return settings_.options; }
    FontSettings& fontSettings() { return settings_.font; }
    // The state of the open dialog that every file dialog of the program shares.
    host::FileDialogRequest& openDialog() { return openDialog_; }
    bool sourceMode() const { return sourceMode_; }
    void setSourceMode(bool on) { sourceMode_ = on; }

    // "&Open...": asks for a file, then openChosenPath.
    void openCommand();
    // The open command after its dialog: also what "quillbox PATH" does at start.
    void openChosenPath(const std::string& path);
    void openFile(const std::string& path);
    // Hands an ".FRX" file to the FRX tool.
    void openFrxTool(const QString& path);
    void prepareOpenDialog();
    void showFirstSection();
    void closeWindows();
    void closeAllSourceWindows();
    void resetMainWindow();
    void setButtonGroup(ButtonGroup group, bool enabled);

signals:
    // Hooks for the commands that later tools build. Each fires after its prompt, if any.
    void openLibraryRequested();
    void saveLibraryRequested();
    void codeSheetConfirmed();
    void codeCounselConfirmed();
    void codeLinkerConfirmed();
    void printCodeCounselFileRequested();
    void printCodeLinkerFileRequested();
    void undoRequested();
    void cutRequested();
    void copyRequested();
    void pasteRequested();
    void selectAllRequested();
    void findRequested();
    void toLibraryRequested();
    void fontRequested();
    void colorRequested();
    void applyToAllWindowsToggled(bool checked);
    // The configuration window: mode 10 for the general options, 1 for the print options.
    void configurationRequested(int mode);
    void recentEntryChosen(int index);
    // The open command's cues for the recent-project list: put a path on top; store the list.
    void addToRecentList(const QString& path);
    void saveRecentList();
    // An ".FRX" file was chosen for opening.
    void frxToolRequested(const QString& path);
    // The toolbar's Copy button while the FRX tool was used last.
    void frxCopyRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectMenus();
    void connectToolbar();
    void startUp();
    void applySettings();
    void saveScreenPosition();
    void enableAfterOpen();
    void showLoad(const project::SourceLoad& load);
    void showProjectWindow(const std::string& caption);
    void fillLists(const SectionLists& lists);
    void clearLists();
    void setListLabels();
    // The lists list source sections (not the FRX tool's pictures).
    bool inSourceMode() const;
    void chooseListEntry(QComboBox& list, int index);
    void sourceWindowActivated(SourceWindow* window);
    void projectFileSelected(const std::string& fileName);
    void reportScreensSelected(const QString& captionPart);
    bool confirm(std::string_view question, std::string_view title);
    void runCodeSheet();
    void runCodeCounsel();
    void runCodeLinker();
    void toolbarButtonPressed(ToolbarStrip::Button button);
    void toolbarButtonReleased(ToolbarStrip::Button button);
    void showToolbarMenu(const QPoint& globalPosition);
    // Centres a tool window over the main window and shows it without blocking.
    void showCentred(QWidget& window) const;
    void showProjectInformation();
    void showProjectFile();
    void showAbout();
    void showProject();
    void printerSetup();
    void cascade();
    void tile(Tiling tiling);
    void exitProgram();
    bool showHelpTopic(QObject* menu);
    void releaseOwnedWindows();

    project::Project& project_;
    Services services_;
    ShellSettings settings_;
    MainMenus menus_;
    ToolbarStrip* toolbar_;
    QMdiArea* mdiArea_;
    SourceWindows* sourceWindows_;
    reports::ProjectWindow* projectWindow_;
    QPointer<ProjectInformationWindow> informationWindow_;
    QPointer<ProjectFileWindow> projectFileWindow_;
    QPointer<AboutBox> aboutBox_;
    host::FileDialogRequest openDialog_;
    bool sourceMode_ = false;
};

}  // namespace quillbox::shell
