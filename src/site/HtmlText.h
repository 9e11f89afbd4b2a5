#pragma once

#include <string>
#include <string_view>

namespace quillbox::site {

// Appends UTF-8 text to html with <, >, &, " and ' written as character references.
void AppendEscaped(std::string& html, std::string_view text);
std::string Escaped(std::string_view text);

// A name as an id or page-name part: ASCII letters, digits, "_" and "-" kept, every other
// byte written as "." and two hexadecimal digits, so that different names stay different.
std::string IdPart(std::string_view name);

}  // namespace quillbox::site
