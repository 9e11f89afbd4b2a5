#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quillbox::cli {

// check PATH... [--format text|json] [--source-root DIR] | check --fix-gitattributes DIR.
struct CheckRequest {
    std::vector<std::string> paths;  // project files, or folders searched for them
    bool json = false;
    std::optional<std::string> gitattributesFolder;
    std::optional<std::string> sourceRoot = {};  // absolute: where the JSON's paths start
};

// The request, or the reason the operands are wrong.
std::variant<CheckRequest, std::string> ParseCheckRequest(const std::vector<std::string>& operands);

// Checks every project, in the order given (a folder's in path order), and prints the
// findings: one "PROJECT:LINE: FILE: what" line each, PROJECT relative to the current
// folder and a note marked "note: " (a clean project: "PROJECT: clean"), or one JSON
// document whose paths are the files' on disk, relative to the source root (DIR, else
// the git work tree that holds the project, else its folder) or absolute outside it. The exit code: 0 nothing found but notes, 1 anything else found or the
// output not written. --fix-gitattributes writes or extends DIR/.gitattributes with the
// lines it lacks: 0 done, 1 with the reason on err when it could not be or a binary
// source was left without its line.
int RunCheck(const CheckRequest& request, std::ostream& out, std::ostream& err);

}  // namespace quillbox::cli
