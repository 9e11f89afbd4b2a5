#pragma once

#include "host/ProgramFolders.h"

namespace quillbox::host {

// The per-user data folder of the application, for the reports and the library file.
class QtProgramFolders final : public ProgramFolders {
public:
    std::string reportFolder() const override { return dataFolder(); }
    std::string libraryFolder() const override { return dataFolder(); }

private:
    static std::string dataFolder();
};

}  // namespace quillbox::host
