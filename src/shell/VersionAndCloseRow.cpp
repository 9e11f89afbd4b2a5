/*
 * Lays out a label, a stretch and a default button in one row for a dialog, and wires the button
 * to hide that dialog.
 */
#include "shell/VersionAndCloseRow.h"

#include "base/NameAndVersion.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace quillbox::shell {

QLayout* VersionAndCloseRow(QDialog& window, const char* buttonName, const QString& caption) {
    // Built without a parent, so the caller must add it to a layout; the two widgets belong to
    // window.
    auto* row = new QHBoxLayout;
    auto* version = new QLabel(QString::fromStdString(NameAndVersion()), &window);
    version->setObjectName("lblVersie");
    auto* button = new QPushButton(caption, &window);
    button->setObjectName(buttonName);
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, &window, &QDialog::hide);
    row->addWidget(version);
    row->addStretch();
    row->addWidget(button);
    return row;
}

}  // namespace quillbox::shell
