#include "shell/ProjectDock.h"

#include "shell/ProjectWindow.h"
#include "shell/WindowPlaces.h"

#include <QDockWidget>
#include <QMainWindow>

namespace quillbox::shell {

ProjectDock::ProjectDock(QMainWindow& mainWindow, ProjectWindow& projectWindow)
    : mainWindow_(mainWindow), dock_(new QDockWidget("Project files", &mainWindow)), projectWindow_(projectWindow) {
    dock_->setObjectName("projectDock");
    dock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dock_->setWidget(new QWidget(dock_));  // holds the place while the project window floats
    mainWindow.addDockWidget(Qt::LeftDockWidgetArea, dock_);
    dock_->hide();
}

void ProjectDock::setDocked(bool docked) {
    if (docked == docked_) return;
    const bool shown = projectWindow_.isVisible();
    if (docked) {
        floatingPlace_ = PlaceOf(projectWindow_);
        const int width = projectWindow_.width();
        QWidget* placeholder = dock_->widget();
        dock_->setWidget(&projectWindow_);
        delete placeholder;
        // As wide as the window was: the window has no layout to tell its dock a width.
        mainWindow_.resizeDocks({dock_}, {width}, Qt::Horizontal);
    } else {
        dock_->setWidget(new QWidget(dock_));
        projectWindow_.setParent(nullptr, Qt::Tool);
        ApplyPlace(projectWindow_, floatingPlace_);
    }
    docked_ = docked;
    projectWindow_.setVisible(shown);
}

WindowPlace ProjectDock::floatingPlace() const { return docked_ ? floatingPlace_ : PlaceOf(projectWindow_); }

}  // namespace quillbox::shell
