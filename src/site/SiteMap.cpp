/*
 * Turns the project's row table into the lookups the site's pages are written from: the page and
 * anchor of a row, who refers to whom, the row a used name leads to, and the advice marked on a
 * row. The constructor does all the work, in a fixed order. Pages come first, because anchors,
 * definitions and advice are found through them; afterwards the const queries only read. The
 * vectors kept by row share one index, the row number, with slot 0 standing for no row.
 */
#include "site/SiteMap.h"

#include "base/Text.h"
#include "project/Project.h"
#include "project/SourcePaths.h"
#include "project/SourceReader.h"
#include "site/HtmlText.h"
#include "site/SitePages.h"

#include <algorithm>
#include <set>

namespace quillbox::site {

namespace {

using project::RowNumber;

bool IsFormFile(std::string_view fileName) { return text::EqualsIgnoringCase(text::LastChars(fileName, 4), ".frm"); }

// A file name as a page name: letters, digits, ".", "_" and "-" kept, others made "_";
// names met before (ignoring case, as some file systems do) get "-2", "-3" ...
class PageNames {
public:
    // Seeding with the fixed file names keeps a source from taking one of them: a file named
    // "index" gets "index-2.html".
    PageNames() : taken_(kReservedPages.begin(), kReservedPages.end()) {}

    std::string nameFor(std::string_view fileName) {
        std::string stem;
        for (const char c : fileName) {
            const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                              c == '_' || c == '-';
            // This goes byte by byte, so a character stored as two bytes outside ASCII becomes
            // "__".
            stem += kept ? c : '_';
        }
        // A name with nothing before its dot, such as ".frm", becomes "file.frm", so no page name
        // is empty or starts with a dot.
        if (stem.empty() || stem.front() == '.') stem.insert(0, "file");
        return unique(stem, ".html");
    }

    // stem + ending, or with the first free "-N" between them.
    std::string unique(const std::string& stem, std::string_view ending) {
        std::string name = stem + std::string(ending);
        // The insert both tests and claims the name, in lower case. Once "a.frm.html" is taken,
        // the stem "A.frm" yields "A.frm-2.html".
        for (int n = 2; !taken_.insert(text::LowerAscii(name)).second; ++n)
            name = stem + "-" + std::to_string(n) + std::string(ending);
        return name;
    }

private:
    std::set<std::string> taken_;
};

// The anchor of a section: its name without the brackets, blanks as "-".
std::string SectionAnchor(std::string_view name) {
    std::string anchor;
    for (const char c : name) {
        if (c == '(' || c == ')') continue;
        anchor += c == ' ' ? '-' : c;
    }
    return IdPart(anchor);
}

}  // namespace

bool SiteMap::IsProcedure(const project::ProcedureRow& row) {
    return !row.key.empty() && !row.name.empty() && row.name.front() != '(';
}

std::string_view SiteMap::CalledName(const project::ProcedureRow& row) {
    return text::TrimBlanks(project::SearchName(row.name));
}

std::string_view SiteMap::ShownName(const project::ProcedureRow& row) {
    std::string_view name = text::TrimBlanks(row.name);
    // The keywords are tried in this order, so "Static Function Total" loses both words, while
    // "Property Get Width" stays whole.
    for (const std::string_view keyword : {"Static ", "Sub ", "Function "})
        if (text::StartsWithIgnoringCase(name, keyword)) name.remove_prefix(keyword.size());
    return name;
}

SiteMap::SiteMap(const project::Project& project, std::vector<std::vector<std::uint32_t>> referrers,
                 const CounselNames& counsel)
    : referrers_(std::move(referrers)) {
    const auto rows = static_cast<std::size_t>(std::max<RowNumber>(project.procedures.rowCount(), 0));
    pageOfRow_.assign(rows + 1, kNoPage);
    anchors_.resize(rows + 1);
    placeRows(project);
    nameAnchors(project.procedures);
    // Evens out a list shorter or longer than the table, so that a row number can index it and
    // linkCallees can take its size from it.
    referrers_.resize(rows + 1);
    linkCallees();
    addDefinitions(project.procedures, counsel);
    collectAdvice(project.procedures, counsel);
}

// Each loaded file takes the keyed rows that carry its name, from where the last file's
// rows ended.
void SiteMap::placeRows(const project::Project& project) {
    const project::ProcedureTable& table = project.procedures;
    PageNames names;
    const std::string projectFolder = project::FolderOf(project.openedPath);
    // The cursor runs on from source to source and stops at the first keyed row of another file,
    // so rows must lie in load order. A source without rows still gets a page, which keeps page
    // indices equal to load-order positions.
    RowNumber next = 1;
    for (const project::LoadedSource& source : project.loadedSources) {
        SourcePage page{source.entry, source.path, project::RelativeFile(source.path, projectFolder),
                        names.nameFor(project::FileNameOf(source.entry)), {}};
        for (; next <= table.rowCount(); ++next) {
            const project::ProcedureRow& row = table.row(next);
            if (row.key.empty()) continue;
            if (row.fileName != source.entry) break;
            page.rows.push_back(next);
            // The page is pushed only after its rows are gathered, so the present size is already
            // its index.
            pageOfRow_[Index(next)] = pages_.size();
        }
        pages_.push_back(std::move(page));
    }
}

void SiteMap::nameAnchors(const project::ProcedureTable& table) {
    for (const SourcePage& page : pages_) {
        PageNames taken;
        for (const RowNumber r : page.rows) {
            const project::ProcedureRow& row = table.row(r);
            const std::string stem = IsProcedure(row) ? "p-" + IdPart(CalledName(row)) : SectionAnchor(row.name);
            anchors_[Index(r)] = taken.unique(stem, "");
        }
    }
}

void SiteMap::linkCallees() {
    callees_.resize(referrers_.size());
    // Turns the lists round: 2 in referrers_[5] puts 5 into callees_[2]. Counting r upwards leaves
    // the callees in row order, and a referrer beyond the table is dropped.
    for (std::size_t r = 0; r < referrers_.size(); ++r)
        for (const std::uint32_t referrer : referrers_[r])
            if (referrer < callees_.size()) callees_[referrer].push_back(static_cast<std::uint32_t>(r));
}

void SiteMap::define(std::string_view name, RowNumber row, bool wholeProject) {
    if (pageOf(row) == kNoPage) return;
    Definitions& definitions = definitions_[text::UpperAscii(name)];
    definitions.onPages.emplace_back(pageOf(row), row);
    // The first project-wide definition wins, so the order of the calls sets the preference:
    // procedures page by page, then declares, then globals.
    if (wholeProject && definitions.seenEverywhere == 0) definitions.seenEverywhere = row;
}

void SiteMap::addDefinitions(const project::ProcedureTable& table, const CounselNames& counsel) {
    for (const SourcePage& page : pages_) {
        const bool form = IsFormFile(page.fileName);
        for (const RowNumber r : page.rows)
            if (IsProcedure(table.row(r))) define(CalledName(table.row(r)), r, !form);
    }
    for (const auto* list : {&counsel.declares, &counsel.globals})
        for (const CounselName& found : *list) define(found.name, found.row, true);
    // A form's variables; a procedure's own are declared in plain sight.
    for (const CounselName& found : counsel.variables)
        if (!IsProcedure(table.row(found.row))) define(found.name, found.row, false);
    // The later lists were appended after the procedures of all pages, but definitionOf searches
    // by halving and needs page order. The stable sort keeps a page's procedure ahead of a
    // variable of the same name.
    for (auto& [name, definitions] : definitions_)
        std::stable_sort(definitions.onPages.begin(), definitions.onPages.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
}

RowNumber SiteMap::definitionOf(std::string_view name, std::size_t page) const {
    const auto found = definitions_.find(text::UpperAscii(name));
    if (found == definitions_.end()) return 0;
    const auto& onPages = found->second.onPages;
    // With onPages (0,4), (2,30), (2,41) and seenEverywhere 4, page 2 gives row 30, the first of
    // its own; page 1 has none and falls back to row 4.
    const auto onPage = std::lower_bound(onPages.begin(), onPages.end(), page,
                                         [](const auto& definition, std::size_t p) { return definition.first < p; });
    return onPage != onPages.end() && onPage->first == page ? onPage->second : found->second.seenEverywhere;
}

void SiteMap::collectAdvice(const project::ProcedureTable& table, const CounselNames& counsel) {
    adviceOfRow_.resize(pageOfRow_.size());
    const auto add = [&](const std::vector<CounselName>& list, std::string_view what) {
        for (const CounselName& found : list) {
            if (!found.removable || pageOf(found.row) == kNoPage) continue;
            const project::ProcedureRow& row = table.row(found.row);
            std::string name(what == "Procedure" ? CalledName(row) : NameAsWritten(row.code, found.name));
            // The index is taken before the item is pushed, while ids count from 1: the first item
            // is advice()[0] with the id "advice-1".
            adviceOfRow_[Index(found.row)].push_back(advice_.size());
            advice_.push_back({std::string(what), std::move(name), found.row,
                               "advice-" + std::to_string(advice_.size() + 1)});
        }
    };
    add(counsel.procedures, "Procedure");
    add(counsel.declares, "Declare");
    add(counsel.globals, "Constant");
    add(counsel.variables, "Variable");
}

std::size_t SiteMap::pageOf(RowNumber row) const {
    return row > 0 && Index(row) < pageOfRow_.size() ? pageOfRow_[Index(row)] : kNoPage;
}

std::string_view NameAsWritten(std::string_view code, std::string_view upperName) {
    const std::size_t at = text::FindIgnoringCase(code, upperName);
    // Only case can differ, so the match has the length of upperName. The result is a view into
    // one of the two arguments and must not outlive it.
    return at == std::string_view::npos ? upperName : code.substr(at, upperName.size());
}

// The row must be on a page, since kNoPage is no index into pages_; check pageOf first when that
// is not certain.
std::string SiteMap::hrefOf(RowNumber row) const { return pages_[pageOf(row)].page + "#" + anchors_[Index(row)]; }

}  // namespace quillbox::site
