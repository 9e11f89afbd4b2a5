#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillbox::base {

struct JsonMember;

// One value of a JSON document as read. A number keeps its text; strings are UTF-8.
struct JsonValue {
    struct Number {
        std::string text;
    };
    using Array = std::vector<JsonValue>;
    using Object = std::vector<JsonMember>;
    std::variant<std::nullptr_t, bool, Number, std::string, Array, Object> data;

    // The member named key of an object; nothing for another value or a missing key.
    const JsonValue* member(std::string_view key) const;
    const std::string* string() const { return std::get_if<std::string>(&data); }
    const Array* array() const { return std::get_if<Array>(&data); }
    // A whole number that fits, else nothing.
    std::optional<long long> whole() const;
};

// A member of an object, in the order written.
struct JsonMember {
    std::string name;
    JsonValue value;
};

// The document's one value, or why the text is not JSON (with the byte offset).
std::variant<JsonValue, std::string> ReadJson(std::string_view text);

}  // namespace quillbox::base
