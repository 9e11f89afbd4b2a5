#include "shell/EncodingMenu.h"

#include "host/qtkit/CodeEncoding.h"
#include "shell/Settings.h"

#include <QActionGroup>
#include <QMenu>

namespace quillbox::shell {

EncodingMenu::EncodingMenu(QMenu& options, host::SettingsStore& store, std::string& chosen,
                           std::function<void()> showAgain)
    : QObject(&options), store_(store), chosen_(chosen), showAgain_(std::move(showAgain)) {
    host::ChooseCodeEncoding(chosen_);
    chosen_ = host::ChosenCodeEncoding();
    QMenu* menu = options.addMenu("&Encoding");
    menu->setObjectName("mnuEncoding");
    auto* group = new QActionGroup(menu);
    for (const std::string& encoding : host::AvailableCodeEncodings()) {
        QAction* item = menu->addAction(QString::fromStdString(encoding));
        item->setObjectName(QString::fromStdString("mnuEncoding_" + encoding));
        item->setCheckable(true);
        item->setChecked(encoding == chosen_);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, encoding] { choose(encoding); });
    }
}

void EncodingMenu::choose(const std::string& encoding) {
    if (encoding == chosen_) return;
    host::ChooseCodeEncoding(encoding);
    chosen_ = host::ChosenCodeEncoding();
    SaveEncoding(store_, chosen_);
    showAgain_();
}

}  // namespace quillbox::shell
