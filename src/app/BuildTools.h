#pragma once

#include "shell/Services.h"

namespace quillbox::project {
struct Project;
}

namespace quillbox::shell {
class ToolHost;
}

namespace quillbox::app {

// Builds every command of the program on the main window's doorway; they live as long
// as the main window. The one place that knows both the shell and the tools.
void BuildTools(shell::ToolHost& host, project::Project& project, const shell::Services& services);

}  // namespace quillbox::app
