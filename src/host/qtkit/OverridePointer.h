#pragma once

#include <QApplication>

namespace quillbox::host {

// The mouse pointer over every window of the program, for as long as the object lives:
// the hourglass while a command works, the arrow over a dialog it asks.
class OverridePointer {
public:
    explicit OverridePointer(Qt::CursorShape shape) { QApplication::setOverrideCursor(shape); }
    ~OverridePointer() { QApplication::restoreOverrideCursor(); }
    OverridePointer(const OverridePointer&) = delete;
    OverridePointer& operator=(const OverridePointer&) = delete;
};

}  // namespace quillbox::host
