#pragma once

#include "base/Failure.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace quillbox::host::pdf {

// Code texts as the windows show them: valid UTF-8 holding a non-ASCII byte as UTF-8,
// any other text in the chosen code page, Windows-1252's undefined bytes (and a single-byte
// code page's) as their own code points.
class ShownText {
public:
    // The reader for a code page iconv knows, or why there is none.
    static std::variant<ShownText, Failure> For(const std::string& codePage);

    // The characters the text shows.
    std::u32string decode(std::string_view bytes) const;
    // The end of the shown character that byte `at` falls inside, or `at` when one starts there.
    std::size_t characterEnd(std::string_view bytes, std::size_t at) const;

private:
    struct Converter;
    explicit ShownText(std::shared_ptr<Converter> converter) : converter_(std::move(converter)) {}
    void decodeChosen(std::u32string& out, std::string_view bytes) const;
    std::size_t chosenLength(std::string_view bytes, std::size_t from) const;

    std::shared_ptr<Converter> converter_;  // null for Windows-1252
};

}  // namespace quillbox::host::pdf
