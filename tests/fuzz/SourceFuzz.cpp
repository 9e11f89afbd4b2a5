// One source file through the reader. Input: a byte choosing the kind (F form, C class,
// anything else a module), then the file's bytes.
#include "FuzzFiles.h"

#include "project/Project.h"
#include "project/SourceReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string name = quillbox::fuzz::SourceNameFor(input.front());
    const quillbox::fuzz::FuzzFiles files("", {}, input.substr(1));
    quillbox::project::Project project;
    project.procedures.makeEmpty();
    quillbox::project::ReadSourceFile(project, files, "/fuzz/" + name, name);
    return 0;
}
