#pragma once

#include "xref/CrossReference.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::project {
struct Project;
}

namespace quillbox::xref {

// One line of code that mentions a procedure, for each referring row the ".XRF" lists.
// Texts are UTF-8; files relative to the project's folder with "/" separators.
struct UseSite {
    std::uint32_t definedRow = 0, usedRow = 0;
    std::string name;  // the procedure as its header writes it
    std::string definedFile;
    std::uint32_t definedLine = 0;  // its header's line
    std::string kind;               // "sub", "function" or "property"
    std::string usedFile;
    std::string usedProcedure;  // the referring procedure, or its section's name
    std::uint32_t usedLine = 0;
};

// Every line, in row order of the procedure and then of the referrer, of each referring
// row that holds the procedure's searched name, ignoring ASCII letter case.
std::vector<UseSite> FindUseSites(const project::Project& project, LinkerProgress& progress);

enum class LinkerFormat { Json, Csv, Dot };

// "json", "csv" or "dot"; nothing for another word.
std::optional<LinkerFormat> LinkerFormatNamed(std::string_view name);

// UTF-8, LF line ends. Json {"uses": [{"name", "defined": {"file", "line", "kind"},
// "used": {"file", "procedure", "line"}}, ...]}; Csv those columns flat
// (name, defined_file, defined_line, kind, used_file, used_procedure, used_line); Dot the
// call graph of the procedures for Graphviz, caller -> callee, the calls and procedures
// of every cycle drawn red.
void WriteLinkerDocument(const project::Project& project, LinkerFormat format, LinkerProgress& progress,
                         ByteSink& out);

}  // namespace quillbox::xref
