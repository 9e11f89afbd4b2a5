#pragma once

#include "base/ByteSink.h"
#include "base/Json.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::project {
struct Project;
class RootedPaths;
}
namespace quillbox::index {
class SymbolIndex;
}

namespace quillbox::analysis {

// The counts of one code text, line by line, as the README defines them: lines that
// hold code, lines that hold only a remark, the decision points (If not after End,
// ElseIf, Case not after Select and not before Else, For not after Exit and not in an
// Open statement, While, Until, And, Or; words outside remarks and strings, any case)
// and the deepest nesting of If/Select/For/Do/While/With blocks.
struct CodeCounts {
    std::int64_t codeLines = 0;
    std::int64_t commentLines = 0;
    std::int64_t decisions = 0;
    std::int64_t nesting = 0;
};
CodeCounts CountCode(std::string_view code);

// One row of the metrics: a procedure, or the project's summary (file empty).
struct ProcedureMetrics {
    std::string file;  // as RootedPaths names it; UTF-8
    std::string name;  // as its header writes it
    std::int64_t firstLine = 0, lastLine = 0, lines = 0;  // firstLine: the line of the header's name
    CodeCounts counts;
    std::int64_t complexity = 0;  // decisions + 1
    std::int64_t fanIn = 0;       // procedures with a resolved reference to it
    std::int64_t fanOut = 0;      // procedures it holds a resolved reference to
};

// A row per procedure in row order, then the summary: name "(project)", lines 0, the
// sums of the counts, complexity and fans, the deepest nesting. The header's line and
// the fans are the index's (a property's accessors are one procedure); a row whose
// procedure the index does not hold keeps its first line and has no fans. Files are
// named by paths.
std::vector<ProcedureMetrics> ProjectMetrics(const project::Project& project, const index::SymbolIndex& index,
                                             const project::RootedPaths& paths);

enum class MetricsFormat { Json, Csv };
std::optional<MetricsFormat> MetricsFormatNamed(std::string_view name);

// UTF-8, LF line ends. Csv: file,name,first_line,last_line,lines,code_lines,
// comment_lines,decisions,complexity,nesting,fan_in,fan_out; Json {"procedures": [{the
// same names}, ...]}.
std::string MetricsDocument(const std::vector<ProcedureMetrics>& rows, MetricsFormat format);

// The same document written to out in pieces, row by row as they are given.
class MetricsWriter {
public:
    MetricsWriter(MetricsFormat format, ByteSink& out);
    void row(const ProcedureMetrics& m);
    // Ends the document.
    void finish();

private:
    MetricsFormat format_;
    ByteSink& out_;
    base::JsonWriter json_;
    std::string csv_;  // the lines not yet handed out
};

// The ProjectMetrics rows, as they are counted a batch at a time, never held all.
void ForEachProcedureMetrics(const project::Project& project, const index::SymbolIndex& index,
                             const project::RootedPaths& paths, const std::function<void(const ProcedureMetrics&)>& take);

// MetricsDocument of the ProjectMetrics, written as the rows are counted.
void WriteProjectMetrics(const project::Project& project, const index::SymbolIndex& index,
                         const project::RootedPaths& paths, MetricsFormat format, ByteSink& out);

}  // namespace quillbox::analysis
