#pragma once

#include "project/ProcedureTable.h"
#include "site/SiteInputs.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillbox::project {
struct Project;
}

namespace quillbox::site {

// One source file of the site and its page.
struct SourcePage {
    std::string fileName;                 // the name its rows carry
    std::string path;                     // where it was read from
    std::string shownPath;                // that path relative to the project's folder, "/" between folders
    std::string page;                     // its page, "frmMain.frm.html"
    std::vector<project::RowNumber> rows; // its keyed rows, in table order
};

// A removable item CodeCounsel found, marked where it is defined.
struct AdviceItem {
    std::string what;  // "Procedure", "Declaration", "Constant", "Variable", "Local variable" ...
    std::string name;
    project::RowNumber row = 0;
    std::string id;          // its mark's id on the row's page
    std::string procedure;   // of a local variable
    std::uint32_t line = 0;  // the file line its mark sits at; 0: at the top of its row's section

    // "Local variable of Main", "Constant".
    std::string kind() const { return procedure.empty() ? what : what + " of " + procedure; }
};

// Where everything of the site is: each row's page, anchor and file lines, the uses
// between procedures (referrers and callees, by row), where a link of the code leads, and
// the advice.
class SiteMap {
public:
    static constexpr std::size_t kNoPage = std::numeric_limits<std::size_t>::max();

    // inputs are kept by reference.
    SiteMap(const project::Project& project, const SiteInputs& inputs);

    const std::vector<SourcePage>& pages() const { return pages_; }
    const std::vector<AdviceItem>& advice() const { return advice_; }

    // The page a row is shown on, kNoPage for a row on none.
    std::size_t pageOf(project::RowNumber row) const;
    const std::string& anchorOf(project::RowNumber row) const { return anchors_[Index(row)]; }
    // "page.html#anchor" of a row on a page.
    std::string hrefOf(project::RowNumber row) const;
    // The keyed row that holds a line of a source, 0 for none.
    project::RowNumber rowAt(SourceLine place) const;
    // "page.html#..." of where a link of the code in row `from` leads; nothing when it
    // leads to no row on a page, or to row `from` itself.
    std::optional<std::string> hrefOf(const CodeLink& link, project::RowNumber from) const;
    // For a procedure row: the procedure rows that use it, and the procedures it uses, in
    // row order.
    const std::vector<std::uint32_t>& referrersOf(project::RowNumber row) const { return referrers_[Index(row)]; }
    const std::vector<std::uint32_t>& calleesOf(project::RowNumber row) const { return callees_[Index(row)]; }
    // The advice items marked on a row, as indices into advice().
    const std::vector<std::size_t>& adviceOn(project::RowNumber row) const { return adviceOfRow_[Index(row)]; }
    // The event of its object that calls a procedure row, if the index found one.
    const EventHandler* handlerOf(project::RowNumber row) const;
    // The names a page's source declares outside procedures.
    std::span<const DeclaredName> declaredOn(std::size_t page) const;
    // The declaration a link leads to, if it is one outside procedures.
    const DeclaredName* declarationOf(const CodeLink& link) const;
    // The page of the project's own user control of a control's type ("Project1.ctlDial"):
    // the user control whose module has the name after the last ".", ignoring case.
    std::optional<std::string> userControlPage(std::string_view type) const;

    // A procedure's name as code calls it: without "Sub ", "Property Get " and the like,
    // and without the blank the oldest files write before "(".
    static std::string_view CalledName(const project::ProcedureRow& row);
    // A procedure's name as references show it: without "Sub " or "Function ", with
    // "Property Get " and the like, which tell a property's procedures apart.
    static std::string_view ShownName(const project::ProcedureRow& row);
    // True for a row that holds a procedure, not a section.
    static bool IsProcedure(const project::ProcedureRow& row);

private:
    static std::size_t Index(project::RowNumber row) { return static_cast<std::size_t>(row); }
    void placeRows(const project::Project& project);
    void nameAnchors(const project::ProcedureTable& table);
    void linkUses(const project::ProcedureTable& table, const std::vector<ProcedureUse>& uses);
    void collectAdvice(const project::ProcedureTable& table, const CounselNames& counsel);

    std::vector<SourcePage> pages_;
    std::vector<std::size_t> pageOfRow_;
    std::vector<std::string> anchors_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> linesOfRow_;  // its first and last file line
    std::vector<std::vector<std::uint32_t>> referrers_;
    std::vector<std::vector<std::uint32_t>> callees_;
    std::vector<AdviceItem> advice_;
    std::vector<std::vector<std::size_t>> adviceOfRow_;
    const SiteInputs& inputs_;
    std::vector<std::pair<project::RowNumber, std::size_t>> handlerRows_;  // sorted by row
};

// The id of the list of uses of the name declared at a line and column: "u14-14".
std::string UsesId(std::uint32_t line, std::uint32_t column);

// A name CodeCounsel keeps in upper case as the code writes it (the first spelling found
// ignoring case), or as it is when the code does not hold it.
std::string_view NameAsWritten(std::string_view code, std::string_view upperName);

}  // namespace quillbox::site
