/*
 * Times one search through the procedures of the generated project, with the exact setting off and
 * on. Opening the project and preparing the search text come before the loop.
 */
#include "GeneratedProject.h"

#include "host/local/LocalFileSystem.h"
#include "project/OpenSequence.h"
#include "project/Project.h"
#include "find/FindSearch.h"

#include <benchmark/benchmark.h>

namespace {

// Searching all loaded code of the generated project (300,000 lines).
void BM_FindInGeneratedProject(benchmark::State& state) {
    const std::string& vbp = quillbox::bench::GeneratedProjectOnce();
    quillbox::host::LocalFileSystem files;
    quillbox::project::Project project;
    quillbox::project::OpenFile(project, files, vbp, quillbox::project::OpenStart::NothingOpen, false);
    const bool exact = state.range(0) != 0;
    // The generated name that begins with this text, ignoring case, is AddItem17_32: (17 + 32) %
    // 12 is 1, the place of AddItem among the stems.
    const std::string compared = quillbox::find::SearchTextAsCompared("addItem17_3", exact);
    for (auto _ : state) {
        auto hits = quillbox::find::FindInProject(project.procedures, compared, exact);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_FindInGeneratedProject)->Arg(0)->Arg(1)->ArgName("exact")->Unit(benchmark::kMillisecond);

}  // namespace
