/*
 * Looks at the byte before each LF and stops once both kinds have been seen; a CR without LF
 * counts for nothing.
 */
#include "check/LineEnds.h"

namespace quillbox::check {

LineEnds LineEndsOf(std::string_view text) {
    bool crLf = false, lfOnly = false;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        (at > 0 && text[at - 1] == '\r' ? crLf : lfOnly) = true;
        if (crLf && lfOnly) return LineEnds::Mixed;
    }
    return lfOnly ? LineEnds::LfOnly : LineEnds::CrLf;
}

}  // namespace quillbox::check
