#pragma once

#include "project/Project.h"
#include "shell/Services.h"

#include <QObject>

namespace quillbox::shell {
class ToolHost;
}

namespace quillbox::check {

// Project > "Check project": checks the open project as quillbox-cli check does and shows
// the findings in a report screen.
class CheckProjectCommand : public QObject {
    Q_OBJECT
public:
    CheckProjectCommand(shell::ToolHost& host, const project::Project& project, const shell::Services& services);

private:
    void run();

    shell::ToolHost& host_;
    const project::Project& project_;
    const host::FileSystem& files_;
};

}  // namespace quillbox::check
