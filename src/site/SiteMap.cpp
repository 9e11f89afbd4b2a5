/*
 * Builds, once in the constructor, tables that say on which page, at which anchor and on which
 * file lines each keyed row stands, and then answers lookups from them. A page's index in pages_
 * equals its source's index, and the per-row vectors are indexed by row number, so both numberings
 * must stay aligned. The pages and line ranges come first, because linking uses, collecting advice
 * and finding handlers all turn a source line or a row into its place through them. The inputs are
 * held by reference and read again by later lookups, so they must outlive the map.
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

// A file name as a page name: letters, digits, ".", "_" and "-" kept, others made "_";
// names met before (ignoring case, as some file systems do) get "-2", "-3" ...
class PageNames {
public:
    // The site's own files count as taken from the start, so a source named "index" gets
    // "index-2.html" and does not overwrite the start page.
    PageNames() : taken_(kReservedPages.begin(), kReservedPages.end()) {}

    // "my form.frm" becomes "my_form.frm.html"; the source's extension stays, so Main.frm and
    // Main.bas get different pages.
    std::string nameFor(std::string_view fileName) {
        std::string stem;
        for (const char c : fileName) {
            // The test is made byte by byte, so a character stored in several bytes becomes as
            // many "_".
            const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                              c == '_' || c == '-';
            stem += kept ? c : '_';
        }
        // A name that starts with a dot would be hidden on Unix-like systems: ".bas" becomes
        // "file.bas.html".
        if (stem.empty() || stem.front() == '.') stem.insert(0, "file");
        return unique(stem, ".html");
    }

    // stem + ending, or with the first free "-N" between them.
    std::string unique(const std::string& stem, std::string_view ending) {
        std::string name = stem + std::string(ending);
        // The insert is both the test and the reservation. Only the lower-case form is stored,
        // while the name handed out keeps its case: after "p-Main", the stem "p-main" with no
        // ending gives "p-main-2".
        for (int n = 2; !taken_.insert(text::LowerAscii(name)).second; ++n)
            name = stem + "-" + std::to_string(n) + std::string(ending);
        return name;
    }

private:
    // Names in lower case; compare against it only with lower-cased text.
    std::set<std::string> taken_;
};

// The anchor of a section: its name without the brackets, blanks as "-".
std::string SectionAnchor(std::string_view name) {
    std::string anchor;
    for (const char c : name) {
        // "(General Part)" reaches IdPart as "General-Part".
        if (c == '(' || c == ')') continue;
        anchor += c == ' ' ? '-' : c;
    }
    return IdPart(anchor);
}

}  // namespace

bool SiteMap::IsProcedure(const project::ProcedureRow& row) {
    // A name in brackets marks a section. The test for an empty name has to come before front().
    return !row.key.empty() && !row.name.empty() && row.name.front() != '(';
}

std::string_view SiteMap::CalledName(const project::ProcedureRow& row) {
    return text::TrimBlanks(project::SearchName(row.name));
}

std::string_view SiteMap::ShownName(const project::ProcedureRow& row) {
    std::string_view name = text::TrimBlanks(row.name);
    // The order counts: "Static Sub Main" loses "Static " first and "Sub " next, leaving "Main".
    // "Property Get Caption" matches none of them and stays whole.
    for (const std::string_view keyword : {"Static ", "Sub ", "Function "})
        if (text::StartsWithIgnoringCase(name, keyword)) name.remove_prefix(keyword.size());
    return name;
}

SiteMap::SiteMap(const project::Project& project, const SiteInputs& inputs) : inputs_(inputs) {
    // A count below 0 is taken as 0 before the cast, which would otherwise make it a huge size.
    const auto rows = static_cast<std::size_t>(std::max<RowNumber>(project.procedures.rowCount(), 0));
    // Rows are numbered from 1, so one extra slot lets a row number serve as the index. Slot 0
    // stands for no row and keeps kNoPage.
    pageOfRow_.assign(rows + 1, kNoPage);
    anchors_.resize(rows + 1);
    linesOfRow_.resize(rows + 1);
    // This must run before the steps below: nameAnchors walks the rows of the pages, and rowAt and
    // pageOf answer from what is filled in here.
    placeRows(project);
    nameAnchors(project.procedures);
    linkUses(project.procedures, inputs.procedureUses);
    collectAdvice(project.procedures, inputs.counsel);
    // A handler is tied to a row by the line of its header; one whose header lies in no keyed row
    // is left out.
    for (std::size_t i = 0; i < inputs.handlers.size(); ++i)
        if (const RowNumber row = rowAt(inputs.handlers[i].header); row != 0) handlerRows_.emplace_back(row, i);
    // Sorted by row and then by index, as the binary search in handlerOf needs.
    std::sort(handlerRows_.begin(), handlerRows_.end());
}

const EventHandler* SiteMap::handlerOf(RowNumber row) const {
    // Index 0 is the lowest possible partner, so the search lands on the row's first handler: with
    // (7,2) and (7,5) stored, looking for (7,0) finds (7,2).
    const auto found = std::lower_bound(handlerRows_.begin(), handlerRows_.end(), std::pair<RowNumber, std::size_t>(row, 0));
    return found == handlerRows_.end() || found->first != row ? nullptr : &inputs_.handlers[found->second];
}

std::span<const DeclaredName> SiteMap::declaredOn(std::size_t page) const {
    // A page past the end of the list, kNoPage included, has no declared names.
    return page < inputs_.declared.size() ? std::span<const DeclaredName>(inputs_.declared[page]) : std::span<const DeclaredName>();
}

const DeclaredName* SiteMap::declarationOf(const CodeLink& link) const {
    const std::span<const DeclaredName> declared = declaredOn(link.declared.source);
    // Declarations are counted from 1, with 0 for none: 3 means declared[2], and a number above
    // the size gives no declaration.
    return link.declaration == 0 || link.declaration > declared.size() ? nullptr : &declared[link.declaration - 1];
}

std::optional<std::string> SiteMap::userControlPage(std::string_view type) const {
    // "Project1.ctlDial" is looked up as "ctlDial"; a type without a dot is looked up whole.
    const std::size_t dot = type.rfind('.');
    const std::string_view name = dot == std::string_view::npos ? type : type.substr(dot + 1);
    // Pages and module names run in parallel by source index, so the walk ends with the shorter
    // list. The first match wins.
    for (std::size_t i = 0; i < pages_.size() && i < inputs_.moduleNames.size(); ++i)
        if (text::EqualsIgnoringCase(text::LastChars(pages_[i].fileName, 4), ".ctl") &&
            text::EqualsIgnoringCase(inputs_.moduleNames[i], name))
            return pages_[i].page;
    return std::nullopt;
}

// Each loaded file's page takes the keyed rows read from it: a page for every loaded
// source, in their order.
void SiteMap::placeRows(const project::Project& project) {
    // One set of names serves all sources, so files of the same name in different folders still
    // get pages of their own.
    PageNames names;
    const std::string projectFolder = project::FolderOf(project.openedPath);
    // A source without rows gets a page too; skipping it would shift the later indices away from
    // row.source.
    for (const project::LoadedSource& source : project.loadedSources)
        pages_.push_back({source.entry, source.path, project::RelativeFile(source.path, projectFolder),
                          names.nameFor(project::FileNameOf(source.entry)), {}});
    const project::ProcedureTable& table = project.procedures;
    // Going up by row number leaves each page's rows ascending, which rowAt's search builds on.
    for (RowNumber next = 1; next <= table.rowCount(); ++next) {
        const project::ProcedureRow& row = table.row(next);
        // A row passed over here keeps kNoPage, and rowAt never finds it.
        if (row.key.empty() || row.source >= pages_.size()) continue;
        pages_[row.source].rows.push_back(next);
        pageOfRow_[Index(next)] = row.source;
        linesOfRow_[Index(next)] = {row.lines.fileLine(0), row.lines.lastFileLine()};
    }
}

void SiteMap::nameAnchors(const project::ProcedureTable& table) {
    for (const SourcePage& page : pages_) {
        // Anchors need to be unique only within their page, so each page starts afresh.
        PageNames taken;
        for (const RowNumber r : page.rows) {
            const project::ProcedureRow& row = table.row(r);
            // The "p-" sets procedures apart from sections, and the page script looks for it to
            // name the current procedure. A property's Get and Let share one called name, so the
            // later of them gets "-2".
            const std::string stem = IsProcedure(row) ? "p-" + IdPart(CalledName(row)) : SectionAnchor(row.name);
            anchors_[Index(r)] = taken.unique(stem, "");
        }
    }
}

// A procedure is no referrer of itself, and a use in a section is no procedure's.
void SiteMap::linkUses(const project::ProcedureTable& table, const std::vector<ProcedureUse>& uses) {
    // Each row gets a list, even an empty one, so that referrersOf and calleesOf can index without
    // a test.
    referrers_.resize(pageOfRow_.size());
    callees_.resize(pageOfRow_.size());
    for (const ProcedureUse& use : uses) {
        const RowNumber from = rowAt(use.from);
        const RowNumber to = rowAt(use.to);
        // The tests for 0 come first, so table.row is asked only for rows that were found.
        if (from == 0 || to == 0 || from == to || !IsProcedure(table.row(from)) || !IsProcedure(table.row(to))) continue;
        referrers_[Index(to)].push_back(static_cast<std::uint32_t>(from));
        callees_[Index(from)].push_back(static_cast<std::uint32_t>(to));
    }
    for (auto* lists : {&referrers_, &callees_}) {
        for (std::vector<std::uint32_t>& rows : *lists) {
            // Several calls between the same two procedures count once: 9, 4, 9 becomes 4, 9.
            std::sort(rows.begin(), rows.end());
            rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        }
    }
}

RowNumber SiteMap::rowAt(SourceLine place) const {
    if (place.source >= pages_.size()) return 0;
    const std::vector<RowNumber>& rows = pages_[place.source].rows;
    const auto after = std::upper_bound(rows.begin(), rows.end(), place.line,
                                        [this](std::uint32_t line, RowNumber r) { return line < linesOfRow_[Index(r)].first; });
    if (after == rows.begin()) return 0;
    const RowNumber row = *std::prev(after);
    return place.line <= linesOfRow_[Index(row)].second ? row : 0;
}

// A link to a place of its own page names the place alone: the pages of dense code hold
// several links a line.
std::optional<std::string> SiteMap::hrefOf(const CodeLink& link, RowNumber from) const {
    // A link whose source has no page is dropped before pages_ is indexed.
    if (link.declared.source >= pages_.size()) return std::nullopt;
    const bool samePage = pageOf(from) == link.declared.source;
    const std::string page = samePage ? std::string() : pages_[link.declared.source].page;
    switch (link.target) {
        // The full page name is needed even from the page itself, since the local page string is
        // empty there.
        case LinkTarget::Source: return pages_[link.declared.source].page;
        case LinkTarget::Line: return page + "#L" + std::to_string(link.declared.line);
        // The list of uses is named by the link's own line and column, not by the declared line.
        case LinkTarget::References: return page + "#" + UsesId(link.line, link.column);
        case LinkTarget::Procedure: break;
    }
    const RowNumber row = rowAt(link.declared);
    // A link to its own row, such as a procedure's name used inside it, is left as plain text by
    // giving no address.
    if (row == 0 || row == from) return std::nullopt;
    return page + "#" + anchors_[Index(row)];
}

// An item the index does not know keeps the name of CodeCounsel's group and is marked at
// the top of its row.
void SiteMap::collectAdvice(const project::ProcedureTable& table, const CounselNames& counsel) {
    adviceOfRow_.resize(pageOfRow_.size());
    const auto add = [&](const std::vector<CounselName>& list, std::string_view group) {
        for (const CounselName& found : list) {
            // Items that are not removable, or whose row is on no page, get no advice and take no
            // number.
            if (!found.removable || pageOf(found.row) == kNoPage) continue;
            const project::ProcedureRow& row = table.row(found.row);
            // An item with a known line already has its name. Otherwise a procedure takes the name
            // of its row, and other groups look up their upper-case name in the row's code.
            std::string name(found.line != 0 ? std::string_view(found.name)
                             : group == "Procedure" ? CalledName(row)
                                                    : NameAsWritten(row.code, found.name));
            if (name.ends_with('(')) name.pop_back();  // an array as the variable rule keeps it
            // The index is noted before the item is added, so it is the position the item is about
            // to take. The id counts from 1: the item at index 0 is "advice-1".
            adviceOfRow_[Index(found.row)].push_back(advice_.size());
            advice_.push_back({found.what.empty() ? std::string(group) : found.what, std::move(name), found.row,
                               "advice-" + std::to_string(advice_.size() + 1), found.procedure, found.line});
        }
    };
    // The order of these calls sets the order of advice() and the numbers in the ids.
    add(counsel.procedures, "Procedure");
    add(counsel.declares, "Declaration");
    add(counsel.globals, "Constant");
    add(counsel.variables, "Variable");
}

std::size_t SiteMap::pageOf(RowNumber row) const {
    // The sign is tested before Index casts the row, so 0 and negative rows give kNoPage.
    return row > 0 && Index(row) < pageOfRow_.size() ? pageOfRow_[Index(row)] : kNoPage;
}

std::string_view NameAsWritten(std::string_view code, std::string_view upperName) {
    // In "Const MaxRows = 5", "MAXROWS" gives "MaxRows". The result is a view into one of the two
    // arguments, so that text must live as long as the result is used.
    const std::size_t at = text::FindIgnoringCase(code, upperName);
    return at == std::string_view::npos ? upperName : code.substr(at, upperName.size());
}

// The row must be on a page: neither kNoPage nor the row's range is tested here.
std::string SiteMap::hrefOf(RowNumber row) const { return pages_[pageOf(row)].page + "#" + anchors_[Index(row)]; }

std::string UsesId(std::uint32_t line, std::uint32_t column) {
    return "u" + std::to_string(line) + "-" + std::to_string(column);
}

}  // namespace quillbox::site
