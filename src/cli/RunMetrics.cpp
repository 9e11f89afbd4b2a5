/*
 * Writes a project's metrics by handing WriteReportOf a callback that indexes the opened project.
 */
#include "cli/RunMetrics.h"

#include "analysis/Metrics.h"
#include "index/SymbolIndex.h"

namespace quillbox::cli {

int RunMetrics(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err) {
    // The name is dereferenced unchecked, so options must come from a parse that admits just the
    // names MetricsFormatNamed knows.
    const analysis::MetricsFormat format =
        options.format ? *analysis::MetricsFormatNamed(*options.format) : analysis::MetricsFormat::Json;
    return WriteReportOf(session, options, out, err,
                         [&](const project::Project& project, const host::FileSystem& files, ByteSink& sink) {
                             // Built inside the callback because the project is open by then.
                             const index::SymbolIndex index = index::IndexProject(project, files);
                             analysis::WriteProjectMetrics(project, index, RootedPathsOf(project, files, options), format,
                                                           sink);
                         });
}

}  // namespace quillbox::cli
