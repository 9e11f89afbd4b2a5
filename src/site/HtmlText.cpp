/*
 * Makes text fit for HTML: one function escapes markup characters, another turns names into id
 * parts. Both work byte by byte.
 */
#include "site/HtmlText.h"

#include <array>

namespace quillbox::site {

namespace {

constexpr std::string_view kHex = "0123456789ABCDEF";

void AppendHexByte(std::string& out, unsigned char byte) {
    // High half first: byte E9 becomes "E9".
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

bool IsIdCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

void AppendEscaped(std::string& html, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '&': html += "&amp;"; break;
            case '"': html += "&quot;"; break;
            case '\'': html += "&#39;"; break;
            // The bytes of a multi-byte UTF-8 character are 80 or above, so none matches a case
            // and the character passes whole.
            default: html += c;
        }
    }
}

std::string Escaped(std::string_view text) {
    std::string html;
    html.reserve(text.size());
    AppendEscaped(html, text);
    return html;
}

std::string IdPart(std::string_view name) {
    std::string id;
    for (const char c : name) {
        if (IsIdCharacter(c)) {
            id += c;
        } else {
            // A "." in the name is itself encoded, "a.b" becoming "a.2Eb", so a literal dot cannot
            // be mistaken for an escape.
            id += '.';
            AppendHexByte(id, static_cast<unsigned char>(c));
        }
    }
    return id;
}

}  // namespace quillbox::site
