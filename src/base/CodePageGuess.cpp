/*
 * Guesses a code page in two steps: uchardet proposes one from the texts that are not valid UTF-8,
 * taken together, and a trial conversion must then accept each of those texts whole. Texts in
 * valid UTF-8, plain ASCII included, take part in neither step. A failure in either step gives no
 * answer rather than a doubtful one.
 */
#include "base/CodePageGuess.h"

#include "base/CodePageConverter.h"
#include "base/Utf8.h"

#include <uchardet/uchardet.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace quillbox::text {
namespace {

// The detector's names for each code page it may report, and the name this program opens.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kDetectedNames{{
    {"SHIFT_JIS", "Shift_JIS"},
    {"GB18030", "GBK"},
    {"GBK", "GBK"},
    {"BIG5", "Big5"},
    {"EUC-KR", "EUC-KR"},
    {"UHC", "EUC-KR"},
}};

std::optional<std::string> DetectorAnswer(std::span<const std::string_view> texts) {
    // The deleter frees the detector on the early return below as well.
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, decltype(&uchardet_delete)> detector(
        uchardet_new(), &uchardet_delete);
    for (const std::string_view text : texts) {
        if (IsValidUtf8(text)) continue;
        if (uchardet_handle_data(detector.get(), text.data(), text.size()) != 0) return std::nullopt;
        // A blank between texts keeps the end of one from pairing with the start of the next.
        uchardet_handle_data(detector.get(), "\n", 1);
    }
    // Tells the detector that the input is complete, which it needs before its answer is read.
    uchardet_data_end(detector.get());
    const std::string_view found = uchardet_get_charset(detector.get());
    for (const auto& [detected, codePage] : kDetectedNames) {
        // The name must match the table exactly; an encoding not listed there falls through to no
        // answer.
        if (found == detected) return std::string(codePage);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> GuessEastAsianCodePage(std::span<const std::string_view> texts) {
    // An empty list of texts ends here too, as all_of holds for no elements.
    if (std::all_of(texts.begin(), texts.end(), [](std::string_view text) { return IsValidUtf8(text); })) {
        return std::nullopt;
    }
    auto codePage = DetectorAnswer(texts);
    if (!codePage) return std::nullopt;
    auto opened = CodePageConverter::Open(*codePage, "UTF-8");
    const auto* converter = std::get_if<CodePageConverter>(&opened);
    if (converter == nullptr) return std::nullopt;
    for (const std::string_view text : texts) {
        if (!IsValidUtf8(text) && !converter->convertWhole(text)) return std::nullopt;
    }
    return codePage;
}

}  // namespace quillbox::text
