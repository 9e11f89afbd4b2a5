/*
 * Writes JSON, either as single string literals or as a document built call by call. JsonWriter
 * keeps no stack of open brackets: needsComma_ alone tells whether the next item needs a comma
 * before it. Openings and keys clear it, closings and values set it. The caller must pair each
 * opening with its closing and write a key before each member's value.
 */
#include "base/Json.h"

namespace quillbox::base {

std::string JsonString(std::string_view bytes, JsonText text) {
    std::string out;
    out.reserve(bytes.size() + 2);
    AppendJsonString(out, bytes, text);
    return out;
}

namespace {

// A byte that stands in a literal as it is.
bool IsPlain(unsigned char c, JsonText text) {
    return c >= 0x20 && c != '"' && c != '\\' && c != 0x7f && (c < 0x80 || text == JsonText::Utf8);
}

void AppendEscaped(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default:
        if (c < 0x20 || c == 0x7f) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            // Only Latin-1 bytes from 0x80 up get here, written as two bytes of UTF-8: 0xE9
            // becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

}  // namespace

// Runs of plain bytes are added at once.
void AppendJsonString(std::string& out, std::string_view bytes, JsonText text) {
    out += '"';
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t plain = i;
        while (plain < bytes.size() && IsPlain(static_cast<unsigned char>(bytes[plain]), text)) ++plain;
        out.append(bytes, i, plain - i);
        if (plain == bytes.size()) break;
        AppendEscaped(out, static_cast<unsigned char>(bytes[plain]));
        i = plain + 1;
    }
    out += '"';
}

void JsonWriter::flushTo(ByteSink& out, std::size_t minimum) {
    // needsComma_ is left alone by a flush, so the next item still gets its comma although the
    // text before it is gone.
    if (out_.size() < minimum) return;
    out.write(out_);
    out_.clear();
}

void JsonWriter::separate() {
    if (needsComma_) out_ += spaced_ ? ", " : ",";
    needsComma_ = true;
}

void JsonWriter::open(char bracket) {
    separate();
    out_ += bracket;
    // The first item inside the bracket takes no comma.
    needsComma_ = false;
}

void JsonWriter::close(char bracket) {
    out_ += bracket;
    needsComma_ = true;
}

void JsonWriter::key(std::string_view name) {
    separate();
    AppendJsonString(out_, name, strings_);
    out_ += spaced_ ? ": " : ":";
    // The value must follow the colon directly; it sets the flag again for the next key.
    needsComma_ = false;
}

void JsonWriter::value(std::string_view bytes) {
    separate();
    AppendJsonString(out_, bytes, strings_);
}

void JsonWriter::value(std::int64_t number) {
    separate();
    out_ += std::to_string(number);
}

void JsonWriter::null() {
    separate();
    out_ += "null";
}

void JsonWriter::boolean(bool truth) {
    separate();
    out_ += truth ? "true" : "false";
}

}  // namespace quillbox::base
