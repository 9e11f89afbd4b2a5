#pragma once

#include <QString>

class QDialog;
class QLayout;

namespace quillbox::shell {

// The bottom row of the program's small windows: the version label lblVersie with the
// name-and-version text, and a button (named buttonName) that hides the window.
QLayout* VersionAndCloseRow(QDialog& window, const char* buttonName, const QString& caption);

}  // namespace quillbox::shell
