#pragma once

#include "analysis/Findings.h"
#include "analysis/FindingsBaseline.h"
#include "base/ByteSink.h"
#include "project/GitCheckout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::analysis {

enum class FindingsFormat { Json, Csv, Sarif };

// "json", "csv" or "sarif"; nothing for another word.
std::optional<FindingsFormat> FindingsFormatNamed(std::string_view name);

// How a SARIF run was made, beside its findings.
struct FindingsRun {
    std::string commandLine;                       // the invocation's; left out when empty
    std::optional<project::GitCheckout> checkout;  // the revision the project was read at
    std::string sourceRoot;  // the absolute folder relative file names start from (%SRCROOT%)
    std::optional<FindingsBaseline> baseline = std::nullopt;  // an earlier run the findings are compared with
};

// How much a finding matters, as SARIF's levels: a note, or a warning (removable).
enum class FindingSeverity { Note, Warning };

// A finding's SARIF level: removable locals and the notes are notes, the rest warnings.
FindingSeverity SeverityOf(const Finding& finding);

// Whether each finding is new: its fingerprint is not among the baseline's (every one is
// without a baseline).
std::vector<bool> NewFindings(const std::vector<Finding>& findings, const std::optional<FindingsBaseline>& baseline);

// Whether a new finding (see NewFindings) is at the severity or above.
bool AnyNewFindingAtLeast(const std::vector<Finding>& findings, const std::optional<FindingsBaseline>& baseline,
                          FindingSeverity severity);

// The key of a SARIF result's partialFingerprints.
inline constexpr std::string_view kFingerprintName = "quillboxFinding/v1";

// The findings as a document, UTF-8 with LF line ends:
// Json  {"findings": [{"kind", "name", "file", "line", "procedure", "reason", "level", "tier"}, ...]},
//       a finding with resolved uses also "properties": {"resolvedUses": N};
// Csv   those eight columns, a header line first, quoted as RFC 4180 says;
// Sarif one SARIF 2.1.0 run of the tool: one rule per kind (kFindingRules), its invocation
//       and checkout, columns in UTF-16 units (startColumn where the column is known), a
//       fingerprint that survives moved lines and folders, the JSON's columns and
//       resolvedUses among a result's properties; a relative file from uriBaseId
//       "%SRCROOT%", which run.originalUriBaseIds gives as the file URI of run.sourceRoot,
//       an absolute one as its own file URI.
// With a baseline, Json and Csv hold only the new findings; Sarif gives each result its
// baselineState ("new" or "unchanged") and appends the baseline's results no finding
// matches as "absent".
// Written to out in pieces as it is made.
void WriteFindingsDocument(const std::vector<Finding>& findings, FindingsFormat format, const FindingsRun& run,
                           ByteSink& out);
std::string FindingsDocument(const std::vector<Finding>& findings, FindingsFormat format,
                             const FindingsRun& run = {});

}  // namespace quillbox::analysis
