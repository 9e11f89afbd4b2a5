#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace quillbox::bench {

struct GeneratedProjectShape {
    std::size_t files = 500;
    std::size_t linesPerFile = 600;      // 300,000 lines in all
    std::size_t proceduresPerFile = 40;  // 20,000 procedures in all
    bool namesInUpperCase = false;       // the project names its files in another letter case
};

// Writes a .VBP with forms, modules and classes whose code calls each other's
// procedures under overlapping names (Add, AddItem, Address ...). Returns the .VBP path.
std::string WriteGeneratedProject(const std::filesystem::path& folder, const GeneratedProjectShape& shape = {});

// The project of that shape written once per process under the temporary folder;
// returns its .VBP path.
const std::string& GeneratedProjectOnce(const GeneratedProjectShape& shape = {});

struct GeneratedGroupShape {
    std::size_t projects = 10;
    GeneratedProjectShape project{.files = 50};  // each: 30,000 lines
    std::size_t sharedModules = 5;                // every project names them all
};

// Writes a .VBG of projects of that shape in folders P0, P1 ..., each naming also the
// modules of the folder Shared ("..\Shared\Shared0.bas"). Returns the .VBG path.
std::string WriteGeneratedGroup(const std::filesystem::path& folder, const GeneratedGroupShape& shape = {});

// The group of the default shape written once per process under the temporary folder.
const std::string& GeneratedGroupOnce();

// The paths of its projects, in group order.
std::vector<std::string> GeneratedGroupProjects(const std::string& vbg);

// The total size of the generated sources in bytes.
std::uintmax_t SourceBytes(const std::filesystem::path& folder);

}  // namespace quillbox::bench
