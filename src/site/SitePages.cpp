/*
 * Holds the site's style sheet and page script as raw string literals and hands out views of them,
 * which stay valid as long as the program runs. The two texts meet in the pages' markup: the
 * script fills #tree and #results and extends nav.crumbs, and the style sheet lays these out. Ids
 * and classes are therefore a contract with the page writer, such as the "p-" ids of procedure
 * sections and the anchors directly inside pre.code that number the lines. The 760px limit for
 * narrow screens stands in both texts and has to be changed in both.
 */
#include "site/SitePages.h"

namespace quillbox::site {

// Colours are variables, and dark mode replaces only their values, so a new colour needs a value
// in both :root blocks. A list of uses stays hidden until the address names its id; :target then
// opens it at the bottom of the window without script. The z-index of 0 on pre.code makes it a
// stacking context, so the bar behind a targeted line, at -1, is painted over the code's
// background but under its text. The media blocks for narrow screens and print come last, because
// they override earlier rules of equal weight.
std::string_view StyleSheetText() {
    return R"(:root { color-scheme: light dark; --text: #1b1b1b; --page: #fff; --link: #0645ad; --rule: #ccc; --heading: #eef2f7; --bar: #5b7fb5;
  --code: #fafafa; --frame: #e3e3e3; --number: #5f5f5f; --keyword: #00008b; --string: #a31515; --comment: #3a7d22;
  --literal: #905000; --note: #fff4d6; --noteBar: #e0a000; --target: #fff2a8; --side: #f5f7fa; --muted: #555; }
@media (prefers-color-scheme: dark) {
  :root { --text: #e4e4e4; --page: #181a1b; --link: #8ab4f8; --rule: #444; --heading: #263140; --bar: #6f93c9;
    --code: #1f2224; --frame: #33373a; --number: #a0a0a0; --keyword: #82aaff; --string: #f28b82; --comment: #8bc34a;
    --literal: #e0a86b; --note: #3b3220; --noteBar: #c99a2e; --target: #4a4320; --side: #202326; --muted: #b0b0b0; }
}
body { font-family: "Liberation Sans", Arial, sans-serif; margin: 0; color: var(--text); background: var(--page);
  display: grid; grid-template-columns: 17em minmax(0, 1fr); min-height: 100vh; }
aside#side { background: var(--side); border-right: 1px solid var(--rule); padding: .8em; position: sticky; top: 0;
  height: 100vh; overflow-y: auto; box-sizing: border-box; font-size: .92em; }
main { padding: .8em 2em 2em; min-width: 0; }
nav.pages { border-bottom: 1px solid var(--rule); padding-bottom: .4em; margin-bottom: .4em; }
nav.pages a { margin-right: 1.2em; }
nav.crumbs { font-size: .9em; color: var(--muted); }
#tree details { margin: .4em 0; }
#tree summary { cursor: pointer; font-weight: bold; }
#tree ul { list-style: none; padding-left: 1em; margin: .2em 0; }
#tree a[aria-current] { font-weight: bold; color: var(--text); }
a { color: var(--link); text-decoration: none; }
a:hover { text-decoration: underline; }
h2 { font-size: 1.1em; margin: 1.4em 0 .3em; padding: .2em .4em; background: var(--heading); border-left: 4px solid var(--bar); }
table { border-collapse: collapse; }
th, td { text-align: left; padding: .15em .8em .15em 0; vertical-align: top; }
th { border-bottom: 1px solid var(--rule); }
td.number { text-align: right; }
pre.code { font-family: "Liberation Mono", "DejaVu Sans Mono", monospace; font-size: .9em; background: var(--code);
  border: 1px solid var(--frame); padding: .4em; overflow-x: auto; line-height: 1.35; position: relative; z-index: 0; }
.ln, pre.code > a[id] { display: inline-block; min-width: 4em; color: var(--number); text-align: right; padding-right: 1em;
  user-select: none; }
pre.code > a[id] { border-bottom: none; scroll-margin-top: 30vh; }
pre.code > a[id]:target::before { content: ""; position: absolute; left: 0; right: 0; height: 1.35em; z-index: -1;
  background: var(--target); }
.k { color: var(--keyword); font-weight: bold; }
.s { color: var(--string); }
.c { color: var(--comment); font-style: italic; }
.n { color: var(--literal); }
pre.code a { color: inherit; border-bottom: 1px dotted var(--link); }
pre.code a.d { border-bottom-style: solid; }
.refs { margin: .2em 0; font-size: .92em; }
.refs summary { cursor: pointer; color: var(--link); }
.advice { margin: .3em 0; padding: .2em .5em; background: var(--note); border-left: 4px solid var(--noteBar); }
pre.code .advice { font-family: "Liberation Sans", Arial, sans-serif; margin: 0 0 0 2em; padding: 0 .5em; }
section#uses > div { display: none; }
section#uses > div:target { display: block; position: fixed; left: 18em; right: 1em; bottom: 0; max-height: 40vh;
  overflow-y: auto; background: var(--page); border: 1px solid var(--rule); border-bottom: none; padding: .5em 1em;
  box-sizing: border-box;
  box-shadow: 0 -2px 8px rgba(0, 0, 0, .25); }
ul.tree { list-style: none; padding-left: 1.2em; }
ul.tree > li { margin: .1em 0; }
li:target { background: var(--target); }
.type { color: var(--muted); }
.properties { font-size: .88em; margin: .1em 0 .3em 1em; }
.properties td { padding: 0 .8em 0 0; font-family: "Liberation Mono", "DejaVu Sans Mono", monospace; }
figure { display: inline-block; margin: .4em 1em .4em 0; text-align: center; }
figure img { border: 1px solid var(--frame); max-width: 320px; image-rendering: pixelated; }
figcaption { font-size: .85em; color: var(--muted); }
#search { font-size: 1em; padding: .3em; width: 100%; box-sizing: border-box; }
#results { margin: .4em 0; padding-left: 1.2em; }
@media (max-width: 760px) {
  body { display: block; }
  aside#side { position: static; height: auto; max-height: 45vh; border-right: none; border-bottom: 1px solid var(--rule); }
  main { padding: .6em .8em 2em; }
  .ln, pre.code > a[id] { min-width: 2.5em; padding-right: .5em; }
  section#uses > div:target { left: 0; right: 0; }
}
@media print {
  body { display: block; color: #000; background: #fff; }
  aside#side, nav.pages, section#uses { display: none; }
  pre.code { white-space: pre-wrap; overflow-wrap: anywhere; overflow: visible; border: none; }
  pre.code a { border-bottom: none; }
  details > *:not(summary) { display: block; }
}
)";
}

// Searching for "main" ranks "Main" first, "MainMenu" second and "frmMain" third. An index entry
// holds name, kind, place and address; a fifth field, the procedure, marks a local variable. Such
// entries are grouped by name and place, so the limit of 200 counts result lines, not entries. The
// index is requested once, and its onload searches for what the box holds by then. followTarget
// removes its earlier breadcrumb before adding another. Hover texts are built on first use and
// kept in title; for a procedure, the leading comments are gathered until the header line, which
// is then put first.
std::string_view SearchScriptText() {
    return R"js(// The script of every page: the file tree of the side bar, the search of the project's
// names, the procedure in the breadcrumbs and the hover text of the links within a page.
(function () {
  "use strict";
  var here = decodeURIComponent(window.location.pathname.split("/").pop());

  function element(tag, text) {
    var made = document.createElement(tag);
    if (text !== undefined) made.textContent = text;
    return made;
  }
  function link(href, text) {
    var made = element("a", text);
    made.href = href;
    return made;
  }

  // The side bar's tree: each kind of file, its files under it, this page's marked.
  var tree = document.getElementById("tree");
  if (tree && typeof QUILLBOX_FILES !== "undefined") {
    while (tree.firstChild) tree.removeChild(tree.firstChild);
    // A phone's narrow side bar stands above the page: only the group of this page is open.
    var narrow = window.matchMedia("(max-width: 760px)").matches;
    QUILLBOX_FILES.forEach(function (kind) {
      var group = element("details");
      group.open = !narrow || kind[1].some(function (file) { return file[1] === here; });
      group.appendChild(element("summary", kind[0]));
      var files = element("ul");
      kind[1].forEach(function (file) {
        var item = element("li");
        var to = link(file[1], file[0]);
        if (file[1] === here) { to.setAttribute("aria-current", "page"); }
        item.appendChild(to);
        files.appendChild(item);
      });
      group.appendChild(files);
      tree.appendChild(group);
    });
  }

  // The search: exact names first, then names that start with the text, then names that hold
  // it, letter case ignored; a local variable's procedures in one line under its name.
  var box = document.getElementById("search");
  var list = document.getElementById("results");
  var limit = 200;
  var loading = false;
  function rank(name, wanted) {
    var lower = name.toLowerCase();
    if (lower === wanted) return 0;
    if (lower.lastIndexOf(wanted, 0) === 0) return 1;
    return lower.indexOf(wanted) >= 0 ? 2 : -1;
  }
  function matches(wanted) {
    var ranked = [[], [], []];
    var groups = {};
    for (var i = 0; i < QUILLBOX_INDEX.length; i++) {
      var entry = QUILLBOX_INDEX[i];
      var r = rank(entry[0], wanted);
      if (r < 0) continue;
      if (entry.length > 4) {
        var key = entry[0] + "\u0000" + entry[2];
        if (groups[key]) { groups[key].push(entry); continue; }
        groups[key] = [entry];
        ranked[r].push(groups[key]);
      } else {
        ranked[r].push([entry]);
      }
    }
    return ranked[0].concat(ranked[1], ranked[2]);
  }
  function show(query) {
    if (!list) return;
    while (list.firstChild) list.removeChild(list.firstChild);
    var wanted = query.trim().toLowerCase();
    if (wanted === "") return;
    if (typeof QUILLBOX_INDEX === "undefined") { load(); return; }
    var found = matches(wanted);
    found.slice(0, limit).forEach(function (group) {
      var first = group[0];
      var item = element("li");
      if (first.length > 4) {
        item.appendChild(element("span", first[0]));
        item.appendChild(document.createTextNode(" " + first[1] + " in " + first[2] + ": "));
        group.forEach(function (entry, n) {
          if (n > 0) item.appendChild(document.createTextNode(", "));
          item.appendChild(link(entry[3], entry[4]));
        });
      } else {
        item.appendChild(link(first[3], first[0]));
        item.appendChild(document.createTextNode(" " + first[1] + " in " + first[2]));
      }
      list.appendChild(item);
    });
    if (found.length > limit) list.appendChild(element("li", "first " + limit + " of " + found.length));
    if (found.length === 0) list.appendChild(element("li", "No name contains \u201c" + query.trim() + "\u201d."));
  }
  // The index of names is read when it is first needed.
  function load() {
    if (loading) return;
    loading = true;
    var script = element("script");
    script.src = "search-index.js";
    script.onload = function () { show(box.value); };
    document.body.appendChild(script);
  }
  if (box) {
    box.addEventListener("focus", load);
    box.addEventListener("input", function () {
      var url = new URL(window.location.href);
      if (box.value === "") url.searchParams.delete("q"); else url.searchParams.set("q", box.value);
      window.history.replaceState(null, "", url.href);
      show(box.value);
    });
    var asked = new URLSearchParams(window.location.search).get("q");
    if (asked) { box.value = asked; show(asked); }
  }

  // The breadcrumbs end in the procedure the address names.
  var crumbs = document.querySelector("nav.crumbs");
  var procedure = null;
  function followTarget() {
    if (!crumbs) return;
    var target = window.location.hash ? document.getElementById(decodeURIComponent(window.location.hash.slice(1))) : null;
    var section = target && target.closest ? target.closest("section[id^='p-']") : null;
    if (procedure) { crumbs.removeChild(procedure); procedure = null; }
    if (!section) return;
    procedure = element("span", " / " + section.querySelector("h2").textContent);
    crumbs.appendChild(procedure);
  }
  window.addEventListener("hashchange", followTarget);
  followTarget();

  // A link within the page says, on hover, what it leads to: the line that declares the
  // name, or a procedure's header with the comment above it.
  function lineText(number) {
    var text = "";
    for (var node = number.nextSibling; node; node = node.nextSibling) {
      var part = node.textContent, end = part.indexOf("\n");
      if (end >= 0) return (text + part.slice(0, end)).trim();
      text += part;
    }
    return text.trim();
  }
  function procedureText(section) {
    var comments = [];
    var lines = section.querySelectorAll("pre.code > a[id]");
    for (var i = 0; i < lines.length; i++) {
      var text = lineText(lines[i]);
      if (text === "") continue;
      if (text.charAt(0) === "'" || /^rem\b/i.test(text)) { comments.push(text.replace(/^('|rem)\s?/i, "")); continue; }
      return [text].concat(comments).join("\n");
    }
    return "";
  }
  document.addEventListener("mouseover", function (event) {
    var to = event.target.closest ? event.target.closest("pre.code a") : null;
    if (!to || to.title || to.id) return;
    var href = to.getAttribute("href");
    if (!href || href.charAt(0) !== "#") return;
    var target = document.getElementById(href.slice(1));
    if (!target) return;
    if (target.tagName === "SECTION") to.title = procedureText(target);
    else if (target.parentNode && target.parentNode.tagName === "PRE") to.title = href.slice(2) + ": " + lineText(target);
  });
})();
)js";
}

}  // namespace quillbox::site
