#pragma once

#include "reports/ReportCommand.h"

namespace quillbox::xref {

// "CodeL&inker" once its question is answered Yes: one build in the cross-reference
// window, saved as an ".XRF" file and shown in a report screen when it is small enough.
class CrossReferenceCommand : public reports::ReportCommand {
    Q_OBJECT
public:
    CrossReferenceCommand(shell::ToolHost& host, const project::Project& project, const shell::Services& services);

private:
    void run();
};

}  // namespace quillbox::xref
