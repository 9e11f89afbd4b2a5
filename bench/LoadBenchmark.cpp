#include "GeneratedProject.h"

#include "host/local/LocalFileSystem.h"
#include "project/OpenSequence.h"
#include "project/Project.h"

#include <benchmark/benchmark.h>

namespace {

// Opening the generated project: project file, 500 sources, 300,000 lines; with 1 as
// argument, the project names its files in upper case, as found in the folder ignoring case.
void BM_OpenGeneratedProject(benchmark::State& state) {
    const std::string& vbp = quillbox::bench::GeneratedProjectOnce({.namesInUpperCase = state.range(0) == 1});
    quillbox::host::LocalFileSystem files;
    for (auto _ : state) {
        quillbox::project::Project project;
        auto outcome = quillbox::project::OpenFile(project, files, vbp, quillbox::project::OpenStart::NothingOpen, false);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * quillbox::bench::SourceBytes(std::filesystem::path(vbp).parent_path())));
}
BENCHMARK(BM_OpenGeneratedProject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
