#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quillbox::cli {

// The output name "-o -" gives: standard output.
inline constexpr std::string_view kStandardOutput = "-";

// An option a command takes: a flag, or one that takes a value.
struct KnownOption {
    std::string_view name;  // "-o", "--date"
    bool takesValue = false;
};

// A command's words split into its options, in the order given, and its operands.
struct ScannedArguments {
    std::vector<std::pair<std::string, std::string>> options;  // name and value ("" for a flag)
    std::vector<std::string> operands;
};

// Splits the words as GNU tools do: "--name=value" and "--name value" alike, "--" ends the
// options, a lone "-" is an operand. An unknown option (with the known one it most likely
// meant), a missing value or a value given to a flag gives the reason instead.
std::variant<ScannedArguments, std::string> ScanArguments(const std::vector<std::string>& words,
                                                          std::span<const KnownOption> known);

// A file named on the command line, as the messages name it: from the root, the current
// folder put before a relative name (nothing else changes, so it names the same file for
// every system call); "-" (standard input or output) and "" stay as they are.
std::string FullName(const std::string& name);

// Whether any of the words is empty or only blanks (an empty PATH).
bool AnyBlank(const std::vector<std::string>& words);

// The words as a POSIX shell reads them back: each joined by a blank, a word with any
// character but letters, digits and "%+,-./:=@_" in single quotes.
std::string ShellCommandLine(const std::vector<std::string>& words);

// Whether "--help" or "-h" is among the options of the words (before any "--").
bool AsksForHelp(const std::vector<std::string>& words);

}  // namespace quillbox::cli
