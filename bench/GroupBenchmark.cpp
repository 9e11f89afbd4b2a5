#include "GeneratedProject.h"

#include "analysis/CounselRun.h"
#include "analysis/GroupCounselReport.h"
#include "host/local/LocalFileSystem.h"
#include "project/OpenSequence.h"
#include "project/ProjectGroup.h"
#include "index/SymbolIndex.h"

#include <benchmark/benchmark.h>

#include <memory>

// A group of 10 generated projects of 50 files each, every one naming the same 5 shared
// modules: reading and analysing it against its projects read one after another.
namespace {

using namespace quillbox;

const reports::ReportStamp kStamp{"01-05-2027", "09:05"};

void BM_OpenGroup(benchmark::State& state) {
    const host::LocalFileSystem files;
    for (auto _ : state) {
        project::Project project;
        benchmark::DoNotOptimize(project::OpenGroup(project, files, bench::GeneratedGroupOnce()));
    }
}
BENCHMARK(BM_OpenGroup)->Unit(benchmark::kMillisecond);

void BM_OpenGroupsProjectsOneAfterAnother(benchmark::State& state) {
    const host::LocalFileSystem files;
    const std::vector<std::string> projects = bench::GeneratedGroupProjects(bench::GeneratedGroupOnce());
    for (auto _ : state)
        for (const std::string& vbp : projects) {
            project::Project project;
            benchmark::DoNotOptimize(project::OpenFile(project, files, vbp, project::OpenStart::NothingOpen, false));
        }
}
BENCHMARK(BM_OpenGroupsProjectsOneAfterAnother)->Unit(benchmark::kMillisecond);

// CodeCounsel's report of the group: the run over every file, the index and the sections.
void BM_CounselGroup(benchmark::State& state) {
    const host::LocalFileSystem files;
    project::Project project;
    project::OpenGroup(project, files, bench::GeneratedGroupOnce());
    analysis::CounselProgress silent;
    for (auto _ : state) {
        const analysis::CounselResult run = analysis::RunCounsel(project, files, kStamp, silent);
        const index::SymbolIndex index = index::IndexProject(project, files);
        benchmark::DoNotOptimize(analysis::GroupCounselReport(project, run, index, kStamp));
    }
}
BENCHMARK(BM_CounselGroup)->Unit(benchmark::kMillisecond);

// Each project's report and index, as a project alone has them.
void BM_CounselGroupsProjectsOneAfterAnother(benchmark::State& state) {
    const host::LocalFileSystem files;
    std::vector<std::unique_ptr<project::Project>> loaded;
    for (const std::string& vbp : bench::GeneratedGroupProjects(bench::GeneratedGroupOnce())) {
        loaded.push_back(std::make_unique<project::Project>());
        project::OpenFile(*loaded.back(), files, vbp, project::OpenStart::NothingOpen, false);
    }
    analysis::CounselProgress silent;
    for (auto _ : state)
        for (const auto& project : loaded) {
            benchmark::DoNotOptimize(analysis::RunCounsel(*project, files, kStamp, silent));
            benchmark::DoNotOptimize(index::IndexProject(*project, files));
        }
}
BENCHMARK(BM_CounselGroupsProjectsOneAfterAnother)->Unit(benchmark::kMillisecond);

}  // namespace
