#pragma once

#include <QObject>

namespace quillbox::host {
class SettingsStore;
}

namespace quillbox::shell {
class ToolHost;
}

namespace quillbox::printing {

// "Change QuillBox options" and "Change Print options": the configuration window in
// its general-options or print-options mode, modal, unloaded once it closes.
class OptionsCommands : public QObject {
    Q_OBJECT
public:
    OptionsCommands(shell::ToolHost& host, host::SettingsStore& settings);

private:
    void show(int mode);

    shell::ToolHost& host_;
    host::SettingsStore& settings_;
};

}  // namespace quillbox::printing
