/*
 * Writes the markup around a page's content. pageStart leaves main, body and html open and PageEnd
 * closes them, so a page needs both, with its content between.
 */
#include "site/SiteFrame.h"

#include "site/HtmlText.h"

namespace quillbox::site {

std::string SiteFrame::pageStart(std::string_view title, std::string_view heading, std::initializer_list<Crumb> crumbs) const {
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + Escaped(language_) +
                       "\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    if (!title.empty()) {
        AppendEscaped(html, title);
        html += " - ";
    }
    AppendEscaped(html, project_);
    // These addresses are relative, so a page must lie in the same folder as index.html and
    // style.css.
    html += "</title>\n<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n"
            "<aside id=\"side\">\n"
            "<input id=\"search\" type=\"search\" placeholder=\"Search names\" aria-label=\"Search names\">\n"
            "<ul id=\"results\">\n<li>Type a part of a procedure, constant, variable or file name.</li>\n</ul>\n"
            "<nav id=\"tree\" aria-label=\"Files\"><a href=\"index.html#files\">Files</a></nav>\n"
            "</aside>\n<main>\n"
            "<nav class=\"pages\"><a href=\"index.html\">Project</a> <a href=\"procedures.html\">Procedures</a> "
            "<a href=\"advice.html\">Advice</a></nav>\n"
            "<nav class=\"crumbs\" aria-label=\"Breadcrumbs\"><a href=\"index.html\">";
    AppendEscaped(html, project_);
    html += "</a>";
    // The project's link stands first, so a single crumb "Advice" without an href reads "PROJECT /
    // Advice", its last part plain text.
    for (const Crumb& crumb : crumbs) {
        html += " / ";
        if (!crumb.href.empty()) html += "<a href=\"" + Escaped(crumb.href) + "\">";
        AppendEscaped(html, crumb.text);
        if (!crumb.href.empty()) html += "</a>";
    }
    html += "</nav>\n<h1>";
    AppendEscaped(html, heading);
    html += "</h1>\n";
    return html;
}

// The scripts stand after the side bar, so its elements exist when they run. files.js comes first
// because it sets the list that the page script reads.
std::string_view SiteFrame::PageEnd() {
    return "</main>\n<script src=\"files.js\"></script>\n<script src=\"search.js\"></script>\n</body>\n</html>\n";
}

}  // namespace quillbox::site
