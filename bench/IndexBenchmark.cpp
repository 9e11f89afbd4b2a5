#include "AllocationCounter.h"
#include "GeneratedProject.h"

#include "host/local/LocalFileSystem.h"
#include "index/SymbolIndex.h"
#include "project/OpenSequence.h"
#include "project/Project.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <string>

// The symbol index over the generated project at 300,000, 1.2 million and 4.8 million lines
// (500, 2,000 and 8,000 files of 600 lines): building it, the heap it takes, and one file
// indexed again.
namespace {

using namespace quillbox;

constexpr double kMegabyte = 1024.0 * 1024.0;

struct LoadedProject {
    project::Project project;
    double lines = 0;
    double bytes = 0;  // of its sources
};

// The generated project of that many files, loaded once per process, and the size of its sources.
const LoadedProject& Loaded(std::int64_t files) {
    static std::map<std::int64_t, LoadedProject> loaded;
    const auto [it, added] = loaded.try_emplace(files);
    if (added) {
        const std::string& vbp = bench::GeneratedProjectOnce({static_cast<std::size_t>(files), 600, 40});
        const host::LocalFileSystem disk;
        project::OpenFile(it->second.project, disk, vbp, project::OpenStart::NothingOpen, false);
        for (const project::LoadedSource& source : it->second.project.loadedSources) {
            const std::string text = disk.readFile(source.path).value_or("");
            it->second.lines += static_cast<double>(std::count(text.begin(), text.end(), '\n'));
            it->second.bytes += static_cast<double>(text.size());
        }
    }
    return it->second;
}

// How a measure's time grows with the lines: k in time ~ lines^k, from this size and the
// next smaller one measured before it in this run (none for the first size).
void ReportGrowth(benchmark::State& state, const std::string& measure, double lines, double seconds) {
    static std::map<std::string, std::map<double, double>> timed;  // measure -> lines -> seconds
    std::map<double, double>& sizes = timed[measure];
    sizes[lines] = seconds;
    const auto here = sizes.find(lines);
    if (here == sizes.begin()) return;
    const auto smaller = std::prev(here);
    state.counters["growth"] = std::log(seconds / smaller->second) / std::log(lines / smaller->first);
}

// Runs the loop's body for every iteration and returns the wall seconds one took.
template <typename Body>
double SecondsPerIteration(benchmark::State& state, const Body& body) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) body();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / static_cast<double>(state.iterations());
}

void ReportLines(benchmark::State& state, const LoadedProject& loaded) {
    state.counters["lines"] = loaded.lines;
    state.counters["lines/s"] = benchmark::Counter(loaded.lines, benchmark::Counter::kIsIterationInvariantRate);
    state.SetBytesProcessed(static_cast<std::int64_t>(static_cast<double>(state.iterations()) * loaded.bytes));
}

// The whole index: both passes over every file, read from the disk as the program does.
void BM_IndexProject(benchmark::State& state) {
    const LoadedProject& loaded = Loaded(state.range(0));
    const host::LocalFileSystem disk;
    const double seconds =
        SecondsPerIteration(state, [&] { benchmark::DoNotOptimize(index::IndexProject(loaded.project, disk)); });
    ReportLines(state, loaded);
    ReportGrowth(state, "index", loaded.lines, seconds);
}
BENCHMARK(BM_IndexProject)->Arg(500)->Arg(2000)->Arg(8000)->UseRealTime()->Unit(benchmark::kMillisecond);

// The most heap the build holds at once and what the finished index keeps, in megabytes and
// against the sources' bytes.
void BM_IndexMemory(benchmark::State& state) {
    const LoadedProject& loaded = Loaded(state.range(0));
    const host::LocalFileSystem disk;
    bench::AllocatedBytes counted;
    for (auto _ : state) {
        bench::StartCounting();
        {
            const index::SymbolIndex index = index::IndexProject(loaded.project, disk);
            counted.live = bench::CountedSoFar().live;
        }
        counted.peak = bench::CountedSoFar().peak;
        bench::StopCounting();
    }
    state.counters["sourceMB"] = loaded.bytes / kMegabyte;
    state.counters["peakMB"] = static_cast<double>(counted.peak) / kMegabyte;
    state.counters["keptMB"] = static_cast<double>(counted.live) / kMegabyte;
    state.counters["peak/source"] = static_cast<double>(counted.peak) / loaded.bytes;
    state.counters["kept/source"] = static_cast<double>(counted.live) / loaded.bytes;
}
BENCHMARK(BM_IndexMemory)->Arg(500)->Arg(2000)->Arg(8000)->Iterations(1)->Unit(benchmark::kMillisecond);

// One file of the middle of the project read again after an edit, every file's references
// resolved anew.
void BM_ReindexOneFile(benchmark::State& state) {
    const LoadedProject& loaded = Loaded(state.range(0));
    const host::LocalFileSystem disk;
    index::SymbolIndex index = index::IndexProject(loaded.project, disk);
    const std::vector<project::LoadedSource>& sources = loaded.project.loadedSources;
    const auto text = [&](std::size_t source) { return disk.readFile(sources[source].path); };
    const auto middle = static_cast<std::uint32_t>(sources.size() / 2);
    const double seconds = SecondsPerIteration(state, [&] { index.reindex(middle, text); });
    ReportLines(state, loaded);
    ReportGrowth(state, "reindex", loaded.lines, seconds);
}
BENCHMARK(BM_ReindexOneFile)->Arg(500)->Arg(2000)->Arg(8000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
