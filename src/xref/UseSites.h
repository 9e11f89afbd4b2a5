#pragma once

#include "base/ByteSink.h"
#include "base/Failure.h"
#include "index/SymbolIndex.h"
#include "reports/ReportFile.h"
#include "xref/CallGraph.h"
#include "xref/CrossReference.h"
#include "xref/IndexTexts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillbox::project {
struct Project;
}

namespace quillbox::xref {

enum class LinkerFormat { Json, Csv, Dot };

// "json", "csv" or "dot"; nothing for another word.
std::optional<LinkerFormat> LinkerFormatNamed(std::string_view name);

// One row per resolved use of each module-level symbol that is not a module (enum members
// among them, as constants), by symbol in file and declaration order and then by use;
// UTF-8, LF line ends, made in pieces on every processor. Json
// {"uses": [{"name", "defined": {"file", "line", "column", "kind"}, "used": {"file",
// "procedure", "line", "column"}}, ...]}, kind the symbol's KindWord, procedure the one the
// use stands in or "(declarations)"; Csv those columns flat.
void WriteUsesJson(const index::SymbolIndex& index, const IndexTexts& texts, ByteSink& out);
void WriteUsesCsv(const index::SymbolIndex& index, const IndexTexts& texts, ByteSink& out);

// The document of a format for the project and its index, its files named by paths:
// the writer of its bytes, or (dot) why the scope's roots name no procedure.
std::variant<reports::ReportWriter, Failure> LinkerDocument(const project::Project& project, index::SymbolIndex index,
                                                            const project::RootedPaths& paths, LinkerFormat format,
                                                            const CallGraphScope& scope);

}  // namespace quillbox::xref
