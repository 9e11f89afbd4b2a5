#include "GeneratedProject.h"

#include <iostream>

// Writes the generated project (500 files, 300,000 lines) into FOLDER and prints the
// path of its .VBP, for timing whole quillbox-cli commands on it.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quillbox_generate_project FOLDER\n";
        return 2;
    }
    std::cout << quillbox::bench::WriteGeneratedProject(argv[1]) << '\n';
    return 0;
}
