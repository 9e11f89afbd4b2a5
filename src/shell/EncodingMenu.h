#pragma once

#include <QObject>

#include <functional>
#include <string>

class QMenu;

namespace quillbox::shell {

// The "&Encoding" menu (mnuEncoding) at the end of the Options menu: one checkable item
// per encoding the host offers (mnuEncoding_ and the encoding's name), the chosen one
// checked. Choosing another hands its name to choose, which puts it in effect.
class EncodingMenu : public QObject {
    Q_OBJECT
public:
    EncodingMenu(QMenu& options, const std::string& chosen, std::function<void(const std::string&)> choose);
};

}  // namespace quillbox::shell
