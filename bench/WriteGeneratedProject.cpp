#include "GeneratedProject.h"

#include <charconv>
#include <iostream>
#include <string_view>

namespace {

// A whole positive number, or nothing.
bool ReadCount(std::string_view text, std::size_t& count) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && end == text.data() + text.size() && count > 0;
}

}  // namespace

// Writes the generated project (500 files of 600 lines and 40 procedures each, or FILES
// files of LINES lines and PROCEDURES procedures) into FOLDER and prints the path of its
// .VBP, for timing whole quillbox-cli commands on it.
int main(int argc, char** argv) {
    quillbox::bench::GeneratedProjectShape shape;
    std::size_t* const counts[] = {&shape.files, &shape.linesPerFile, &shape.proceduresPerFile};
    bool valid = argc >= 2 && argc <= 5;
    for (int i = 2; valid && i < argc; ++i) valid = ReadCount(argv[i], *counts[i - 2]);
    if (!valid) {
        std::cerr << "usage: quillbox_generate_project FOLDER [FILES [LINES [PROCEDURES]]]\n";
        return 2;
    }
    std::cout << quillbox::bench::WriteGeneratedProject(argv[1], shape) << '\n';
    return 0;
}
