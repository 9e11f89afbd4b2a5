#pragma once

#include "index/Statements.h"
#include "index/Symbol.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillbox::index {

// Where one procedure body lies: the lines from its header to its End.
struct BodySpan {
    std::uint32_t firstLine = 0;
    std::uint32_t lastLine = 0;
    std::uint32_t symbol = 0;
    std::uint16_t body = 0;
};

// What the index knows of one source file.
struct FileIndex {
    FileIndex() = default;
    // A copy's symbols view the copy's bodies; a moved vector keeps its elements in place.
    FileIndex(const FileIndex& other) { *this = other; }
    FileIndex& operator=(const FileIndex& other);
    FileIndex(FileIndex&&) = default;
    FileIndex& operator=(FileIndex&&) = default;

    std::string fileName;  // the name the project's rows carry
    std::string path;      // where it is read from
    ModuleKind moduleKind = ModuleKind::Standard;
    bool read = false;     // false when its text could not be read
    std::vector<Symbol> symbols;        // [0] is the module
    std::vector<Reference> references;  // resolved or not, in file order
    std::vector<std::string> implemented;  // the interfaces it implements, as written
    std::vector<BodySpan> spans;           // every procedure body, in line order
    // Every procedure's bodies, procedure after procedure, which their symbols' bodies view.
    std::vector<ProcedureBody> bodies;
    // Each control array's indexes in description order, by the control's local index.
    std::vector<std::pair<std::uint32_t, int>> controlIndexes;

    const Symbol& module() const { return symbols.front(); }
    // The local index of the procedure a reference stands in; 0 for the module's declarations.
    std::uint32_t containerOf(const Reference& reference) const;
    // The indexes of a control array's members, in description order; none for another symbol.
    std::vector<int> controlIndexesOf(std::uint32_t local) const;
};

// The procedures a file's references stand in, for references taken in file order: the
// walk follows the file's bodies along with them instead of searching them for each.
class ContainerWalk {
public:
    explicit ContainerWalk(const FileIndex& file) : file_(file) {}

    // The same as file.containerOf(reference); fastest when each reference follows the last.
    std::uint32_t containerOf(const Reference& reference);

private:
    const FileIndex& file_;
    std::size_t next_ = 0;        // the first body that starts after lastLine_
    std::uint32_t lastLine_ = 0;
};

// The declarations of one file's text (pass one of the index): the module, its
// procedures with their parameters and locals, variables, constants, Declares, events,
// types and enums with their members, and the controls of its description.
FileIndex CollectDeclarations(std::string_view text, std::string fileName, std::string path);

// True for a symbol that holds code: a Sub, Function or Property.
bool IsProcedure(SymbolKind kind);

// The body that holds the line, nothing when the line is outside every procedure.
const BodySpan* BodyAtLine(const FileIndex& file, std::uint32_t line);

}  // namespace quillbox::index
