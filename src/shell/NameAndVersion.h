#pragma once

#include "project/NameAndVersion.h"

namespace quillbox::shell {

// The reports print the same text, so it lives in the core.
using quillbox::kProgramTitle;
using quillbox::NameAndVersion;

}  // namespace quillbox::shell
