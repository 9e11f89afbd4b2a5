#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillbox::cli {

// A JSON string literal of the bytes taken as Latin-1 (byte n becomes code point n).
std::string JsonString(std::string_view bytes);

// Builds one JSON document. Commas between members and elements are placed by the writer.
class JsonWriter {
public:
    // Spaced puts a blank after every comma and colon, as in {"a": 1, "b": [2, 3]}.
    enum class Style { Compact, Spaced };
    explicit JsonWriter(Style style = Style::Compact) : spaced_(style == Style::Spaced) {}

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void key(std::string_view name);
    void value(std::string_view bytes);
    void value(std::int64_t number);
    void null();

    const std::string& text() const { return out_; }

private:
    void separate();
    void open(char bracket);
    void close(char bracket);

    std::string out_;
    bool spaced_;
    bool needsComma_ = false;
};

}  // namespace quillbox::cli
