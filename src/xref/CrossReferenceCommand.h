#pragma once

#include "analysis/ReportCommand.h"

namespace quillbox::xref {

// "CodeL&inker" once its question is answered Yes: one build in the cross-reference
// window, saved as an ".XRF" file and shown in a report screen when it is small enough.
class CrossReferenceCommand : public analysis::ReportCommand {
    Q_OBJECT
public:
    CrossReferenceCommand(shell::MainWindow& window, const project::Project& project,
                          const shell::Services& services);

private:
    void run();
};

}  // namespace quillbox::xref
