#pragma once

#include "reports/PageFrame.h"

#include "host/PrintSurface.h"

#include <QObject>

#include <memory>
#include <optional>

namespace quillbox::host {
class Dialogs;
class PrintDocument;
class PrintDestination;
class SettingsStore;
}  // namespace quillbox::host

namespace quillbox::project {
struct Project;
}

namespace quillbox::shell {
class ToolHost;
}

namespace quillbox::printing {

// "Code&Sheet" (and the toolbar menu's "Code&Listing") once "Print source code?" is
// answered Yes: one listing run with the stored print options in the "CodeListing" window,
// printed where the program's documents go. The project window's "Print Code" prints the
// selected files the same way, whatever the stored "print selected files only".
class ListingCommand : public QObject {
    Q_OBJECT
public:
    ListingCommand(shell::ToolHost& host, const project::Project& project, host::SettingsStore& settings,
                   host::Dialogs& dialogs, host::PrintDestination& destination, reports::PrintState& state);

private:
    std::unique_ptr<host::PrintDocument> beginDocument(std::optional<host::Orientation> orientation);
    void print(bool selectedFilesOnly);

    shell::ToolHost& host_;
    const project::Project& project_;
    host::SettingsStore& settings_;
    host::Dialogs& dialogs_;
    host::PrintDestination& destination_;
    reports::PrintState& state_;
};

}  // namespace quillbox::printing
