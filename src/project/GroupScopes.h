#pragma once

#include "host/FileSystem.h"
#include "project/Project.h"
#include "project/ProjectGroup.h"

namespace quillbox::project {

// What the index needs to tell the group's projects' names apart (GroupScopes), for the
// group loaded into a model of that many sources. A project references another by a
// Reference= line naming its project file ("*\\A..\\Lib\\Lib.vbp", relative to the
// referring project, any case) or, compiled ("*\\G{...}#VERSION#LCID#PATH#NAME"), by a
// PATH whose file name without extension, or a NAME, is its Name= or ExeName32='s.
GroupScopes ScopesOf(const ProjectGroup& group, std::size_t loadedSources, const host::FileSystem& files);

}  // namespace quillbox::project
