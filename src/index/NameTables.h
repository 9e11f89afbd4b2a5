#pragma once

#include "index/FileIndex.h"
#include "index/FileVisibility.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillbox::index {

// What a value is known to be, for the members reached through it.
struct ValueType {
    // Project: the project's own name, qualifying what every module sees (Project1.CFoo).
    enum class Kind : std::uint8_t { Unknown, Module, Record, Enumeration, Project } kind = Kind::Unknown;
    std::uint32_t file = 0;   // of the module, or of the Type / Enum
    std::uint32_t local = 0;  // the Type / Enum symbol
    bool own = false;         // Me: private members too

    bool known() const { return kind != Kind::Unknown; }
};

// The names of the project by VB's scopes, built from every file's declarations: each
// module's own names, the names every module sees, and the types of the symbols.
class NameTables {
public:
    // projectNames: the names the project files give their projects (Name="..."), which
    // may qualify a class: Project1.CFoo.
    // visibility: which files' names each file sees, when the files are of several projects.
    // It is kept by reference, as files are.
    NameTables(const std::vector<FileIndex>& files, std::vector<std::string> projectNames,
               const FileVisibility& visibility);

    const std::vector<FileIndex>& files() const { return files_; }

    // A name declared at the module level of the file (its controls, procedures,
    // variables, constants, Declares, events, types and enums with their members).
    std::uint32_t moduleName(std::uint32_t file, std::string_view upperName) const;
    // The one symbol of the name that every module sees; none when no or several do.
    SymbolId projectName(std::string_view upperName) const;
    // The same among the files that the file sees.
    SymbolId projectName(std::uint32_t from, std::string_view upperName) const;
    // A member reached through a value of the type; none when the type does not have it.
    SymbolId member(const ValueType& type, std::string_view upperName) const;

    // What a symbol's value is: its declared type, a module's own type.
    ValueType typeOf(SymbolId symbol) const;
    // A type name as written, seen from the file.
    ValueType typeNamed(std::uint32_t file, std::string_view name) const;
    // The project's own name (Name="..." of its project file), as a qualifier; unknown else.
    ValueType projectQualifier(std::string_view upperName) const;
    // The module of a file, as a value of its type.
    static ValueType ModuleType(std::uint32_t file, bool own = false) { return {ValueType::Kind::Module, file, 0, own}; }

private:
    using Table = std::unordered_map<std::string, std::vector<std::uint32_t>>;
    void addFile(std::uint32_t file);
    ValueType valueOfSymbol(std::uint32_t file, std::uint32_t local) const;
    ValueType unqualifiedType(std::uint32_t file, std::string_view upperName) const;
    // The one module of the name that the file sees, else max.
    std::uint32_t moduleFile(std::uint32_t from, std::string_view upperName) const;

    const std::vector<FileIndex>& files_;
    const FileVisibility& visibility_;
    std::vector<std::string> upperProjectNames_;
    std::vector<Table> moduleTables_;  // per file: upper name -> its symbols
    std::unordered_map<std::string, std::vector<SymbolId>> projectTable_;
    std::unordered_map<std::string, std::vector<std::uint32_t>> modulesByName_;
    std::vector<std::vector<ValueType>> types_;  // per file, per symbol
};

}  // namespace quillbox::index
