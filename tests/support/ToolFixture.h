#pragma once

#include "project/Project.h"
#include "shell/Services.h"
#include "support/FakeServices.h"
#include "support/FakeToolHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

class QAction;

namespace quillbox::shell {
class SourceWindow;
}

namespace quillbox::testing {

// One tool on the fake doorway, without the main window: the services of a test (files
// in a temporary folder, settings in memory, dialogs answered from a script) and a
// project read as an open reads it. The tool is built by the test on host and project.
class ToolFixture : public ::testing::Test, protected FakeServices {
protected:
    ToolFixture();

    // Reads a project or source file into the project, as an open does (no windows).
    void load(const std::string& path);
    // A source window captioned caption, showing code, the active child window.
    shell::SourceWindow& showCode(const std::string& caption, std::string_view code);
    QAction& action(std::string_view objectName) { return host.action(objectName); }
    QWidget& mainWidget() { return host.parentWindow(); }

    TempFolder folder;
    project::Project project;
    shell::Services services = FakeServices::services();
    FakeToolHost host{clipboard};
};

}  // namespace quillbox::testing
