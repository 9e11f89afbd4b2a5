#pragma once

#include "shell/Services.h"

#include <QObject>

#include <initializer_list>

namespace quillbox::shell {

class ToolHost;

// The main window's Edit menu and the matching "TextMenu" items, on the text pane of
// the active source window. While the active child window has no text pane they do
// nothing.
class EditCommands : public QObject {
    Q_OBJECT
public:
    EditCommands(ToolHost& host, const Services& services);

private:
    // Each of the named items runs the edit on the active source window's pane, if there is one.
    template <typename Edit>
    void onItems(std::initializer_list<const char*> items, Edit edit);

    ToolHost& host_;
};

}  // namespace quillbox::shell
