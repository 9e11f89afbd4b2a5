#pragma once

#include "host/local/LocalFileSystem.h"
#include "host/qt/QtProgramFolders.h"
#include "host/testing/MemoryClipboard.h"
#include "host/testing/MemorySettingsStore.h"
#include "host/testing/RecordingBrowser.h"
#include "host/testing/RecordingHelp.h"
#include "host/testing/ScriptedDialogs.h"
#include "shell/Services.h"

namespace quillbox::testing {

// The host services of a test: the real files, settings in memory, dialogs answered from
// a script, help and browser that note what they were asked, a clipboard in memory.
struct FakeServices {
    shell::Services services() { return {files, settings, dialogs, help, clipboard, folders, browser}; }

    host::LocalFileSystem files;
    host::testing::MemorySettingsStore settings;
    host::testing::ScriptedDialogs dialogs;
    host::testing::RecordingHelp help;
    host::testing::MemoryClipboard clipboard;
    host::testing::RecordingBrowser browser;
    host::QtProgramFolders folders;
};

}  // namespace quillbox::testing
