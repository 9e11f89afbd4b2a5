/*
 * Reads a JSON text by recursive descent into a tree of JsonValue. ReadJson makes a Reader for the
 * text, and readValue chooses a method by the value's first character; objects and arrays call
 * back into it one level deeper. The methods share the position at_, which only moves forward. A
 * failure stores its message in why_ and travels up as false through the callers to document(),
 * which returns the message in place of a value.
 */
#include "base/JsonReader.h"

#include "base/Utf8.h"

#include <charconv>
#include <utility>

namespace quillbox::base {

// Members are searched in the order written, so the first of two equal keys wins. The pointer
// leads into this value and lasts only as long as the value stays unchanged.
const JsonValue* JsonValue::member(std::string_view key) const {
    const Object* object = std::get_if<Object>(&data);
    if (object == nullptr) return nullptr;
    for (const auto& [name, value] : *object)
        if (name == key) return &value;
    return nullptr;
}

std::optional<long long> JsonValue::whole() const {
    const Number* number = std::get_if<Number>(&data);
    if (number == nullptr) return std::nullopt;
    long long result = 0;
    const char* end = number->text.data() + number->text.size();
    const auto [stop, error] = std::from_chars(number->text.data(), end, result);
    // The whole text must be used up: "12" gives 12, while "1.5" and "1e3" stop early and give
    // nothing, as does a number too large for long long.
    if (error != std::errc() || stop != end) return std::nullopt;
    return result;
}

namespace {

// Deep enough for any document this program reads, shallow enough for the stack.
constexpr int kMaxDepth = 256;

// Keeps a view of the text, which must live until reading ends. Strings and numbers are copied
// into the values, so the result does not depend on the text.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::variant<JsonValue, std::string> document() {
        JsonValue value;
        if (!readValue(value, 0)) return why_;
        skipBlanks();
        // Only blanks may follow the value.
        if (at_ != text_.size()) {
            fail("text after the value");
            return why_;
        }
        return value;
    }

private:
    // Returns false so that a caller can report and leave in one statement. The offset is where
    // reading stands at that moment, which may lie past the start of the faulty part.
    bool fail(std::string_view why) {
        why_ = std::string(why) + " at byte " + std::to_string(at_);
        return false;
    }

    void skipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    // Steps over the character only when it matches; blanks before it are skipped either way.
    bool take(char c) {
        skipBlanks();
        if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
        return false;
    }

    bool word(std::string_view expected) {
        // Near the end of the text substr gives a shorter piece, so a cut-off word such as "tru"
        // simply differs.
        if (text_.substr(at_, expected.size()) != expected) return fail("an unknown word");
        at_ += expected.size();
        return true;
    }

    bool readValue(JsonValue& value, int depth) {
        // The outermost value has depth 0, so a value inside 256 arrays is still read and one
        // inside 257 is refused. The limit bounds the recursion.
        if (depth > kMaxDepth) return fail("values nested too deep");
        skipBlanks();
        if (at_ >= text_.size()) return fail("a missing value");
        switch (text_[at_]) {
        case '{': return readObject(value, depth);
        case '[': return readArray(value, depth);
        case '"': return readString(value.data.emplace<std::string>());
        case 't': value.data = true; return word("true");
        case 'f': value.data = false; return word("false");
        case 'n': value.data = nullptr; return word("null");
        default: return readNumber(value);
        }
    }

    bool readObject(JsonValue& value, int depth) {
        JsonValue::Object& object = value.data.emplace<JsonValue::Object>();
        ++at_;
        // An empty object is accepted only here; after a comma the loop demands another member
        // name, so {"a":1,} fails.
        if (take('}')) return true;
        do {
            skipBlanks();
            std::string key;
            if (at_ >= text_.size() || text_[at_] != '"') return fail("a missing member name");
            if (!readString(key)) return false;
            if (!take(':')) return fail("a missing ':'");
            // The member is added first and its value filled in place. Nested reads grow only
            // their own containers, so the reference from back() stays valid meanwhile.
            object.push_back({std::move(key), JsonValue{}});
            if (!readValue(object.back().value, depth + 1)) return false;
        } while (take(','));
        return take('}') || fail("a missing '}'");
    }

    bool readArray(JsonValue& value, int depth) {
        JsonValue::Array& array = value.data.emplace<JsonValue::Array>();
        ++at_;
        if (take(']')) return true;
        do {
            array.emplace_back();
            // After a comma another value is required, so in [1,] the closing bracket is met as an
            // unexpected character.
            if (!readValue(array.back(), depth + 1)) return false;
        } while (take(','));
        return take(']') || fail("a missing ']'");
    }

    bool readNumber(JsonValue& value) {
        const std::size_t start = at_;
        while (at_ < text_.size() && std::string_view("+-0123456789.eE").find(text_[at_]) != std::string_view::npos) ++at_;
        // A character that begins no kind of value also ends up here, through the default case of
        // readValue.
        if (at_ == start) return fail("an unexpected character");
        value.data = JsonValue::Number{std::string(text_.substr(start, at_ - start))};
        return true;
    }

    bool readHex4(unsigned& unit) {
        if (at_ + 4 > text_.size()) return fail("a short \\u escape");
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, unit, 16);
        // All four characters must be hex digits; "12G4" stops after two and is refused.
        if (error != std::errc() || end != text_.data() + at_ + 4) return fail("a wrong \\u escape");
        at_ += 4;
        return true;
    }

    // A \u escape, joined with the low half that follows a high surrogate.
    bool readUnicodeEscape(std::string& out) {
        unsigned code = 0;
        if (!readHex4(code)) return false;
        // A low half may not come first; it is valid only after a high one.
        if (code >= 0xDC00 && code < 0xE000) return fail("a lone surrogate");
        if (code >= 0xD800 && code < 0xDC00) {
            if (text_.substr(at_, 2) != "\\u") return fail("a lone surrogate");
            at_ += 2;
            unsigned low = 0;
            if (!readHex4(low)) return false;
            if (low < 0xDC00 || low >= 0xE000) return fail("a lone surrogate");
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        text::AppendUtf8(out, static_cast<char32_t>(code));
        return true;
    }

    bool readString(std::string& out) {
        // Steps over the opening quote, which the caller has already seen at this position.
        ++at_;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character leaves the loop and is reported as an unterminated
            // string.
            if (at_ >= text_.size()) break;
            const char escaped = text_[at_++];
            switch (escaped) {
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u':
                if (!readUnicodeEscape(out)) return false;
                break;
            default: out += escaped;
            }
        }
        return fail("an unterminated string");
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string why_;
};

}  // namespace

std::variant<JsonValue, std::string> ReadJson(std::string_view text) { return Reader(text).document(); }

}  // namespace quillbox::base
