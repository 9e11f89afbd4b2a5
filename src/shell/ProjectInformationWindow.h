#pragma once

#include "project/Statistics.h"

#include <QDialog>

#include <vector>

class QGridLayout;

namespace quillbox::shell {

// Form4, "Quillbox information": the project-information values, a snapshot taken
// when the command runs. Owned by the main window; "&OK" hides it.
class ProjectInformationWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProjectInformationWindow(QWidget* mainWindow);

    void showItems(const std::vector<project::InformationItem>& items);

private:
    QGridLayout* grid_;
};

}  // namespace quillbox::shell
