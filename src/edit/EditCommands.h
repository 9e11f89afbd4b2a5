#pragma once

#include "shell/Services.h"

#include <QObject>

#include <initializer_list>

namespace quillbox::shell {
class ToolHost;
}

namespace quillbox::edit {

// The main window's Edit menu and the matching "TextMenu" items, on the text pane of
// the active source window. While the active child window has no text pane they do
// nothing.
class EditCommands : public QObject {
    Q_OBJECT
public:
    EditCommands(shell::ToolHost& host, const shell::Services& services);

private:
    // Each of the named items runs the edit on the active source window's pane, if there is one.
    template <typename Edit>
    void onItems(std::initializer_list<const char*> items, Edit edit);

    shell::ToolHost& host_;
};

}  // namespace quillbox::edit
