#pragma once

#include "project/Statistics.h"

#include <QDialog>

#include <vector>

class QGridLayout;

namespace quillbox::host {
class CodeEncoding;
}

namespace quillbox::shell {

// Form4, "QuillBox information": the project-information values, a snapshot taken
// when the command runs. Owned by the main window; "&OK" hides it.
class ProjectInformationWindow : public QDialog {
    Q_OBJECT
public:
    // The texts show in the encoding.
    ProjectInformationWindow(QWidget* mainWindow, const host::CodeEncoding& encoding);

    void showItems(const std::vector<project::InformationItem>& items);

private:
    const host::CodeEncoding& encoding_;
    QGridLayout* grid_;
};

}  // namespace quillbox::shell
