#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quillbox::cli {

// frx list FILE | frx textconv FILE | frx extract FILE POSITION [-o OUT] | frx replace-icon FILE POSITION ICON.
struct FrxRequest {
    enum class Action { List, Textconv, Extract, ReplaceIcon } action = Action::List;
    std::string path;
    std::uint64_t position = 0;          // an item's 1-based position, for extract and replace-icon
    std::string iconPath;                // replace-icon
    std::optional<std::string> output;   // extract: standard output when absent
};

// The request, or the reason the operands are wrong.
std::variant<FrxRequest, std::string> ParseFrxRequest(const std::vector<std::string>& operands);

// list prints the listing as one JSON document; textconv one line per record, for diffs;
// extract writes the picture's bytes
// unchanged; replace-icon replaces as the Eye:FRX window does. 1 with the reason on err
// when the file cannot be read, no picture is listed at the position, the picture is
// invalid, or the replacement is refused or fails.
int RunFrx(const FrxRequest& request, std::ostream& out, std::ostream& err);

}  // namespace quillbox::cli
