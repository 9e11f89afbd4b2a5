#pragma once

#include "host/qt/PrintDestination.h"
#include "reports/PageFrame.h"
#include "shell/Services.h"

namespace quillbox::project {
struct Project;
}

namespace quillbox::shell {
class ToolHost;
}

namespace quillbox::app {

// What the print commands share for as long as the program runs: where documents go,
// and the page number and section label of the page frame.
struct Printing {
    host::PrintDestination destination;
    reports::PrintState state;
};

// Builds every command of the program on the main window's doorway; they live as long
// as the main window. The one place that knows both the shell and the tools.
void BuildTools(shell::ToolHost& host, project::Project& project, const shell::Services& services,
                Printing& printing);

}  // namespace quillbox::app
