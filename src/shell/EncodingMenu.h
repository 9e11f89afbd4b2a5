#pragma once

#include "host/SettingsStore.h"

#include <QObject>

#include <functional>
#include <string>

class QMenu;

namespace quillbox::shell {

// The "&Encoding" menu (mnuEncoding) at the end of the Options menu: one checkable item
// per encoding the host offers (mnuEncoding_ and the encoding's name), the chosen one
// checked. Choosing one stores it under "Encoding" in "Options", makes it the encoding
// of everything shown from then on and shows the open code again.
class EncodingMenu : public QObject {
    Q_OBJECT
public:
    EncodingMenu(QMenu& options, host::SettingsStore& store, std::string& chosen, std::function<void()> showAgain);

private:
    void choose(const std::string& encoding);

    host::SettingsStore& store_;
    std::string& chosen_;
    std::function<void()> showAgain_;
};

}  // namespace quillbox::shell
