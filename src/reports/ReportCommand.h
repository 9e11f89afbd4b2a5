#pragma once

#include "shell/Services.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillbox::project {
struct Project;
}

namespace quillbox::shell {
class ToolHost;
}

namespace quillbox::reports {

class ProgressWindow;

// What CodeCounsel and CodeLinker share: the question first, a run in a progress window,
// the report saved in the report folder under the project's name, and the report screen
// afterwards.
class ReportCommand : public QObject {
    Q_OBJECT
protected:
    ReportCommand(shell::ToolHost& host, const project::Project& project, const shell::Services& services);

    // The item (by objectName) runs the command once the question is answered Yes.
    void runOnYes(std::string_view item, std::string_view question, std::string_view title,
                  std::function<void()> run);
    // Shows progress over the main window while makeReport returns the file's bytes,
    // saves them and hides progress again. The path saved to, or nothing when the file
    // could not be written (the user has been told why).
    std::optional<std::string> runAndSave(ProgressWindow& progress, std::string_view extension,
                                          const std::function<std::string()>& makeReport);
    // One more item for the report's screens in the project window, and its print entry enabled.
    void listReportScreen(std::string_view projectWindowItem, std::string_view extension, std::string_view printItem);

    shell::ToolHost& host_;
    const project::Project& project_;
    host::FileSystem& files_;
    host::Dialogs& dialogs_;
    const host::ProgramFolders& folders_;
};

}  // namespace quillbox::reports
