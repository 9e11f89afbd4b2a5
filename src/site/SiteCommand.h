#pragma once

#include "shell/Services.h"
#include "site/SiteInputs.h"

#include <QObject>

namespace quillbox::project {
struct Project;
}

namespace quillbox::shell {
class ToolHost;
}

namespace quillbox::site {

// File > "Export as &HTML...": a folder chosen, the site written into it in the progress
// window with what gather finds, then its start page opened in the user's browser. A
// folder that is refused or a page that cannot be written is named in a message, and no
// page is opened.
class SiteCommand : public QObject {
    Q_OBJECT
public:
    SiteCommand(shell::ToolHost& host, const project::Project& project, const shell::Services& services,
                SiteGatherer gather);

private:
    void run();

    shell::ToolHost& host_;
    const project::Project& project_;
    host::FileSystem& files_;
    host::Dialogs& dialogs_;
    host::Browser& browser_;
    SiteGatherer gather_;
};

}  // namespace quillbox::site
