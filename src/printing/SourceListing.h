#pragma once

#include "printing/ListingPage.h"
#include "printing/PrintOptions.h"
#include "project/ProcedureTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::project {
struct Project;
}

namespace quillbox::printing {

// An item of the project window's file list (the file as the tables name it, a tab),
// whether the user has selected it, and the loaded file it stands for.
struct FileListEntry {
    std::string text;
    bool selected = false;
    project::SourcePlace source = project::kNoSource;
};

using TextBlockPrinter = void (*)(ListingPage& page, std::string_view text, double y, double x);

struct ListingJob {
    const project::Project& project;
    PrintOptions options;
    std::vector<FileListEntry> fileList;  // asked only with "print selected files only"
    // How text blocks are laid out; the tests replay listings with the character walk.
    TextBlockPrinter printTextBlock = nullptr;
};

// The whole listing, ended as a document: the title page, a module heading on a new page for
// every file, its declarations and procedures, "End of source", the project-information and
// index pages; "print abend" instead of the closing pages once the user cancels. The page
// number and section label of the state keep their last values. Returns the index entries
// (name, tab, file, tab, page) in index order. With "Two pages per sheet" the pages go two
// to a sheet of the surface, whose paper must then lie landscape (TwoUpSurface.h).
std::vector<std::string> PrintSourceListing(host::PrintSurface& surface, reports::PrintState& state,
                                            const ListingJob& job, ListingProgress& progress, host::EventPump& pump);

// The Title of a listing's document: the project's title, else the file name of the path that
// names the project (never its folders).
std::string ListingTitle(std::string_view projectTitle, std::string_view path);

// The paper a listing with these options is printed on: landscape for two pages per sheet,
// else nothing asked (the printer as it is set up).
std::optional<host::Orientation> ListingOrientation(const PrintOptions& options);

// Whether a row of the loaded file at source is printed under "print selected files
// only": its item is selected. Another file's item never decides, whatever the names.
bool IsSelectedFile(const std::vector<FileListEntry>& fileList, project::SourcePlace source);

}  // namespace quillbox::printing
