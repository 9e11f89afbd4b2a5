#include "shell/ProjectInformationWindow.h"

#include "host/qtkit/ShownText.h"
#include "shell/VersionAndCloseRow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace quillbox::shell {

ProjectInformationWindow::ProjectInformationWindow(QWidget* mainWindow, const host::CodeEncoding& encoding)
    : QDialog(mainWindow), encoding_(encoding) {
    setObjectName("Form4");
    setWindowTitle("QuillBox information");
    auto* frame = new QGroupBox("Project information", this);
    frame->setObjectName("Frame1");
    grid_ = new QGridLayout(frame);
    grid_->setHorizontalSpacing(16);
    grid_->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(VersionAndCloseRow(*this, "TerugKnop", "&OK"));
}

// The rows are made again for every snapshot: a project without a version has no Version row.
void ProjectInformationWindow::showItems(const std::vector<project::InformationItem>& items) {
    while (QLayoutItem* row = grid_->takeAt(0)) {
        delete row->widget();
        delete row;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QString name = QString::fromStdString(items[i].labelName);
        const int row = static_cast<int>(i);
        auto* caption = new QLabel(QString::fromStdString(items[i].caption));
        caption->setObjectName(name + "Caption");
        auto* value = new QLabel(host::ShownName(encoding_, items[i].value));
        value->setObjectName(name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid_->addWidget(caption, row, 0);
        grid_->addWidget(value, row, 1);
    }
    adjustSize();
}

}  // namespace quillbox::shell
