/*
 * Adds two check items to a menu and turns each toggle into a changed, stored and applied option.
 */
#include "shell/CodeViewMenu.h"

#include <QAction>
#include <QMenu>

namespace quillbox::shell {

CodeViewMenu::CodeViewMenu(QMenu& menu, host::SettingsStore& store, Options& options, std::function<void()> apply)
    : QObject(&menu), store_(store), options_(options), apply_(std::move(apply)) {
    addItem(menu, "mnuSyntaxColours", "Syntax colours", options_.syntaxColours);
    addItem(menu, "mnuLineNumbers", "Line numbers", options_.lineNumbers);
}

void CodeViewMenu::addItem(QMenu& menu, const char* objectName, const char* text, bool& option) {
    QAction* item = menu.addAction(text);
    item->setObjectName(objectName);
    item->setCheckable(true);
    // Set before the connection is made, so that showing the initial state neither saves nor
    // applies anything.
    item->setChecked(option);
    // The option is captured by reference, so the Options object must outlive this one.
    connect(item, &QAction::toggled, this, [this, &option](bool on) {
        // Changed first, because both the save and apply_ come after and should find the new
        // value.
        option = on;
        SaveCodeView(store_, options_);
        apply_();
    });
}

}  // namespace quillbox::shell
