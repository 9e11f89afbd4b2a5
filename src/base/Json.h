#pragma once

#include "base/ByteSink.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quillbox::base {

// A JSON string literal of the bytes taken as Latin-1 (byte n becomes code point n), or
// of UTF-8 text as it stands.
enum class JsonText { Latin1, Utf8 };
std::string JsonString(std::string_view bytes, JsonText text = JsonText::Latin1);
// The same literal, added to the end of out.
void AppendJsonString(std::string& out, std::string_view bytes, JsonText text = JsonText::Latin1);

// Builds one JSON document. Commas between members and elements are placed by the writer.
class JsonWriter {
public:
    // Spaced puts a blank after every comma and colon, as in {"a": 1, "b": [2, 3]}.
    enum class Style { Compact, Spaced };
    explicit JsonWriter(Style style = Style::Compact, JsonText strings = JsonText::Latin1)
        : spaced_(style == Style::Spaced), strings_(strings) {}

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void key(std::string_view name);
    void value(std::string_view bytes);
    void value(std::int64_t number);
    void null();
    // Not an overload of value: a string literal would convert to bool before string_view.
    void boolean(bool truth);

    const std::string& text() const { return out_; }
    // Hands what is written so far to out and forgets it, once it holds at least minimum
    // bytes: a long document goes out as it is made.
    void flushTo(ByteSink& out, std::size_t minimum = 0);

private:
    void separate();
    void open(char bracket);
    void close(char bracket);

    std::string out_;
    bool spaced_;
    JsonText strings_;
    bool needsComma_ = false;
};

}  // namespace quillbox::base
