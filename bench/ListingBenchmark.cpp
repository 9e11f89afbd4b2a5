/*
 * Times the layout of the complete source listing without the cost of producing a document. The
 * project is loaded once and shared by the two benchmarks, which differ only in the function that
 * prints text blocks. Each pass gets a new surface and new page state, so it lays out the same
 * pages from the start.
 */
#include "GeneratedProject.h"

#include "host/RecordingSurface.h"
#include "host/local/LocalFileSystem.h"
#include "printing/SourceListing.h"
#include "printing/TextBlock.h"
#include "support/TextBlockOracle.h"
#include "project/OpenSequence.h"
#include "project/Project.h"

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

namespace {

using namespace quillbox;

// The 300,000-line generated project, loaded once.
const project::Project& FullGeneratedProject() {
    static const project::Project loaded = [] {
        project::Project project;
        project::OpenFile(project, host::LocalFileSystem(), bench::GeneratedProjectOnce(),
                          project::OpenStart::NothingOpen, false);
        return project;
    }();
    return loaded;
}

// Has no buffer, so single characters arrive in overflow and longer texts in xsputn. Both report
// success: a short count or an end-of-file result would mark the stream as failed.
class Discard : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The whole listing with its index on the recording surface, the trace thrown away.
void ListingLayout(benchmark::State& state, printing::TextBlockPrinter printTextBlock) {
    const project::Project& project = FullGeneratedProject();
    printing::PrintOptions options;
    options.summary = options.projectInfo = 1;
    const printing::ListingJob job{project, options, {}, printTextBlock};
    Discard discard;
    std::ostream trace(&discard);
    std::int64_t pages = 0;
    for (auto _ : state) {
        host::RecordingSurface surface(trace);
        reports::PrintState pageState;
        printing::ListingProgress silent;
        host::EventPump events;  // no window to repaint, no one to cancel
        benchmark::DoNotOptimize(printing::PrintSourceListing(surface, pageState, job, silent, events));
        pages = pageState.pageNumber;
    }
    state.counters["pages"] = static_cast<double>(pages);
    // The pages are those of one pass, and the flag multiplies them by the number of passes: 50
    // pages in 100 passes over 10 seconds give 500 pages per second.
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ListingLayout(benchmark::State& state) { ListingLayout(state, printing::PrintTextBlock); }
BENCHMARK(BM_ListingLayout)->Unit(benchmark::kMillisecond);

void BM_ListingLayoutByCharacters(benchmark::State& state) {
    ListingLayout(state, testing::PrintTextBlockByCharacters);
}
BENCHMARK(BM_ListingLayoutByCharacters)->Unit(benchmark::kMillisecond);

}  // namespace
