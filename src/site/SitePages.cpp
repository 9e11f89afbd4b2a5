#include "site/SitePages.h"

#include "site/HtmlText.h"

namespace quillbox::site {

std::string PageStart(std::string_view title, std::string_view heading) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    AppendEscaped(html, title);
    html += "</title>\n<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n"
            "<nav><a href=\"index.html\">Project</a> <a href=\"procedures.html\">Procedures</a> "
            "<a href=\"advice.html\">Advice</a></nav>\n<h1>";
    AppendEscaped(html, heading);
    html += "</h1>\n";
    return html;
}

std::string_view PageEnd() { return "</body>\n</html>\n"; }

std::string_view StyleSheetText() {
    return R"(body { font-family: "Liberation Sans", Arial, sans-serif; margin: 1em 2em; color: #1b1b1b; background: #fff; }
nav { border-bottom: 1px solid #ccc; padding-bottom: .4em; margin-bottom: .8em; }
nav a { margin-right: 1.2em; }
a { color: #0645ad; text-decoration: none; }
a:hover { text-decoration: underline; }
h2 { font-size: 1.1em; margin: 1.4em 0 .3em; padding: .2em .4em; background: #eef2f7; border-left: 4px solid #5b7fb5; }
table { border-collapse: collapse; }
th, td { text-align: left; padding: .15em .8em .15em 0; vertical-align: top; }
th { border-bottom: 1px solid #aaa; }
td.number { text-align: right; }
pre.code { font-family: "Liberation Mono", "DejaVu Sans Mono", monospace; font-size: .9em; background: #fafafa;
  border: 1px solid #e3e3e3; padding: .4em; overflow-x: auto; line-height: 1.35; }
.ln { display: inline-block; min-width: 4em; color: #999; text-align: right; padding-right: 1em; user-select: none; }
.k { color: #00008b; font-weight: bold; }
.s { color: #a31515; }
.c { color: #3a7d22; font-style: italic; }
.n { color: #905000; }
pre.code a { color: inherit; border-bottom: 1px dotted #0645ad; }
.refs { margin: .2em 0; font-size: .92em; }
.refs summary { cursor: pointer; color: #0645ad; }
.advice { margin: .3em 0; padding: .2em .5em; background: #fff4d6; border-left: 4px solid #e0a000; }
ul.tree { list-style: none; padding-left: 1.2em; }
ul.tree > li { margin: .1em 0; }
.type { color: #666; }
figure { display: inline-block; margin: .4em 1em .4em 0; text-align: center; }
figure img { border: 1px solid #ddd; max-width: 320px; image-rendering: pixelated; }
figcaption { font-size: .85em; color: #555; }
#search { font-size: 1em; padding: .3em; width: 24em; }
#results { margin-top: .4em; }
)";
}

std::string_view SearchScriptText() {
    return R"(// Finds names of the project in the index written with the site.
(function () {
  "use strict";
  var box = document.getElementById("search");
  var list = document.getElementById("results");
  if (!box || !list || typeof QUILLBOX_INDEX === "undefined") return;
  var limit = 200;
  function show(query) {
    while (list.firstChild) list.removeChild(list.firstChild);
    var wanted = query.trim().toLowerCase();
    if (wanted === "") return;
    var shown = 0;
    for (var i = 0; i < QUILLBOX_INDEX.length && shown < limit; i++) {
      var entry = QUILLBOX_INDEX[i];
      if (entry[0].toLowerCase().indexOf(wanted) < 0) continue;
      var item = document.createElement("li");
      var link = document.createElement("a");
      link.href = entry[3];
      link.textContent = entry[0];
      item.appendChild(link);
      item.appendChild(document.createTextNode(" " + entry[1] + " in " + entry[2]));
      list.appendChild(item);
      shown++;
    }
    if (shown === 0) {
      var none = document.createElement("li");
      none.textContent = "No name contains \u201c" + query.trim() + "\u201d.";
      list.appendChild(none);
    }
  }
  box.addEventListener("input", function () { show(box.value); });
  var asked = new URLSearchParams(window.location.search).get("q");
  if (asked) { box.value = asked; }
  show(box.value);
})();
)";
}

}  // namespace quillbox::site
