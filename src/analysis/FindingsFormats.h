#pragma once

#include "analysis/Findings.h"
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
};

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
std::string FindingsDocument(const std::vector<Finding>& findings, FindingsFormat format,
                             const FindingsRun& run = {});

}  // namespace quillbox::analysis
