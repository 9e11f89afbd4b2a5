#pragma once

#include "find/FindSearch.h"
#include "project/ProcedureTable.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace quillbox::find {

// One occurrence of the last project search: its row and where it stands in the row's
// shown code.
struct FoundPlace {
    project::RowNumber row = 0;
    ShownSpan span;
};

// Where F3 goes from: the row a pane shows and its selection (a cursor is an empty one).
struct PanePosition {
    project::RowNumber row = 0;
    std::size_t selectionStart = 0;
    std::size_t selectionEnd = 0;
};

struct PlaceStep {
    std::size_t index = 0;  // into the places
    bool wrapped = false;   // went on from the other end
};

// The place that starts at or after the selection's end (backward: the last one that
// starts before its start), in row order, going on from the other end when there is
// none on that side; none when there are no places. Places are in row order, then by
// start.
std::optional<PlaceStep> StepThroughPlaces(const std::vector<FoundPlace>& places, const PanePosition& from,
                                           bool backward);

}  // namespace quillbox::find
