#pragma once

#include <string>
#include <string_view>

// Text rules shared by every subsystem. Texts are bytes in an unknown code page, so
// letter case is changed and compared for the ASCII letters only; "blanks" are spaces.
namespace quillbox::text {

inline constexpr std::string_view kCrLf = "\r\n";
inline constexpr char kTab = '\t';

std::string_view TrimBlanks(std::string_view s);
std::string UpperAscii(std::string_view s);
std::string LowerAscii(std::string_view s);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view s, std::string_view prefix);
bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle);
// Where needle first stands in haystack ignoring ASCII case; npos when nowhere.
std::size_t FindIgnoringCase(std::string_view haystack, std::string_view needle);
// Whether a sorts before b without regard to ASCII case, and texts that differ in case
// alone as they stand.
bool BeforeIgnoringCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view haystack, std::string_view needle) {
    return haystack.find(needle) != std::string_view::npos;
}

// The last n characters (all of s when it is shorter).
std::string_view LastChars(std::string_view s, std::size_t n);

// s without its first `first` and its last `last` characters; empty when s is too short.
std::string_view DropEnds(std::string_view s, std::size_t first, std::size_t last);

// s from the character after index i on; empty when i is at or past the end.
std::string_view After(std::string_view s, std::size_t i);

// s when it ends with CR LF; otherwise s and a CR LF, held in storage.
std::string_view EndingWithCrLf(std::string_view s, std::string& storage);

}  // namespace quillbox::text
