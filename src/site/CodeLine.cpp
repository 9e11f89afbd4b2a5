#include "site/CodeLine.h"

#include "site/HtmlText.h"

namespace quillbox::site {

void AppendCodeLine(std::string& html, std::string_view line, CodeLineState&, const CodePlace& place) {
    std::string utf8;
    place.decoder.appendUtf8(utf8, line);
    AppendEscaped(html, utf8);
}

}  // namespace quillbox::site
