/*
 * Opens the configuration window from two menu actions, each passing its own mode to show.
 */
#include "printing/OptionsCommands.h"

#include "printing/OptionsWindow.h"
#include "shell/MenuNames.h"
#include "shell/SettingValues.h"
#include "shell/ToolHost.h"

#include <QAction>

namespace quillbox::printing {

OptionsCommands::OptionsCommands(shell::ToolHost& host, host::SettingsStore& settings)
    : QObject(&host.parentWindow()), host_(host), settings_(settings) {
    connect(&host.action(shell::menu::kChangeOptions), &QAction::triggered, this,
            [this] { show(OptionsWindow::kGeneralOptionsMode); });
    connect(&host.action(shell::menu::kChangePrintOptions), &QAction::triggered, this,
            [this] { show(OptionsWindow::kPrintOptionsMode); });
}

void OptionsCommands::show(int mode) {
    // The window lives on the stack: showOptionsWindow returns only after it has closed, so the
    // references and the captured this outlast it. Changes reach the program through the lambda,
    // not by writing to options().
    OptionsWindow window(
        host_.settingValues().options(), [this](const shell::Options& options) { host_.settingValues().applyOptions(options); },
        host_.settingValues().codeEncoding(), settings_, &host_.parentWindow());
    window.showOptionsWindow(mode);
}

}  // namespace quillbox::printing
