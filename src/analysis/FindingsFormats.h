#pragma once

#include "analysis/Findings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::analysis {

enum class FindingsFormat { Json, Csv, Sarif };

// "json", "csv" or "sarif"; nothing for another word.
std::optional<FindingsFormat> FindingsFormatNamed(std::string_view name);

// The findings as a document, UTF-8 with LF line ends:
// Json  {"findings": [{"kind", "name", "file", "line", "procedure", "reason", "level", "tier"}, ...]},
//       a finding with resolved uses also "properties": {"resolvedUses": N};
// Csv   those eight columns, a header line first, quoted as RFC 4180 says;
// Sarif one SARIF 2.1.0 run of the tool, one rule per kind, columns in UTF-16 units
//       (startColumn where the column is known), resolvedUses among a result's properties;
//       a relative file from uriBaseId "%SRCROOT%", which run.originalUriBaseIds gives as
//       the file URI of sourceRoot (an absolute folder), an absolute one as its own file URI.
std::string FindingsDocument(const std::vector<Finding>& findings, FindingsFormat format, std::string_view sourceRoot);

}  // namespace quillbox::analysis
