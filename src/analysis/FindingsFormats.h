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
// Json  {"findings": [{"kind", "name", "file", "line", "procedure", "reason", "level", "tier"}, ...]}
// Csv   those columns, a header line first, quoted as RFC 4180 says;
// Sarif one SARIF 2.1.0 run of the tool, one rule per kind.
std::string FindingsDocument(const std::vector<Finding>& findings, FindingsFormat format);

}  // namespace quillbox::analysis
