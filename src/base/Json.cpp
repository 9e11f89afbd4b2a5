#include "base/Json.h"

namespace quillbox::base {

std::string JsonString(std::string_view bytes, JsonText text) {
    std::string out;
    out.reserve(bytes.size() + 2);
    AppendJsonString(out, bytes, text);
    return out;
}

void AppendJsonString(std::string& out, std::string_view bytes, JsonText text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (unsigned char c : bytes) {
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
            } else if (c < 0x80 || text == JsonText::Utf8) {
                out += static_cast<char>(c);
            } else {
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
    }
    out += '"';
}

void JsonWriter::separate() {
    if (needsComma_) out_ += spaced_ ? ", " : ",";
    needsComma_ = true;
}

void JsonWriter::open(char bracket) {
    separate();
    out_ += bracket;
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

}  // namespace quillbox::base
