#pragma once

#include "base/ByteSink.h"
#include "host/FileSystem.h"
#include "xref/CrossReference.h"

#include <cstdint>
#include <string_view>

namespace quillbox::xref {

// The ".XRF" text of the loaded project as WriteCrossReference writes it; of a loaded
// group, a section per project (each over the files it is the first to hold, a project
// that could not be read with its heading alone), then the uses across the projects.
std::uint64_t WriteCrossReferenceOf(const project::Project& project, const host::FileSystem& files,
                                    std::string_view date, LinkerProgress& progress, ByteSink& out);

}  // namespace quillbox::xref
