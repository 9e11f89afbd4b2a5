/*
 * Cuts at most one trailing character; the returned view still points into the caller's text.
 */
#include "analysis/TypeSuffix.h"

namespace quillbox::analysis {

std::string_view StripTypeSuffix(std::string_view name) {
    if (!name.empty() && std::string_view("%&$#").find(name.back()) != std::string_view::npos)
        name.remove_suffix(1);
    return name;
}

}  // namespace quillbox::analysis
