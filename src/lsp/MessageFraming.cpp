#include "lsp/MessageFraming.h"

#include "base/Text.h"

#include <charconv>
#include <istream>
#include <optional>

namespace quillbox::lsp {

namespace {

constexpr std::string_view kLengthHeader = "Content-Length:";

// The line without its CR LF or LF; nothing at the end of the input.
std::optional<std::string> HeaderLine(std::istream& in) {
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// The length a Content-Length header gives, nothing when its value is no number.
std::optional<std::size_t> LengthOf(std::string_view value) {
    value = text::TrimBlanks(value);
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (error != std::errc() || end != value.data() + value.size() || value.empty()) return std::nullopt;
    return length;
}

}  // namespace

FramedRead MessageReader::next() {
    std::optional<std::size_t> length;
    std::string refused;
    bool anyHeader = false;
    for (;;) {
        std::optional<std::string> line = HeaderLine(in_);
        if (!line) return EndOfInput{};
        if (line->empty()) {
            if (!anyHeader) continue;  // blank lines between messages
            break;
        }
        anyHeader = true;
        // A body shorter than its Content-Length said runs into the next header: the
        // header is taken from where it starts.
        const std::size_t header = text::FindIgnoringCase(*line, kLengthHeader);
        if (header == std::string_view::npos) {
            if (line->find(':') == std::string::npos) refused = "a header line without a colon: " + *line;
            continue;
        }
        length = LengthOf(std::string_view(*line).substr(header + kLengthHeader.size()));
        if (!length) refused = "Content-Length is not a number: " + *line;
    }
    if (!refused.empty()) return FramingError{refused};
    if (!length) return FramingError{"a message without Content-Length"};
    if (*length > kLargestBody) return FramingError{"Content-Length " + std::to_string(*length) + " is too large"};
    std::string body(*length, '\0');
    if (!in_.read(body.data(), static_cast<std::streamsize>(*length))) return EndOfInput{};
    return body;
}

std::string Framed(std::string_view body) {
    std::string message = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    message += body;
    return message;
}

}  // namespace quillbox::lsp
