#pragma once

#include "host/SettingsStore.h"
#include "shell/Settings.h"

#include <QObject>

#include <functional>

class QMenu;

namespace quillbox::shell {

// The Options menu's "Syntax colours" (mnuSyntaxColours) and "Line numbers" (mnuLineNumbers)
// check items: each choice is stored at once and applied to every source window.
class CodeViewMenu : public QObject {
    Q_OBJECT
public:
    CodeViewMenu(QMenu& menu, host::SettingsStore& store, Options& options, std::function<void()> apply);

private:
    void addItem(QMenu& menu, const char* objectName, const char* text, bool& option);

    host::SettingsStore& store_;
    Options& options_;
    std::function<void()> apply_;
};

}  // namespace quillbox::shell
