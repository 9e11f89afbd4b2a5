#include "app/BuildTools.h"

#include "analysis/CounselCommand.h"
#include "shell/EditCommands.h"
#include "shell/FindCommand.h"
#include "shell/FontAndColorCommands.h"
#include "xref/CrossReferenceCommand.h"

namespace quillbox::app {

void BuildTools(shell::ToolHost& host, project::Project& project, const shell::Services& services) {
    new shell::EditCommands(host, services);
    new shell::FontAndColorCommands(host, services);
    new shell::FindCommand(host, project, services);
    new analysis::CounselCommand(host, project, services);
    new xref::CrossReferenceCommand(host, project, services);
}

}  // namespace quillbox::app
