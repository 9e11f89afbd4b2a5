#pragma once

#include "host/EventPump.h"

#include <string>
#include <string_view>

namespace quillbox::project {
struct Project;
}

namespace quillbox::xref {

// What a CodeLinker build shows while it works (the labels of linker::kWindowName),
// and where it lets the host process its events: in the search of every row and again
// in the writing of the report, each keyed procedure-table row is shown, then yield()
// comes, so a window repaints there when enough time has passed.
class LinkerProgress : public host::EventPump {
public:
    virtual void showFile(std::string_view) {}
    virtual void showProcedure(std::string_view) {}
};

// The ".XRF" text: for every procedure, each other row whose upper-cased code contains
// its upper-cased name (a form's procedure only from rows of the same form), grouped
// under a heading per file, every line ended by CR LF. date is mm-dd-yyyy.
std::string BuildCrossReference(const project::Project& project, std::string_view date, LinkerProgress& progress);

}  // namespace quillbox::xref
