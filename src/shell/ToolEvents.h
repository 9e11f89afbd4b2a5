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
    // An open read files into the project, or the project or its windows were closed:
    // what a tool made from the project before is out of date.
    void projectChanged();
};

}  // namespace quillbox::shell
