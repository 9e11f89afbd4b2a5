#pragma once

#include <string>

namespace quillbox::host {

// The folders the program keeps its own files in, as the platform places them.
class ProgramFolders {
public:
    virtual ~ProgramFolders() = default;

    // Where the report tools save their files (".OPT", ".XRF"); it may not exist yet.
    virtual std::string reportFolder() const = 0;
    // Where the library file's dialogs look first; it may not exist yet.
    virtual std::string libraryFolder() const = 0;
};

}  // namespace quillbox::host
