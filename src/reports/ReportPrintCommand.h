#pragma once

#include "reports/PageFrame.h"
#include "reports/ReportPrinter.h"

#include <QObject>

#include <string_view>

namespace quillbox::host {
class Dialogs;
class PrintDestination;
}  // namespace quillbox::host

namespace quillbox::project {
struct Project;
}

namespace quillbox::shell {
class ToolHost;
}

namespace quillbox::reports {

// "CodeCounsel file" and "CodeLinker file": print the text of the open report screens as
// they stand, edits included, each screen a document of its own.
class ReportPrintCommand : public QObject {
    Q_OBJECT
public:
    ReportPrintCommand(shell::ToolHost& host, const project::Project& project, host::Dialogs& dialogs,
                       host::PrintDestination& destination, PrintState& state, const ReportPrintKind& kind,
                       std::string_view printItem);

private:
    void run();

    shell::ToolHost& host_;
    const project::Project& project_;
    host::Dialogs& dialogs_;
    host::PrintDestination& destination_;
    PrintState& state_;
    const ReportPrintKind& kind_;
};

}  // namespace quillbox::reports
