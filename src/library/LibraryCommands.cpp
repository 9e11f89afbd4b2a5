/*
 * Connects three menu actions to one list of procedures kept in memory. Adding copies the
 * browser's chosen section into the list, and saving writes the whole list to a file. Opening only
 * hands the path to the host and leaves the list as it was. Both dialogs share one remembered
 * folder, which moves with each accepted path.
 */
#include "library/LibraryCommands.h"

#include "base/NameAndVersion.h"
#include "base/Text.h"
#include "host/local/UserAccount.h"
#include "library/LibraryFile.h"
#include "project/Project.h"
#include "shell/CommandStates.h"
#include "shell/MenuNames.h"
#include "shell/CodeBrowsing.h"
#include "shell/ToolHost.h"
#include "shell/ToolbarLists.h"

#include <QAction>
#include <QWidget>

#include <filesystem>

namespace quillbox::library {

namespace {

constexpr const char* kFilter = "Library files (*.LIB)|*.LIB|";
constexpr const char* kNoSection = "No text selected";
constexpr const char* kNoSectionInPictures = "The lists show the pictures of an FRX file: there is no procedure to add";
constexpr const char* kOverwriteQuestion = "Procedure already in lib. Overwrite?";
constexpr const char* kOverwriteTitle = "Make-Lib)";

}  // namespace

// The parent window owns this object and deletes it; the host, project and services are held by
// reference and must outlive it. libraryFolder_ is declared before folder_, so it is already set
// when folder_ copies it.
LibraryCommands::LibraryCommands(shell::ToolHost& host, const project::Project& project,
                                 const shell::Services& services)
    : QObject(&host.parentWindow()),
      host_(host),
      project_(project),
      files_(services.files),
      dialogs_(services.dialogs),
      libraryFolder_(services.folders.libraryFolder()),
      folder_(libraryFolder_) {
    connect(&host.action(shell::menu::kOpenLibrary), &QAction::triggered, this, &LibraryCommands::openLibrary);
    connect(&host.action(shell::menu::kSaveLibrary), &QAction::triggered, this, &LibraryCommands::saveLibrary);
    connect(&host.action(shell::menu::kToLibrary), &QAction::triggered, this, &LibraryCommands::addToLibrary);
}

host::FileDialogRequest LibraryCommands::request(std::string title) const {
    std::string proposed(kLibraryFileName);
    if (!folder_.empty()) proposed = (std::filesystem::path(folder_) / proposed).string();
    return {std::move(title), std::move(proposed), "*.LIB", kFilter, {}};
}

std::optional<std::string> LibraryCommands::acceptedPath(const std::optional<std::string>& chosen) {
    // Trimming serves the test only: the path goes back as chosen. A refused path leaves folder_
    // alone.
    if (!chosen || text::TrimBlanks(*chosen).empty() || text::Contains(*chosen, "*")) return std::nullopt;
    folder_ = std::filesystem::path(*chosen).parent_path().string();
    return chosen;
}

void LibraryCommands::openLibrary() {
    const std::optional<std::string> path = acceptedPath(dialogs_.openFile(request("Open Library file")));
    if (!path) return;
    host_.open(*path);
    showSaveCommand();
}

void LibraryCommands::saveLibrary() {
    const std::optional<std::string> path = acceptedPath(dialogs_.saveFile(request("Save Library file")));
    if (!path) return;
    std::optional<Failure> failure;
    // acceptedPath has just set folder_ to this path's folder, so only the account's own folder is
    // created, not one picked elsewhere.
    if (!libraryFolder_.empty() && folder_ == libraryFolder_) failure = files_.createFolder(libraryFolder_);
    // A folder that could not be made skips the save, and its reason is reported against the
    // library file's path.
    if (failure) failure = host::CouldNotWrite(*path, failure->message);
    else failure = SaveLibraryFile(files_, *path, list_, host::AccountUserName());
    if (failure) dialogs_.ask({failure->message, kProgramTitle});
}

std::optional<project::RowNumber> LibraryCommands::chosenSection() {
    shell::CodeBrowsing& browser = host_.lists().browsing();
    if (const std::optional<project::RowNumber> chosen = browser.chosenSection()) return chosen;
    const int count = browser.sectionCount();
    if (count == 0) return std::nullopt;
    // With nothing chosen, five sections give index 1 and a single one index 0. The browser is
    // then asked again, so the row returned is the one it shows.
    browser.chooseSection(count > 1 ? 1 : 0);
    return browser.chosenSection();
}

void LibraryCommands::addToLibrary() {
    if (!host_.lists().ownedByBrowser()) {
        dialogs_.ask({kNoSectionInPictures, kProgramTitle});
        return;
    }
    const std::optional<project::RowNumber> row = chosenSection();
    if (!row) {
        dialogs_.ask({kNoSection, kProgramTitle});
        return;
    }
    const project::ProcedureRow& section = project_.procedures.row(*row);
    LibraryEntry entry = MakeEntry(section.name, section.code);
    // The search takes the entry's trimmed name, not the row's. With A and B listed, adding "b"
    // asks first, then overwrites the second entry, name included; any answer but Yes changes
    // nothing.
    if (const std::optional<std::size_t> same = list_.find(entry.name)) {
        const host::Answer answer = dialogs_.ask(
            {kOverwriteQuestion, kOverwriteTitle, host::MessageButtons::YesNo, host::MessageIcon::Stop});
        if (answer != host::Answer::Yes) return;
        list_.replace(*same, std::move(entry));
    } else {
        list_.append(std::move(entry));
    }
    showSaveCommand();
}

void LibraryCommands::showSaveCommand() {
    // The current states are read and applied again with one flag changed, so the other commands
    // keep theirs.
    shell::CommandStates states = host_.commandStates();
    states.saveLibraryShown = true;
    host_.applyCommandStates(states);
}

}  // namespace quillbox::library
