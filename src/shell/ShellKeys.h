#pragma once

class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QWidget;

namespace quillbox::shell {

// Adds a window to the client area with the shell's keys, the same on every platform:
// its system menu's Close takes Ctrl+F4 alone (Ctrl+W is "&Close windows"), whatever keys
// the platform gives Close. Every child window the shell makes comes through here.
QMdiSubWindow& AddChildWindow(QMdiArea& area, QWidget& window);

// Gives a window of its own (a tool window without parent) the keys of the menu bar's
// items as they are now, so that they work while it is the active window.
void ShareMenuKeys(const QMenuBar& bar, QWidget& window);

}  // namespace quillbox::shell
