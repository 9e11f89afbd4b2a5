#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillbox::text {

// The East Asian code page ("Shift_JIS", "GBK", "Big5" or "EUC-KR", the names CodePageConverter
// opens) that texts are written in, judged over all of them at once: none when every text is
// ASCII or UTF-8, when the detector finds another encoding, or when a text holds a byte
// sequence the code page lacks.
std::optional<std::string> GuessEastAsianCodePage(std::span<const std::string_view> texts);

}  // namespace quillbox::text
