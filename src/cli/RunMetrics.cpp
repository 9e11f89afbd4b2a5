/*
 * Writes the metrics of one project by giving WriteReportOf a maker that finds the referrers
 * first, since ProjectMetrics needs them, and then sends the finished document to the sink in one
 * piece.
 */
#include "cli/RunMetrics.h"

#include "analysis/Metrics.h"
#include "xref/CrossReference.h"

namespace quillbox::cli {

int RunMetrics(BatchSession& session, const ReportOptions& options, std::ostream& out, std::ostream& err) {
    // The lookup is dereferenced without a test, which holds as long as the parser admits only
    // format names that MetricsFormatNamed knows.
    const analysis::MetricsFormat format =
        options.format ? *analysis::MetricsFormatNamed(*options.format) : analysis::MetricsFormat::Json;
    return WriteReportOf(session, options, out, err, [&](const project::Project& project, const host::FileSystem&, ByteSink& sink) {
        xref::LinkerProgress silent;
        const analysis::Referrers referrers = xref::FindReferrers(project, silent);
        sink.write(analysis::MetricsDocument(analysis::ProjectMetrics(project, referrers), format));
    });
}

}  // namespace quillbox::cli
