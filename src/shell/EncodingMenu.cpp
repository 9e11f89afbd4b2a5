/*
 * Fills a submenu with the host's encodings and passes the name of a triggered one to a callback.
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
    // An action group is exclusive unless told otherwise, so checking one item unchecks the one
    // before.
    auto* group = new QActionGroup(menu);
    for (const std::string& encoding : host::AvailableCodeEncodings()) {
        QAction* item = menu->addAction(QString::fromStdString(encoding));
        item->setObjectName(QString::fromStdString("mnuEncoding_" + encoding));
        item->setCheckable(true);
        item->setChecked(encoding == chosen);
        group->addAction(item);
        // Both are captured by copy, as the parameter and the loop variable are gone by the time
        // of a click.
        connect(item, &QAction::triggered, this, [choose, encoding] { choose(encoding); });
    }
}

}  // namespace quillbox::shell
