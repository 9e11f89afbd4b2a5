#pragma once

#include "shell/Settings.h"

class QDockWidget;
class QMainWindow;

namespace quillbox::shell {

class ProjectWindow;

// The dock "Project files" at the main window's left, where the project window goes in
// the tabbed view (tabs fill the client area, so a floating window would always cover
// one); it floats again beside the main window in the framed view.
class ProjectDock {
public:
    ProjectDock(QMainWindow& mainWindow, ProjectWindow& projectWindow);

    void setDocked(bool docked);
    bool isDocked() const { return docked_; }
    // The project window's place as a window of its own: where it is, or while docked
    // where it was before and goes back to.
    WindowPlace floatingPlace() const;

private:
    QMainWindow& mainWindow_;
    QDockWidget* dock_;
    ProjectWindow& projectWindow_;
    bool docked_ = false;
    WindowPlace floatingPlace_;
};

}  // namespace quillbox::shell
