#include "GeneratedProject.h"

#include <charconv>
#include <iostream>
#include <string_view>

// Writes the generated project (500 files of 600 lines, or FILES files) into FOLDER and
// prints the path of its .VBP, for timing whole quillbox-cli commands on it.
int main(int argc, char** argv) {
    quillbox::bench::GeneratedProjectShape shape;
    const std::string_view files = argc == 3 ? argv[2] : "500";
    const auto [end, error] = std::from_chars(files.data(), files.data() + files.size(), shape.files);
    if ((argc != 2 && argc != 3) || error != std::errc() || end != files.data() + files.size() || shape.files == 0) {
        std::cerr << "usage: quillbox_generate_project FOLDER [FILES]\n";
        return 2;
    }
    std::cout << quillbox::bench::WriteGeneratedProject(argv[1], shape) << '\n';
    return 0;
}
