#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillbox::analysis {

// A result of an earlier SARIF run of counsel, as a later run compares with it and, when
// it is gone, writes it back as "absent".
struct BaselineResult {
    std::string fingerprint;  // its partialFingerprints under kFingerprintName
    std::string ruleId;
    std::string level;
    std::string message;
    std::string uri;
    std::string uriBaseId;  // empty for an absolute URI
    std::int64_t startLine = 1;
    std::int64_t startColumn = 0;  // 0 when not given
};

using FindingsBaseline = std::vector<BaselineResult>;

// The results of every run of a SARIF document, or why it is none: not JSON, no "runs", or
// a result without this program's fingerprint.
std::variant<FindingsBaseline, std::string> ReadFindingsBaseline(std::string_view sarif);

}  // namespace quillbox::analysis
