#pragma once

#include <QObject>

namespace quillbox::shell {

class SourceWindow;

// The events a tool may follow, as signals of one object (ToolHost::events()).
class ToolEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // A source window became the active child window.
    void sourceWindowActivated(SourceWindow* window);
    // The project window's "Print Code" was pressed with an item selected.
    void printCodeRequested();
};

}  // namespace quillbox::shell
