#pragma once

#include "shell/Services.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QAction;

namespace quillbox::project {
struct Project;
}

namespace quillbox::shell {
class MainWindow;
}

namespace quillbox::analysis {

class ProgressWindow;

// What CodeCounsel and CodeLinker share: a run in a progress window, the report saved
// in the report folder under the project's name, and the report screen afterwards.
class ReportCommand : public QObject {
    Q_OBJECT
protected:
    ReportCommand(shell::MainWindow& window, const project::Project& project, const shell::Services& services);

    // Shows progress over the main window while makeReport returns the file's bytes,
    // saves them and hides progress again. The path saved to, or nothing when the file
    // could not be written (the user has been told why).
    std::optional<std::string> runAndSave(ProgressWindow& progress, std::string_view extension,
                                          const std::function<std::string()>& makeReport);
    // A report screen: a new source window captioned with the report's path.
    void showReportScreen(const std::string& path, std::string_view text);
    // One more item for the report in the project window, and its print entry enabled.
    void listReportScreen(std::string_view projectWindowItem, QAction& printEntry);

    shell::MainWindow& window_;
    const project::Project& project_;
    host::FileSystem& files_;
    host::Dialogs& dialogs_;
};

// Where the reports are saved: the per-user data folder.
std::string ReportFolder();

}  // namespace quillbox::analysis
