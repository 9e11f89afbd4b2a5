/*
 * Offers the host's encodings as a submenu and reports a pick by name through a single callback.
 * The owner then calls showChosen to move the check mark, and showDetected fills or hides the
 * extra item above the list.
 */
#include "shell/EncodingMenu.h"

#include "host/qtkit/CodeEncoding.h"

#include <QActionGroup>
#include <QMenu>

namespace quillbox::shell {

EncodingMenu::EncodingMenu(QMenu& options, const std::string& chosen, std::function<void(const std::string&)> choose)
    : QObject(&options) {
    QMenu* menu = options.addMenu("&Encoding");
    menu->setObjectName("mnuEncoding");
    detected_ = menu->addAction(QString());
    detected_->setObjectName("mnuEncodingDetected");
    detected_->setVisible(false);
    // detectedName_ is read at the moment of the click, so showDetected can change the name
    // without connecting again.
    connect(detected_, &QAction::triggered, this, [this, choose] { choose(detectedName_); });
    group_ = new QActionGroup(menu);
    for (const std::string& encoding : host::AvailableCodeEncodings()) {
        QAction* item = menu->addAction(QString::fromStdString(encoding));
        item->setObjectName(QString::fromStdString("mnuEncoding_" + encoding));
        item->setCheckable(true);
        item->setChecked(encoding == chosen);
        group_->addAction(item);
        connect(item, &QAction::triggered, this, [choose, encoding] { choose(encoding); });
    }
}

void EncodingMenu::showChosen(const std::string& chosen) {
    // Items are matched by the object name set in the constructor, so both places must build it
    // the same way.
    for (QAction* item : group_->actions())
        item->setChecked(item->objectName().toStdString() == "mnuEncoding_" + chosen);
}

void EncodingMenu::showDetected(const std::optional<std::string>& detected) {
    detectedName_ = detected.value_or(std::string());
    detected_->setText("Detected: " + QString::fromStdString(detectedName_));
    detected_->setVisible(detected.has_value());
}

}  // namespace quillbox::shell
