/*
 * Builds the whole box in the constructor: the icon on the left across two rows, the title and
 * maker texts beside it, and the version and button row below, across both columns.
 */
#include "shell/AboutBox.h"

#include "shell/ShellResources.h"
#include "shell/VersionAndCloseRow.h"

#include <QGridLayout>
#include <QLabel>

namespace quillbox::shell {

AboutBox::AboutBox(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("AboutBox");
    setWindowTitle("About QuillBox");
    // The labels have the box as parent, so Qt deletes them with it.
    auto* icon = new QLabel(this);
    icon->setObjectName("Image1");
    const QPixmap picture = ProgramIcon();
    icon->setPixmap(picture.scaled(picture.size() * 2));  // pixel art: doubled, not smoothed
    auto* title = new QLabel("<b>QuillBox</b><br>Browse, count and print the code of Visual Basic projects.", this);
    auto* maker = new QLabel("Written by the QuillBox developers.", this);
    maker->setObjectName("lblMaker");
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(title, 0, 1);
    layout->addWidget(maker, 1, 1);
    layout->addLayout(VersionAndCloseRow(*this, "Command1", "OK"), 2, 0, 1, 2);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setHorizontalSpacing(18);
    layout->setVerticalSpacing(10);
    // Ties the box to the size its content asks for, so the user cannot resize it and longer texts
    // widen it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace quillbox::shell
