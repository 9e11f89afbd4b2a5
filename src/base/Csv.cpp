/*
 * Builds CSV records, with both forms of CsvLine ending in the span one, which passes each field
 * through CsvField.
 */
#include "base/Csv.h"

#include <span>

namespace quillbox::base {

std::string CsvField(std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
    std::string quoted = "\"";
    for (char c : field) {
        // The field a"b comes out as "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvLine(std::initializer_list<std::string_view> fields) {
    return CsvLine(std::span<const std::string_view>(fields.begin(), fields.size()));
}

std::string CsvLine(std::span<const std::string_view> fields) {
    std::string line;
    bool first = true;
    for (std::string_view field : fields) {
        // A flag, not a test for an empty line, keeps the comma after an empty first field.
        if (!first) line += ',';
        first = false;
        line += CsvField(field);
    }
    line += '\n';
    return line;
}

}  // namespace quillbox::base
