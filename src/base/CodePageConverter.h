#pragma once

#include "base/Failure.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quillbox::text {

// Converts text in a code page to another encoding through iconv. The code pages are read
// the way Windows writes them, as the windows show code: "Shift_JIS", "GBK", "EUC-KR" and
// "Big5" as Windows code pages 932, 936, 949 and 950 (a backslash, not a yen sign, at 0x5C).
class CodePageConverter {
public:
    // Appends to `out` what stands for one byte that starts no character of the code page.
    using StandIn = std::function<void(std::string& out, unsigned char byte)>;

    // The converter from a code page iconv knows to `target` ("UTF-8", "UTF-32LE"), or why
    // there is none.
    static std::variant<CodePageConverter, Failure> Open(const std::string& codePage, const char* target);

    // Appends the converted text; each byte that is undefined or begins a cut-off
    // character is handed to `standIn`, and the conversion goes on after it.
    void convert(std::string_view bytes, std::string& out, const StandIn& standIn) const;
    // The converted text, when every byte belongs to a whole character.
    std::optional<std::string> convertWhole(std::string_view bytes) const;

private:
    struct Handle;
    explicit CodePageConverter(std::shared_ptr<Handle> handle) : handle_(std::move(handle)) {}
    // Converts as far as it can; false where a byte stops it (left at `in`).
    bool convertUntilStopped(const char*& in, std::size_t& inLeft, std::string& out) const;

    std::shared_ptr<Handle> handle_;
};

}  // namespace quillbox::text
