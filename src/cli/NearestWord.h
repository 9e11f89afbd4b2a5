#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillbox::cli {

// The word of choices that a mistyped word most likely meant: the nearest by edits (a
// letter added, dropped, changed, or two neighbours swapped), when it is near enough
// to be a slip of the fingers (one edit in three letters, at least one); nothing else.
std::optional<std::string_view> NearestWord(std::string_view typed, std::span<const std::string_view> choices);

// " (did you mean 'WORD'?)" for the nearest of choices, or nothing when none is near.
std::string DidYouMean(std::string_view typed, std::span<const std::string_view> choices);

}  // namespace quillbox::cli
