#pragma once

#include "library/LibraryList.h"
#include "project/ProcedureTable.h"
#include "shell/Services.h"

#include <QObject>

#include <optional>
#include <string>

namespace quillbox::project {
struct Project;
}

namespace quillbox::shell {
class ToolHost;
}

namespace quillbox::library {

// "Open &Libraryfile", "Sav&e libraryfile" and the text menu's "To &Library" over the
// library list of this run. "Sav&e libraryfile" (and its Ctrl+S) shows from the first
// open or add on.
class LibraryCommands : public QObject {
    Q_OBJECT
public:
    LibraryCommands(shell::ToolHost& host, const project::Project& project, const shell::Services& services);

    const LibraryList& list() const { return list_; }

private:
    void openLibrary();
    void saveLibrary();
    void addToLibrary();
    // The proposed library file for a dialog, in the folder last used when it exists.
    host::FileDialogRequest request(std::string title) const;
    // The chosen path, unless the dialog was cancelled or the path is blank or holds "*";
    // the next dialog starts in its folder.
    std::optional<std::string> acceptedPath(const std::optional<std::string>& chosen);
    // The "Proc:" entry to add: the selected one, else the one the rule picks and shows.
    std::optional<project::RowNumber> chosenSection();
    void showSaveCommand();

    shell::ToolHost& host_;
    const project::Project& project_;
    host::FileSystem& files_;
    host::Dialogs& dialogs_;
    const std::string libraryFolder_;  // the account's data folder, made when a library is saved there
    std::string folder_;               // where the dialogs start: the library folder, then the last one chosen
    LibraryList list_;
};

}  // namespace quillbox::library
