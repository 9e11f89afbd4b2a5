/*
 * Writes Visual Basic projects and groups of a chosen size to disk, as input for benchmarks.
 * WriteGeneratedProject writes the project file and has WriteSource fill each source, whose kind
 * follows from the file's index; WriteGeneratedGroup builds on both and adds shared modules to the
 * projects. Random numbers from fixed seeds decide only which procedure a call names, so one shape
 * gives the same sources on each run of the same program. The functions ending in Once remember
 * the path, so that a process writes the files a single time.
 */
#include "GeneratedProject.h"

#include <cctype>
#include <fstream>
#include <map>
#include <tuple>
#include <random>
#include <vector>

namespace quillbox::bench {

namespace {

const std::vector<std::string> kStems = {"Add", "AddItem", "Address", "Sub", "Total", "SubTotal",
                                         "Load", "LoadAll", "Print", "PrintLine", "Find", "FindNext"};

// The name follows from the two numbers alone, so a call can name a procedure of a file not yet
// written: file 3, index 4 takes stem 7 and gives LoadAll3_4.
std::string ProcedureName(std::size_t file, std::size_t index) {
    return kStems[(file + index) % kStems.size()] + std::to_string(file) + "_" + std::to_string(index);
}

// Of five files in a row one is a form, one a class and three are modules; file 7 is Module7.bas.
// WriteSource and WriteGeneratedProject test the same remainders, so the three must change
// together.
std::string FileName(std::size_t file) {
    switch (file % 5) {
    case 0: return "Form" + std::to_string(file) + ".frm";
    case 1: return "Class" + std::to_string(file) + ".cls";
    default: return "Module" + std::to_string(file) + ".bas";
    }
}

std::string UpperCase(std::string name) {
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

void WriteSource(const std::filesystem::path& path, std::size_t file, const GeneratedProjectShape& shape,
                 std::mt19937& random) {
    // Binary mode keeps the line ends as the \r\n written here on every platform.
    std::ofstream out(path, std::ios::binary);
    const std::string name = path.stem().string();
    if (file % 5 == 0) {
        out << "VERSION 5.00\r\nBegin VB.Form " << name << "\r\n   Caption = \"" << name
            << "\"\r\n   Icon = \"" << name << ".frx\":0000\r\nEnd\r\n";
    } else if (file % 5 == 1) {
        out << "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\n";
    }
    out << "Attribute VB_Name = \"" << name << "\"\r\nOption Explicit\r\n";
    out << "Declare Function GetTick" << file << "& Lib \"kernel32\" ()\r\n";
    out << "Global Counter" << file << " As Long\r\nGlobal Const LIMIT" << file << " = 100 ' upper bound\r\n";
    if (file % 5 == 0)
        out << "Dim mCount" << file << " As Long, mName" << file << "$\r\nDim mGrid" << file << "(10) As Integer\r\n";
    // With 600 lines and 40 procedures this is 13, of which the loop below writes 12; with the
    // heading, the Dim and the End line a procedure takes 15 lines, and 40 of them make 600. The
    // file's own heading comes on top. The quotient must be at least 2, as the subtraction is
    // unsigned.
    const std::size_t bodyLines = shape.linesPerFile / shape.proceduresPerFile - 2;
    std::uniform_int_distribution<std::size_t> anyFile(0, shape.files - 1);
    std::uniform_int_distribution<std::size_t> anyProcedure(0, shape.proceduresPerFile - 1);
    for (std::size_t p = 0; p < shape.proceduresPerFile; ++p) {
        // In a form every fourth procedure is named as the Click event of a command button.
        const bool event = file % 5 == 0 && p % 4 == 0;
        const std::string procedure = event ? "Command" + std::to_string(p) + "_Click" : ProcedureName(file, p);
        // The kinds take turns by p % 3; the return type and the End line below test the same
        // remainder, so that a Function closes as a Function.
        out << (p % 3 == 0 ? "Private Sub " : p % 3 == 1 ? "Public Function " : "Sub ") << procedure
            << "(ByVal x As Long)" << (p % 3 == 1 ? " As Long" : "") << "\r\n";
        out << "    Dim i As Integer, total As Long\r\n";
        for (std::size_t line = 0; line + 1 < bodyLines; ++line) {
            if (line % 4 == 0)
                out << "    Call " << ProcedureName(anyFile(random), anyProcedure(random)) << "(i) ' calls another\r\n";
            else if (file % 5 == 0 && line % 4 == 1)
                out << "    mCount" << file << " = mCount" << file << " + " << line << "\r\n";
            else
                out << "    total = total + x * " << line << " + Counter" << file << "\r\n";
        }
        out << (p % 3 == 1 ? "End Function\r\n" : "End Sub\r\n");
    }
}

}  // namespace

std::string WriteGeneratedProject(const std::filesystem::path& folder, const GeneratedProjectShape& shape) {
    std::filesystem::create_directories(folder);
    std::mt19937 random(20261222);
    const std::filesystem::path vbp = folder / "Generated.vbp";
    std::ofstream project(vbp, std::ios::binary);
    project << "Type=Exe\r\n";
    for (std::size_t file = 0; file < shape.files; ++file) {
        const std::string fileName = FileName(file);
        // Only the project file gets the upper-case name: Form0.frm on disk is then listed as
        // FORM0.FRM, and opening it takes a search that ignores case.
        const std::string named = shape.namesInUpperCase ? UpperCase(fileName) : fileName;
        const std::string stem = std::filesystem::path(named).stem().string();
        if (file % 5 == 0) project << "Form=" << named << "\r\n";
        else if (file % 5 == 1) project << "Class=" << stem << "; " << named << "\r\n";
        else project << "Module=" << stem << "; " << named << "\r\n";
        WriteSource(folder / fileName, file, shape, random);
    }
    project << "Title=\"Generated\"\r\nExeName32=\"Generated.exe\"\r\nMajorVer=1\r\nMinorVer=0\r\nRevisionVer=0\r\n";
    return vbp.string();
}

const std::string& GeneratedProjectOnce(const GeneratedProjectShape& shape) {
    // A map leaves its entries in place when others are added, so the references handed out stay
    // valid until the process ends.
    static std::map<std::tuple<std::size_t, std::size_t, std::size_t, bool>, std::string> written;
    const auto key = std::tuple(shape.files, shape.linesPerFile, shape.proceduresPerFile, shape.namesInUpperCase);
    auto it = written.find(key);
    if (it == written.end()) {
        const std::string name = "quillbox-bench-project-" + std::to_string(shape.files) + "-" +
                                 std::to_string(shape.linesPerFile) + "-" + std::to_string(shape.proceduresPerFile) +
                                 (shape.namesInUpperCase ? "-upper" : "");
        it = written.emplace(key, WriteGeneratedProject(std::filesystem::temp_directory_path() / name, shape)).first;
    }
    return it->second;
}

namespace {

std::filesystem::path ProjectFolder(const std::filesystem::path& group, std::size_t project) {
    return group / ("P" + std::to_string(project));
}

}  // namespace

std::string WriteGeneratedGroup(const std::filesystem::path& folder, const GeneratedGroupShape& shape) {
    std::filesystem::create_directories(folder / "Shared");
    std::mt19937 random(20270105);
    // Index 17, for m = 3, makes Shared3 declare Counter17 and procedures named like those of
    // Module17 in a project of 50 files.
    for (std::size_t m = 0; m < shape.sharedModules; ++m)  // 5 m + 2: a module's index
        WriteSource(folder / "Shared" / ("Shared" + std::to_string(m) + ".bas"), 5 * m + 2, shape.project, random);
    const std::filesystem::path vbg = folder / "Generated.vbg";
    std::ofstream group(vbg, std::ios::binary);
    group << "VBGROUP 5.0\r\n";
    for (std::size_t p = 0; p < shape.projects; ++p) {
        const std::string vbp = WriteGeneratedProject(ProjectFolder(folder, p), shape.project);
        // The project's own stream was closed when WriteGeneratedProject returned, so the shared
        // modules can be appended here. Their paths are relative to the project's folder.
        std::ofstream project(vbp, std::ios::binary | std::ios::app);
        for (std::size_t m = 0; m < shape.sharedModules; ++m)
            project << "Module=Shared" << m << "; ..\\Shared\\Shared" << m << ".bas\r\n";
        group << (p == 0 ? "StartupProject=P" : "Project=P") << p << "\\Generated.vbp\r\n";
    }
    return vbg.string();
}

const std::string& GeneratedGroupOnce() {
    // The folder's name repeats the default shape, 10 projects of 50 files and 5 shared modules,
    // and should change with it.
    static const std::string vbg =
        WriteGeneratedGroup(std::filesystem::temp_directory_path() / "quillbox-bench-group-10-50-5");
    return vbg;
}

std::vector<std::string> GeneratedGroupProjects(const std::string& vbg) {
    std::vector<std::string> projects;
    const std::filesystem::path folder = std::filesystem::path(vbg).parent_path();
    // Counts up from P0 and stops at the first number without a folder, so the numbering must have
    // no gaps.
    for (std::size_t p = 0; std::filesystem::exists(ProjectFolder(folder, p)); ++p)
        projects.push_back((ProjectFolder(folder, p) / "Generated.vbp").string());
    return projects;
}

std::uintmax_t SourceBytes(const std::filesystem::path& folder) {
    std::uintmax_t total = 0;
    // Looks at this one folder without descending, which suits a project's folder but not a
    // group's.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() != ".vbp") total += entry.file_size();
    return total;
}

}  // namespace quillbox::bench
