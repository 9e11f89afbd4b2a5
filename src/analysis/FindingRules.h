#pragma once

#include "analysis/Findings.h"

#include <array>
#include <string>
#include <string_view>

namespace quillbox::analysis {

// What a code-scanning service shows for one kind of finding. The id never changes once
// published (alerts are kept under it); the texts may be improved.
struct FindingRule {
    std::string_view id;                // "QB1001" ...
    std::string_view name;              // PascalCase, as SARIF readers expect
    std::string_view shortDescription;  // one sentence, as every text here, ending with a full stop
    std::string_view fullDescription;   // what it means
    std::string_view whyItMatters;      // in a VB project
    std::string_view howToAct;
    std::string_view defaultLevel;      // "warning" or "note"
    std::array<std::string_view, 3> tags;
};

// The rules in FindingKind order.
extern const std::array<FindingRule, 6> kFindingRules;

inline const FindingRule& RuleOf(FindingKind kind) { return kFindingRules[static_cast<std::size_t>(kind)]; }

// The rule's help as plain text and as Markdown: what it means, why it matters, how to act.
std::string RuleHelpText(const FindingRule& rule);
std::string RuleHelpMarkdown(const FindingRule& rule);

// The rule's section of the help page installed with the package.
std::string RuleHelpUri(const FindingRule& rule);

// The help pages' contents page, installed with the package.
std::string HelpContentsUri();

}  // namespace quillbox::analysis
