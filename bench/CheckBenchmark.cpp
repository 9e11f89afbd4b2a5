/*
 * Times the check of a folder full of projects, and the conversion of FRX files to text lines.
 * Files are generated or read before the timing loops start, so the loops measure the check with
 * its own reading of the folder, and the conversion purely on strings in memory. The generated
 * folder is shared by both output forms of the check, which therefore run on the same input.
 */
#include "GeneratedProject.h"

#include "check/ProjectCheck.h"
#include "cli/RunCheck.h"
#include "frx/FrxFixtures.h"
#include "frx/FrxTextconv.h"
#include "host/local/LocalFileSystem.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace quillbox::testing;

constexpr int kProjects = 500;

// A form with an FRX file of an icon, a text, a list and a font, named in the project.
void AddPicturesForm(const fs::path& folder, const std::string& vbp) {
    std::ofstream(folder / "Pictures.frx", std::ios::binary)
        << Lt12Record(SixteenColourIcon()) + ShortTextRecord("A text\r\nof two lines") + ListRecord({"One", "Two"}) +
               FontRecord("Arial", 82500, 400, 0);
    // The hexadecimal numbers are the places of the records in the .frx, in the order they were
    // joined. The text record at 030A has 20 characters and a length byte, 21 in all, which puts
    // the list at 031F. Changing a record's length means changing the offsets behind it.
    std::ofstream(folder / "Pictures.frm", std::ios::binary)
        << "VERSION 5.00\r\nObject = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"\r\n"
           "Begin VB.Form Pictures\r\n   Icon = \"Pictures.frx\":0000\r\n   Text = \"Pictures.frx\":030A\r\n"
           "   List = \"Pictures.frx\":031F\r\n   Font = \"Pictures.frx\":032D\r\nEnd\r\nAttribute VB_Name = \"Pictures\"\r\n";
    // Opened for appending, since the project file already holds the lines that name its generated
    // sources.
    std::ofstream(vbp, std::ios::binary | std::ios::app)
        << "Form=Pictures.frm\r\nObject={831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0; MSCOMCTL.OCX\r\n";
}

// 500 projects of 10 sources (120 lines each) and a form with an FRX file, written once.
const fs::path& FiveHundredProjects() {
    static const fs::path folder = [] {
        const fs::path root = fs::temp_directory_path() / "quillbox-bench-check";
        // Removes what an earlier run left, so that the walk finds exactly the projects written
        // here.
        fs::remove_all(root);
        for (int i = 0; i < kProjects; ++i) {
            const fs::path folder = root / ("P" + std::to_string(1000 + i));
            const std::string vbp = quillbox::bench::WriteGeneratedProject(folder, {10, 120, 8, false});
            AddPicturesForm(folder, vbp);
        }
        return root;
    }();
    return folder;
}

// quillbox-cli check over the folder: the walk, every project, the text output.
void BM_CheckFiveHundredProjects(benchmark::State& state) {
    // Building the request also writes the projects at the first call, which keeps that work ahead
    // of the timed loop.
    const quillbox::cli::CheckRequest request{{FiveHundredProjects().string()}, state.range(0) != 0, std::nullopt};
    for (auto _ : state) {
        // New streams in each pass keep the output of earlier passes from piling up in memory.
        std::ostringstream out, err;
        benchmark::DoNotOptimize(quillbox::cli::RunCheck(request, out, err));
    }
    state.counters["projects"] = kProjects;
}
BENCHMARK(BM_CheckFiveHundredProjects)->Arg(0)->Arg(1)->ArgName("json")->Unit(benchmark::kMillisecond);

// frx textconv of each shared real FRX file, in memory.
void BM_TextconvSharedFiles(benchmark::State& state) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(CorpusFrx("")))
        if (entry.path().extension() != ".txt") files.push_back(ReadFileBytes(entry.path()));
    // After SkipWithError the loop below makes no passes, and the benchmark is reported with this
    // message.
    if (files.empty()) state.SkipWithError("the shared real files are not here");
    for (auto _ : state)
        for (const std::string& file : files) benchmark::DoNotOptimize(quillbox::frx::TextconvLines(file));
    // The inverted rate gives seconds per file: 20 files in a pass of 2 ms come out as 0.0001.
    state.counters["per_file"] =
        benchmark::Counter(static_cast<double>(files.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TextconvSharedFiles)->Unit(benchmark::kMillisecond);

// frx textconv of a 1.5 MB file of 2,000 records: pictures, texts and lists.
void BM_TextconvLargeFile(benchmark::State& state) {
    std::string file;
    // Each round adds four records, so 500 rounds make the 2,000. The plain records alone bring
    // 500 * 1,500 = 750,000 characters.
    for (int i = 0; i < 500; ++i)
        file += Lt12Record(BitmapFile(24, 16, static_cast<std::uint32_t>(i))) + ShortTextRecord("Caption " + std::to_string(i)) +
                ListRecord({"a", "b", std::to_string(i)}) + PlainRecord(std::string(1500, 'x'));
    for (auto _ : state) benchmark::DoNotOptimize(quillbox::frx::TextconvLines(file));
    state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_TextconvLargeFile)->Unit(benchmark::kMillisecond);

}  // namespace
