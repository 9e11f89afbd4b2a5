/*
 * Suggests a known word for a mistyped one: NearestWord measures each choice with EditDistance,
 * and DidYouMean turns the result into the tail of an error message.
 */
#include "cli/NearestWord.h"

#include <algorithm>
#include <vector>

namespace quillbox::cli {

namespace {

// The edits between two words, a swap of neighbours counting as one.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    const std::size_t width = b.size() + 1;
    std::vector<std::size_t> cells((a.size() + 1) * width);
    // at(i, j) holds the edits between the first i letters of a and the first j of b.
    const auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return cells[i * width + j]; };
    for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = i;
    for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t changed = at(i - 1, j - 1) + (a[i - 1] == b[j - 1] ? 0 : 1);
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, changed});
            // Without this step a swap would cost two changes: "--hlep" against "--help" comes to
            // 1 here, not 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    }
    return at(a.size(), b.size());
}

}  // namespace

std::optional<std::string_view> NearestWord(std::string_view typed, std::span<const std::string_view> choices) {
    const std::size_t allowed = std::max<std::size_t>(1, typed.size() / 3);
    std::optional<std::string_view> nearest;
    // Starting one past the allowance lets the strict test below admit exactly that many edits,
    // and a tie keeps the earlier choice. Six letters allow 2 edits, two letters allow 1.
    std::size_t best = allowed + 1;
    for (std::string_view choice : choices) {
        const std::size_t distance = EditDistance(typed, choice);
        if (distance < best) best = distance, nearest = choice;
    }
    return nearest;
}

std::string DidYouMean(std::string_view typed, std::span<const std::string_view> choices) {
    const std::optional<std::string_view> nearest = NearestWord(typed, choices);
    return nearest ? " (did you mean '" + std::string(*nearest) + "'?)" : std::string();
}

}  // namespace quillbox::cli
