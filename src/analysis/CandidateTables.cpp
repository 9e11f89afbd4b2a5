/*
 * Turns use counts into removal advice: a declaration's count includes the declaration itself, a
 * procedure's leaves out its own row.
 */
#include "analysis/CandidateTables.h"

#include "base/Text.h"

namespace quillbox::analysis {

bool IsRemovableDeclaration(const Candidate& candidate) { return candidate.uses == 1; }

bool IsRemovableProcedure(const Candidate& candidate) {
    return candidate.uses == 0 && !text::TrimBlanks(candidate.name).empty() &&
           !text::Contains(candidate.name, "MAIN");
}

}  // namespace quillbox::analysis
