/*
 * Times the source listing from opening a PDF document to its release, with two ways of breaking
 * lines. The project is loaded outside the timed loop, while opening the document and destroying
 * it fall inside.
 */
#include "GeneratedProject.h"

#include "cli/PdfOutput.h"
#include "host/local/LocalFileSystem.h"
#include "printing/SourceListing.h"
#include "printing/TextBlock.h"
#include "project/OpenSequence.h"
#include "project/Project.h"
#include "support/TextBlockOracle.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace quillbox;

// The whole listing of the 300,000-line generated project into a PDF file, the lines
// broken by halving or by the character walk, measured with the PDF writer's fonts.
void ListingPdf(benchmark::State& state, printing::TextBlockPrinter printTextBlock) {
    project::Project project;
    project::OpenFile(project, host::LocalFileSystem(), bench::GeneratedProjectOnce(), project::OpenStart::NothingOpen,
                      false);
    const printing::ListingJob job{project, {}, {}, printTextBlock};
    // Each pass and both benchmarks write to this same path.
    const std::string pdf = (std::filesystem::temp_directory_path() / "quillbox-bench-listing.pdf").string();
    const cli::PdfOpener open = cli::PdfOutput();
    std::int64_t pages = 0;
    for (auto _ : state) {
        // std::get throws when the opener returns a failure, so a document that cannot be opened
        // ends the run. The document is destroyed at the end of the pass, before the next one
        // opens the same path.
        auto document = std::get<std::unique_ptr<cli::PdfDocument>>(open(pdf, {}));
        reports::PrintState pageState;
        printing::ListingProgress silent;
        host::EventPump events;
        printing::PrintSourceListing(document->surface(), pageState, job, silent, events);
        pages = pageState.pageNumber;
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ListingPdf(benchmark::State& state) { ListingPdf(state, printing::PrintTextBlock); }
// The fixed single iteration stops the library from repeating the listing until the timing is
// steady, so the result is one measurement.
BENCHMARK(BM_ListingPdf)->Unit(benchmark::kSecond)->Iterations(1);

void BM_ListingPdfByCharacters(benchmark::State& state) { ListingPdf(state, testing::PrintTextBlockByCharacters); }
BENCHMARK(BM_ListingPdfByCharacters)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
