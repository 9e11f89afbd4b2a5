#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quillbox::cli {

class BatchSession;

// The operands of dump: PATH... [--encoding NAME].
struct DumpCommandOptions {
    std::vector<std::string> paths;
    // Without it the strings hold the files' bytes, one code point each; with it they are
    // the texts decoded, valid UTF-8 as it stands, else as this code page.
    std::optional<std::string> encoding;
};

// The options, or the reason they are wrong.
std::variant<DumpCommandOptions, std::string> ParseDumpOptions(const std::vector<std::string>& operands);

// dump PATH... [--encoding NAME]: opens the paths in turn in session, a fresh one, and prints the project
// model as one JSON document. The exit code: 0 done, 1 an input could not be read or the
// output not written or the encoding unknown to iconv.
int RunDump(BatchSession& session, const DumpCommandOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quillbox::cli
