#pragma once

#include <string_view>

namespace quillbox::analysis {

// The name without one trailing type-suffix character ("%", "&", "$", "#"); any other
// last character ("!" and "@" included) stays.
std::string_view StripTypeSuffix(std::string_view name);

}  // namespace quillbox::analysis
