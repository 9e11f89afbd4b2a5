#pragma once

#include "host/ProgramFolders.h"

namespace quillbox::host {

// The per-user data folder of the application for the reports.
class QtProgramFolders final : public ProgramFolders {
public:
    std::string reportFolder() const override;
};

}  // namespace quillbox::host
