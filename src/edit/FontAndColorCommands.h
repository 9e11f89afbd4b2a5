#pragma once

#include "shell/Services.h"

#include <QList>
#include <QObject>

class QWidget;

namespace quillbox::shell {
class ToolHost;
}

namespace quillbox::edit {

// "&Font..." and "&Color...": the chosen look goes to the text pane of the active source
// window, or with "Apply to all &windows" checked to the text pane Text1 of every loaded
// window, and is stored for the windows opened later and for the next run.
class FontAndColorCommands : public QObject {
    Q_OBJECT
public:
    FontAndColorCommands(shell::ToolHost& host, const shell::Services& services);

private:
    void chooseFont();
    void chooseColor();
    // The panes a new look applies to.
    QList<QWidget*> panesToChange() const;

    shell::ToolHost& host_;
    host::SettingsStore& settings_;
    host::Dialogs& dialogs_;
};

}  // namespace quillbox::edit
