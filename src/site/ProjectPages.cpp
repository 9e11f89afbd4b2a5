/*
 * Builds the project-wide pages and the two data scripts as strings; nothing is written to disk
 * here. The map supplies pages, rows and advice, the project its procedure rows, and the frame
 * what surrounds each page's content. File names and code names stay in the project's own bytes
 * until text() or the search entry decodes them, so they are sorted and matched undecoded. The
 * project, map, decoder and frame are held by reference and must outlive the object.
 */
#include "site/ProjectPages.h"

#include "base/Json.h"
#include "base/Text.h"
#include "project/LineReader.h"
#include "project/Project.h"
#include "project/SourcePaths.h"
#include "project/SourceReader.h"
#include "project/Statistics.h"
#include "site/HtmlText.h"
#include "site/SitePages.h"
#include "site/SourcePage.h"

#include <algorithm>
#include <map>

namespace quillbox::site {

namespace {

using project::RowNumber;

// Puts html in as it stands, so the caller passes markup or text already escaped, such as the
// result of link() or text().
std::string Cell(const std::string& html, const char* kind = "td") {
    return "<" + std::string(kind) + ">" + html + "</" + std::string(kind) + ">";
}

std::string NumberCell(std::size_t number) { return "<td class=\"number\">" + std::to_string(number) + "</td>"; }

}  // namespace

// The title comes back decoded but not escaped, because SiteFrame escapes it wherever it writes
// it.
std::string ProjectPages::TitleOf(const project::Project& project, const CodeDecoder& decoder) {
    return decoder.textAsUtf8(project.info.title.empty() ? project::FileNameOf(project.openedPath) : project.info.title);
}

// Decoding comes first, since escaping expects UTF-8. Text that is UTF-8 already must not come
// through here, or it would be decoded twice.
std::string ProjectPages::text(std::string_view bytes) const { return Escaped(decoder_.textAsUtf8(bytes)); }

// Only bytes is decoded; href is escaped as given, so it must be UTF-8 already.
std::string ProjectPages::link(const std::string& href, std::string_view bytes) const {
    return "<a href=\"" + Escaped(href) + "\">" + text(bytes) + "</a>";
}

std::string ProjectPages::rowLink(RowNumber row, std::string_view bytes) const { return link(map_.hrefOf(row), bytes); }

// Blank lines give no item. Without any item the result is empty rather than an empty list, so
// callers can append it untested.
std::string ProjectPages::orphanList(const std::string& orphanText) const {
    std::string html;
    for (project::LineReader lines(orphanText); !lines.atEnd();) {
        const std::string_view line = lines.next();
        if (!line.empty()) html += "<li>" + text(line) + "</li>\n";
    }
    return html.empty() ? html : "<ul>\n" + html + "</ul>\n";
}

// Each project's name (the start-up project's in bold) and links to its files' pages.
std::string ProjectPages::projectList() const {
    // A project opened without a group gets no section at all, not an empty one.
    const project::GroupScopes& group = project_.group;
    if (group.empty()) return {};
    std::string html = "<section id=\"projects\">\n<h2>Projects</h2>\n";
    for (std::size_t p = 0; p < group.projectFiles.size(); ++p) {
        const std::string name = text(group.projectFiles[p]);
        // Only the first project can be the start-up one, and only when the group says so.
        const bool startup = p == 0 && group.startupFirst;
        html += "<h3>" + (startup ? "<strong>" + name + "</strong> (start-up)" : name) + "</h3>\n<ul>\n";
        // A source's number serves as its page's place in the map, so the pages must stay in
        // source order. A number past the last page is skipped.
        for (const std::uint32_t source : group.sources[p])
            if (source < map_.pages().size())
                html += "<li>" + link(map_.pages()[source].page, map_.pages()[source].fileName) + "</li>\n";
        html += "</ul>\n";
    }
    return html + "</section>\n";
}

// facts runs parallel to the map's pages and is indexed unchecked, so it needs an entry for each
// page, in the same order.
std::string ProjectPages::startPage(const std::vector<PageFacts>& facts, const std::string& orphanText) const {
    std::string html = frame_.pageStart({}, frame_.project(), {});
    html += projectList();
    html += "<section id=\"information\">\n<h2>Project information</h2>\n<table>\n";
    for (const project::InformationItem& item : project::ProjectInformationItems(project_))
        html += "<tr>" + Cell(text(item.caption), "th") + Cell(text(item.value)) + "</tr>\n";
    html += "</table>\n</section>\n";
    html += "<section id=\"files\">\n<h2>Files</h2>\n<table>\n<tr><th>File</th><th>Kind</th><th>Lines</th>"
            "<th>Procedures</th></tr>\n";
    for (std::size_t i = 0; i < map_.pages().size(); ++i) {
        const SourcePage& page = map_.pages()[i];
        // A page's rows can hold more than procedures, so they are counted by the test that also
        // picks the rows of the index and the search.
        const std::size_t procedures = static_cast<std::size_t>(std::count_if(
            page.rows.begin(), page.rows.end(), [&](RowNumber r) { return SiteMap::IsProcedure(project_.procedures.row(r)); }));
        html += "<tr>" + Cell(link(page.page, page.fileName)) + Cell(std::string(KindOfSource(page.fileName))) +
                NumberCell(facts[i].lines) + NumberCell(procedures) + "</tr>\n";
    }
    html += "</table>\n</section>\n";
    html += "<section id=\"advice-summary\">\n<h2>Advice</h2>\n";
    // The map adds up items by kind and sorts the kinds: items of kinds B, A, B give "finds 3
    // items that are not used; A: 1; B: 2".
    std::map<std::string, std::size_t> counts;
    for (const AdviceItem& item : map_.advice()) ++counts[item.what];
    html += "<p>CodeCounsel finds " + std::to_string(map_.advice().size()) + " items that are not used";
    for (const auto& [what, count] : counts) html += "; " + what + ": " + std::to_string(count);
    html += ". <a href=\"advice.html\">All advice</a></p>\n" + orphanList(orphanText) + "</section>\n";
    html += SiteFrame::PageEnd();
    return html;
}

// Sorts on a key of name, tab and file name, so that procedures of one name follow each other by
// module. The key is later split to fill the two columns.
std::string ProjectPages::procedureIndex() const {
    std::vector<std::pair<std::string, RowNumber>> entries;
    for (const SourcePage& page : map_.pages())
        for (const RowNumber r : page.rows)
            if (SiteMap::IsProcedure(project_.procedures.row(r)))
                entries.emplace_back(std::string(SiteMap::CalledName(project_.procedures.row(r))) + text::kTab +
                                         page.fileName,
                                     r);
    // Entries that compare equal, such as names in one file that differ only in case, keep the
    // order of the page's rows.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return text::BeforeIgnoringCase(a.first, b.first); });
    std::string html = frame_.pageStart("Procedures", "Procedures", {{"Procedures", {}}});
    html += "<table>\n<tr><th>Procedure</th><th>Module</th></tr>\n";
    for (const auto& [entry, row] : entries) {
        // The first tab ends the name, which holds none itself; what follows is the file name.
        const std::size_t tab = entry.find(text::kTab);
        html += "<tr>" + Cell(rowLink(row, std::string_view(entry).substr(0, tab))) +
                Cell(text(std::string_view(entry).substr(tab + 1))) + "</tr>\n";
    }
    html += "</table>\n";
    html += SiteFrame::PageEnd();
    return html;
}

// The table's start and end hang on the same test for an empty advice list, so the two must change
// together.
std::string ProjectPages::advicePage(const std::string& orphanText) const {
    std::string html = frame_.pageStart("Advice", "Advice", {{"Advice", {}}});
    if (map_.advice().empty()) html += "<p>CodeCounsel finds nothing that is not used.</p>\n";
    else html += "<table>\n<tr><th>Item</th><th>Name</th><th>Module</th></tr>\n";
    for (const AdviceItem& item : map_.advice()) {
        // The page number is used without a test for kNoPage, so an advice item's row must have a
        // page.
        const SourcePage& page = map_.pages()[map_.pageOf(item.row)];
        // A mark at its item's line is reached by the line, which the page highlights.
        const bool atLine = item.line != 0 && map_.rowAt({static_cast<std::uint32_t>(map_.pageOf(item.row)), item.line}) == item.row;
        const std::string place = atLine ? "#L" + std::to_string(item.line) : "#" + item.id;
        html += "<tr>" + Cell(text(item.kind())) + Cell(link(page.page + place, item.name)) +
                Cell(text(page.fileName)) + "</tr>\n";
    }
    if (!map_.advice().empty()) html += "</table>\n";
    if (!orphanText.empty()) html += "<h2>Graphics files</h2>\n" + orphanList(orphanText);
    html += SiteFrame::PageEnd();
    return html;
}

std::string ProjectPages::searchIndex(const CounselNames& counsel) const {
    std::string js = "var QUILLBOX_INDEX = [\n";
    const auto json = [](std::string_view utf8) { return base::JsonString(utf8, base::JsonText::Utf8); };
    // Decodes name, file and procedure, but takes what and href as UTF-8. The fifth element is
    // written only when there is a procedure.
    const auto entry = [&](std::string_view name, std::string_view what, std::string_view file, const std::string& href,
                           std::string_view procedure = {}) {
        js += "[" + json(decoder_.textAsUtf8(name)) + "," + json(what) + "," + json(decoder_.textAsUtf8(file)) + "," +
              json(href);
        if (!procedure.empty()) js += "," + json(decoder_.textAsUtf8(procedure));
        js += "],\n";
    };
    for (const SourcePage& page : map_.pages()) {
        entry(page.fileName, "File", page.fileName, page.page);
        for (const RowNumber r : page.rows)
            if (SiteMap::IsProcedure(project_.procedures.row(r)))
                entry(SiteMap::CalledName(project_.procedures.row(r)), "Procedure", page.fileName, map_.hrefOf(r));
    }
    // A local variable's entry names its procedure too: the search shows the procedures of
    // one name in one line.
    const auto entries = [&](const std::vector<CounselName>& list, std::string_view group) {
        for (const CounselName& found : list) {
            // A row without a page offers nothing to link to, so its name is left out.
            if (map_.pageOf(found.row) == SiteMap::kNoPage) continue;
            const project::ProcedureRow& row = project_.procedures.row(found.row);
            std::string_view name = found.name;
            if (name.ends_with('(')) name.remove_suffix(1);  // an array as the variable rule keeps it
            const std::string_view what = found.what.empty() ? group : std::string_view(found.what);
            const std::string href = found.line == 0 ? map_.hrefOf(found.row)
                                                     : map_.pages()[map_.pageOf(found.row)].page + "#L" + std::to_string(found.line);
            // A name without a line may come in upper case, so its spelling is looked up in the
            // row's code.
            entry(found.line == 0 ? NameAsWritten(row.code, text::UpperAscii(name)) : name, what, row.fileName, href,
                  found.procedure);
        }
    };
    entries(counsel.declares, "Declaration");
    entries(counsel.globals, "Constant");
    entries(counsel.variables, "Variable");
    // Takes the comma after the last entry but keeps the line break, as JSON allows no trailing
    // comma. An empty list ends in "[" and a line break and stays as it is.
    if (js.ends_with(",\n")) js.erase(js.size() - 2, 1);
    return js + "];\n";
}

std::string ProjectPages::fileList() const {
    const auto json = [](std::string_view utf8) { return base::JsonString(utf8, base::JsonText::Utf8); };
    std::string js = "var QUILLBOX_FILES = [";
    // The outer loop runs over the kinds, so their order sets the order of the groups, and files
    // keep page order within each.
    for (const SourceKind& kind : SourceKinds()) {
        std::string files;
        for (const SourcePage& page : map_.pages())
            if (KindOfSource(page.fileName) == kind.name)
                files += std::string(files.empty() ? "" : ",") + "[" + json(decoder_.textAsUtf8(page.fileName)) + "," +
                         json(page.page) + "]";
        // A kind without files is left out. Only before the first group does js end with "[", so
        // each later group gets a comma in front.
        if (!files.empty()) js += std::string(js.ends_with("[") ? "" : ",") + "\n[" + json(kind.plural) + ", [" + files + "]]";
    }
    return js + "\n];\n";
}

}  // namespace quillbox::site
