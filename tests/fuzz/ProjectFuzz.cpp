// A project file and its source through the open sequence, CodeCounsel and CodeLinker.
// Input: a byte choosing the project kind (M a .MAK, anything else a .VBP), the project
// file up to the first NUL byte, then the bytes every source entry reads.
#include "FuzzFiles.h"

#include "analysis/CounselRun.h"
#include "project/OpenSequence.h"
#include "project/Project.h"
#include "xref/CrossReference.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillbox;
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string path = input.front() == 'M' ? "/fuzz/Fuzz.MAK" : "/fuzz/Fuzz.VBP";
    input.remove_prefix(1);
    const std::size_t end = input.find('\0');
    const std::string_view projectFile = input.substr(0, end);
    const std::string_view source = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    const fuzz::FuzzFiles files(path, projectFile, source);

    project::Project project;
    project::OpenFile(project, files, path, project::OpenStart::NothingOpen, false);
    const reports::ReportStamp stamp{"12-22-2026", "09:05"};
    analysis::CounselProgress counselSilent;
    analysis::RunCounsel(project, files, stamp, counselSilent);
    xref::LinkerProgress linkerSilent;
    xref::BuildCrossReference(project, stamp.date, linkerSilent);
    return 0;
}
