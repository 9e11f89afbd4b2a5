/*
 * Holds the fixed texts for the six kinds of finding and builds help from them. RuleOf picks an
 * entry by its position in the table, and the help functions turn that entry into plain text,
 * Markdown or a link to its section of the installed help page. Nothing here changes at run time,
 * so the functions depend on nothing but the rule they are given and the help folder set when the
 * program is built.
 */
#include "analysis/FindingRules.h"

namespace quillbox::analysis {

// RuleOf casts a FindingKind straight to an index here, so an entry moved or inserted out of order
// would give findings another kind's id and texts. The array size is fixed at six: one entry too
// many does not compile, but one too few compiles and leaves an empty rule at the end. Long texts
// are joined from adjacent literals, so each piece that continues needs its space before the
// closing quote.
const std::array<FindingRule, 6> kFindingRules = {{
    {"QB1001", "UnusedDeclare", "Declare statement that nothing calls.",
     "A Declare statement names a procedure of a DLL that no code of the project calls.",
     "VB resolves a Declare only when it is first called, so an unused one never fails, but it "
     "keeps a DLL name and an API signature in the code that readers must check and that a move "
     "to another Windows version or to 32 bits must translate for nothing.",
     "Search the project once more for the name (also with CallByName and in strings), then "
     "delete the Declare line.",
     "warning",
     {"maintainability", "unused-code", "visual-basic"}},
    {"QB1002", "UnusedConstant", "Constant that nothing uses.",
     "A constant, or a member of an Enum, is declared but no code of the project reads it.",
     "VB does not warn about unused constants; they pile up in shared modules, and a reader "
     "cannot tell a value that matters from a leftover.",
     "Delete the Const line (or the Enum member) unless another project includes the module and "
     "uses it.",
     "warning",
     {"maintainability", "unused-code", "visual-basic"}},
    {"QB1003", "UnusedVariable", "Variable that nothing uses.",
     "A variable declared at the level of a module, form or class is never read or written by "
     "the project's code.",
     "A module-level or Global variable lives as long as the program and can be reached from "
     "everywhere; an unused one costs memory and makes every reader wonder who sets it.",
     "Delete the declaration; if the module is shared with other projects, check them first.",
     "warning",
     {"maintainability", "unused-code", "visual-basic"}},
    {"QB1004", "UncalledProcedure", "Procedure that nothing calls.",
     "A Sub, Function or Property that no code of the project calls, and that is not an event "
     "handler VB calls itself.",
     "Dead procedures are read, searched, printed and maintained like live ones, and the code "
     "they call looks used because of them. A procedure that other programs call (a Public "
     "member of an ActiveX project) or that VB calls (VB_UserMemId) is reported as a note.",
     "Check that nothing calls it by name (CallByName, a string, another project), then delete "
     "it; run CodeCounsel again, as the code it alone called may now be unused too.",
     "warning",
     {"maintainability", "unused-code", "visual-basic"}},
    {"QB1005", "UnusedLocalVariable", "Local variable that nothing uses.",
     "A variable declared with Dim or Static inside a procedure is never used in that procedure.",
     "An unused local costs little at run time but hides the variables that matter; it is often "
     "left from an edit and may point to a misspelt name that Option Explicit would have caught.",
     "Delete the declaration, or use the variable where a misspelt name was meant.",
     "note",
     {"maintainability", "unused-code", "visual-basic"}},
    {"QB1006", "OrphanFrxFile", "Form graphics file no form refers to.",
     "A form's binary companion file (.FRX) lies beside the project, but no form of the project "
     "names it.",
     "VB keeps the pictures and long properties of a form in its .FRX file; one that no form "
     "names is never loaded, yet it is shipped, versioned and taken for part of the project.",
     "Check that no form of another project uses it, then delete the file.",
     "warning",
     {"maintainability", "unused-code", "visual-basic"}},
}};

std::string RuleHelpText(const FindingRule& rule) {
    // Each string_view is turned into a std::string because the two cannot be joined with +
    // directly.
    return std::string(rule.fullDescription) + "\n\nWhy it matters: " + std::string(rule.whyItMatters) +
           "\n\nWhat to do: " + std::string(rule.howToAct);
}

std::string RuleHelpMarkdown(const FindingRule& rule) {
    // The blank lines around the headings keep them apart from the paragraphs. The rule's texts go
    // in unescaped, so Markdown punctuation in the table would act as markup.
    return std::string(rule.fullDescription) +
           "\n\n## Why it matters\n\n" + std::string(rule.whyItMatters) + "\n\n## What to do\n\n" +
           std::string(rule.howToAct);
}

std::string RuleHelpUri(const FindingRule& rule) {
    // QUILLBOX_HELP_FOLDER must expand to a string literal, as it is joined with its neighbours at
    // compile time. The rule's id is the fragment, so QB1004 leads to findings.html#QB1004 and the
    // page needs an anchor of exactly that name.
    return "file://" QUILLBOX_HELP_FOLDER "/findings.html#" + std::string(rule.id);
}

std::string HelpContentsUri() { return "file://" QUILLBOX_HELP_FOLDER "/contents.html"; }

}  // namespace quillbox::analysis
