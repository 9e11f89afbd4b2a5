#pragma once

#include "project/ProcedureTable.h"

#include <optional>
#include <string>

namespace quillbox::project {

struct Project;

// A loaded file as a window names it: its place among the loaded sources and the path
// read there. A window can outlive its file (an open that keeps the windows empties the
// tables), so it names the file only while that place still holds the same path.
struct SourceIdentity {
    SourcePlace place = kNoSource;
    std::string path;

    bool operator==(const SourceIdentity&) const = default;
};

// The identity of the file loaded at place.
SourceIdentity IdentityOf(const Project& project, SourcePlace place);

// The place the identity names, when the file is still loaded there.
std::optional<SourcePlace> PlaceOf(const Project& project, const SourceIdentity& identity);

}  // namespace quillbox::project
