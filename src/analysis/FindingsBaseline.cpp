/*
 * Turns an earlier SARIF document into a flat list of results that a later run can compare by
 * fingerprint. The text is parsed whole, then the results of its runs are gathered in document
 * order, with small helpers fetching one text or number by a path of keys. Absent optional members
 * become empty or default values, while an error ends the read with a message and no partial list.
 */
#include "analysis/FindingsBaseline.h"

#include "analysis/FindingsFormats.h"
#include "base/JsonReader.h"

namespace quillbox::analysis {

namespace {

using base::JsonValue;

// The member at the path of keys, or nothing where one is missing.
const JsonValue* MemberAt(const JsonValue& value, std::initializer_list<std::string_view> keys) {
    const JsonValue* at = &value;
    for (std::string_view key : keys)
        if (at = at->member(key); at == nullptr) return nullptr;
    return at;
}

// A member that is missing and one that is not a string both read as empty, so a caller cannot
// tell them from a real "".
std::string StringAt(const JsonValue& value, std::initializer_list<std::string_view> keys) {
    const JsonValue* at = MemberAt(value, keys);
    const std::string* text = at != nullptr ? at->string() : nullptr;
    return text != nullptr ? *text : std::string();
}

// The fallback covers a missing member as well as one that holds no whole number.
std::int64_t WholeAt(const JsonValue& value, std::initializer_list<std::string_view> keys, std::int64_t otherwise) {
    const JsonValue* at = MemberAt(value, keys);
    return at != nullptr ? at->whole().value_or(otherwise) : otherwise;
}

// The first location of a result, where it was found.
void ReadLocation(const JsonValue& result, BaselineResult& read) {
    const JsonValue* locations = result.member("locations");
    if (locations == nullptr || locations->array() == nullptr || locations->array()->empty()) return;
    const JsonValue& physical = locations->array()->front();
    read.uri = StringAt(physical, {"physicalLocation", "artifactLocation", "uri"});
    read.uriBaseId = StringAt(physical, {"physicalLocation", "artifactLocation", "uriBaseId"});
    read.startLine = WholeAt(physical, {"physicalLocation", "region", "startLine"}, 1);
    read.startColumn = WholeAt(physical, {"physicalLocation", "region", "startColumn"}, 0);
}

}  // namespace

std::variant<FindingsBaseline, std::string> ReadFindingsBaseline(std::string_view sarif) {
    auto document = base::ReadJson(sarif);
    if (const std::string* why = std::get_if<std::string>(&document)) return "not JSON: " + *why;
    const JsonValue* runs = std::get<JsonValue>(document).member("runs");
    if (runs == nullptr || runs->array() == nullptr) return std::string("not SARIF: it has no \"runs\"");
    FindingsBaseline baseline;
    for (const JsonValue& run : *runs->array()) {
        const JsonValue* results = run.member("results");
        // A run without a results array is passed over, so a document may give an empty baseline,
        // against which all findings are new.
        if (results == nullptr || results->array() == nullptr) continue;
        for (const JsonValue& result : *results->array()) {
            BaselineResult read;
            read.fingerprint = StringAt(result, {"partialFingerprints", kFingerprintName});
            // Later comparison goes by fingerprint alone, so one result without it fails the whole
            // document.
            if (read.fingerprint.empty())
                return "a result has no partialFingerprints \"" + std::string(kFingerprintName) + "\"";
            read.ruleId = StringAt(result, {"ruleId"});
            read.level = StringAt(result, {"level"});
            read.message = StringAt(result, {"message", "text"});
            ReadLocation(result, read);
            baseline.push_back(std::move(read));
        }
    }
    return baseline;
}

}  // namespace quillbox::analysis
