/*
 * Picks the place F3 or Shift+F3 goes to by comparing pairs of row and start, so the row decides
 * first and the start only within a row.
 */
#include "find/FoundPlaces.h"

#include <algorithm>
#include <utility>

namespace quillbox::find {

std::optional<PlaceStep> StepThroughPlaces(const std::vector<FoundPlace>& places, const PanePosition& from,
                                           bool backward) {
    if (places.empty()) return std::nullopt;
    const auto startOf = [](const FoundPlace& place) { return std::pair(place.row, place.span.start); };
    if (!backward) {
        const auto next = std::find_if(places.begin(), places.end(), [&](const FoundPlace& place) {
            // With places (3,10), (3,40) and (5,2) and 10 to 14 selected in row 3, forward gives
            // index 1; backward finds nothing before (3,10) and wraps to index 2.
            return startOf(place) >= std::pair(from.row, from.selectionEnd);
        });
        if (next == places.end()) return PlaceStep{0, true};
        return PlaceStep{static_cast<std::size_t>(next - places.begin()), false};
    }
    const auto before = std::find_if(places.rbegin(), places.rend(), [&](const FoundPlace& place) {
        return startOf(place) < std::pair(from.row, from.selectionStart);
    });
    if (before == places.rend()) return PlaceStep{places.size() - 1, true};
    // A reverse iterator at the last of 3 places is 3 from rend, hence the minus one.
    return PlaceStep{static_cast<std::size_t>(places.rend() - before) - 1, false};
}

}  // namespace quillbox::find
