/*
 * Times two analyses of a generated project, the counsel and the cross reference, each next to a
 * brute-force reference. All four take their project from Loaded, which keeps one per size, so
 * generating and opening stay outside the timed loops.
 */
#include "GeneratedProject.h"

#include "support/CounselOracle.h"
#include "analysis/CounselRun.h"
#include "host/local/LocalFileSystem.h"
#include "project/OpenSequence.h"
#include "xref/CrossReference.h"
#include "support/LinkerOracle.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace quillbox;

// A fixed date and time, so the reports get the same stamp in every run.
const reports::ReportStamp kStamp{"12-22-2026", "09:05"};

// The generated project of that many files (600 lines and 40 procedures each), loaded once.
const project::Project& Loaded(benchmark::State& state) {
    // The library may call a benchmark function several times while it settles the number of
    // passes, and the benchmarks share sizes. Without this map each call would open the project
    // again.
    static std::map<std::int64_t, project::Project> loaded;
    const std::int64_t files = state.range(0);
    auto it = loaded.find(files);
    if (it == loaded.end()) {
        // The project is created in the map and opened there, so the reference handed out stays
        // valid when other sizes are added.
        it = loaded.try_emplace(files).first;
        const std::string& vbp = bench::GeneratedProjectOnce({static_cast<std::size_t>(files), 600, 40});
        project::OpenFile(it->second, host::LocalFileSystem(), vbp, project::OpenStart::NothingOpen, false);
    }
    // Set at each call, also for a project already loaded, because the counters belong to the
    // state of that run.
    state.counters["rows"] = static_cast<double>(it->second.procedures.rowCount());
    return it->second;
}

void BM_CodeCounsel(benchmark::State& state) {
    const project::Project& project = Loaded(state);
    const host::LocalFileSystem files;
    analysis::CounselProgress silent;
    for (auto _ : state) benchmark::DoNotOptimize(analysis::RunCounsel(project, files, kStamp, silent));
}
BENCHMARK(BM_CodeCounsel)->Arg(25)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_CodeLinker(benchmark::State& state) {
    const project::Project& project = Loaded(state);
    xref::LinkerProgress silent;
    for (auto _ : state) benchmark::DoNotOptimize(xref::BuildCrossReference(project, kStamp.date, silent));
}
BENCHMARK(BM_CodeLinker)->Arg(25)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// The brute-force references, for comparison: their time grows with the square of
// the project, so they run on the smaller shapes.
void BM_CodeCounselBruteForce(benchmark::State& state) {
    const project::Project& project = Loaded(state);
    const host::LocalFileSystem files;
    for (auto _ : state) benchmark::DoNotOptimize(testing::RunCounselOracle(project, files, kStamp));
}
// The sizes 25 and 50 can be set against BM_CodeCounsel; 100 shows the growth. Four times the
// files, from 25 to 100, takes about sixteen times as long when time grows with the square.
BENCHMARK(BM_CodeCounselBruteForce)->Arg(25)->Arg(50)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CodeLinkerBruteForce(benchmark::State& state) {
    const project::Project& project = Loaded(state);
    for (auto _ : state) benchmark::DoNotOptimize(testing::BuildCrossReferenceOracle(project, kStamp.date));
}
BENCHMARK(BM_CodeLinkerBruteForce)->Arg(25)->Arg(50)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
