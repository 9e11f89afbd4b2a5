#pragma once

#include "host/Browser.h"
#include "host/Clipboard.h"
#include "host/Dialogs.h"
#include "host/FileSystem.h"
#include "host/Help.h"
#include "host/ProgramFolders.h"
#include "host/SettingsStore.h"

namespace quillbox::shell {

// The host services the windows use; the application (or a test) owns them.
struct Services {
    host::FileSystem& files;
    host::SettingsStore& settings;
    host::Dialogs& dialogs;
    host::Help& help;
    host::Clipboard& clipboard;
    host::ProgramFolders& folders;
    host::Browser& browser;
};

}  // namespace quillbox::shell
