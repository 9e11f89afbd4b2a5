#include "cli/RunMetrics.h"

#include "analysis/Metrics.h"

namespace quillbox::cli {

int RunMetrics(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err) {
    const analysis::MetricsFormat format =
        options.format ? *analysis::MetricsFormatNamed(*options.format) : analysis::MetricsFormat::Json;
    return WriteReportOf(session, options, out, err, [&](const project::Project& project, const host::FileSystem&, ByteSink& sink) {
        sink.write(analysis::MetricsDocument(analysis::ProjectMetrics(project), format));
    });
}

}  // namespace quillbox::cli
