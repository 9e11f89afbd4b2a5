#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillbox::shell {

// A text pane takes a paste only while its whole text and the clipboard text together
// stay below this many characters.
inline constexpr std::size_t kPasteLimit = 32000;

inline bool PasteFits(std::size_t wholeTextLength, std::size_t clipboardLength) {
    return wholeTextLength + clipboardLength < kPasteLimit;
}

// "Select all" selects at most this many characters from the start.
inline constexpr std::size_t kSelectAllLength = 64000;

inline constexpr std::string_view kPasteTooLong = "File too long for this action.";
inline constexpr std::string_view kNothingToUndo = "No can Undo...";

}  // namespace quillbox::shell
