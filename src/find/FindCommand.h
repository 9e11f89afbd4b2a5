#pragma once

#include "find/FindWindow.h"
#include "find/FoundPlaces.h"
#include "find/FoundTextWindow.h"
#include "shell/Services.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

namespace quillbox::project {
struct Project;
}

namespace quillbox::shell {
class ToolHost;
}

namespace quillbox::find {

// "&Find...": the find window, loaded (hidden) at start and again after "Cancel" has
// unloaded it, and the "Found text" window, loaded on the first hit shown. Both are tool
// windows owned by the main window.
class FindCommand : public QObject {
    Q_OBJECT
public:
    FindCommand(shell::ToolHost& host, const project::Project& project, const shell::Services& services);

    FindWindow* findWindow() const { return findWindow_; }

private:
    void openFindWindow();
    FindWindow& loadFindWindow();
    void showHit(project::RowNumber row, const QString& fileName);
    // F3 and Shift+F3: on to the next (previous) place the last project search found,
    // opening its file; with no place found, or in a report screen, the last search again
    // in the active source window, from the cursor.
    void findAgain(bool backward);
    void findAgainInPane(bool backward);
    void stepThroughFoundPlaces(bool backward);
    const std::vector<FoundPlace>& foundPlaces();
    PanePosition activePanePosition() const;
    void releaseOwnedWindows();

    shell::ToolHost& host_;
    const project::Project& project_;
    host::Clipboard& clipboard_;
    host::Dialogs& dialogs_;
    FindState state_;
    QPointer<FindWindow> findWindow_;
    QPointer<FoundTextWindow> foundTextWindow_;
    std::optional<std::vector<FoundPlace>> foundPlaces_;  // made on the first F3 after a search
};

}  // namespace quillbox::find
