/*
 * Resolves names to symbols, and declared type names to value types, across the indexed files. The
 * constructor first enters the names of each file that was read in tables by module, by
 * project-wide name and per file. Only then does it work out the type of every symbol, because a
 * type name may lead into any other file. Lookups compare an upperName as given, so callers
 * upper-case it first. A project-wide or module name with several candidates resolves to nothing
 * instead of to a guess.
 */
#include "index/NameTables.h"

#include "base/Parallel.h"
#include "base/Text.h"

#include <algorithm>
#include <limits>

namespace quillbox::index {

namespace {

// File 0 is a real file, so the largest value marks a missing one.
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// Names a module sees unqualified: not the module itself, nor locals, parameters and the
// fields of a Type.
bool IsModuleLevel(const Symbol& symbol) {
    if (symbol.kind == SymbolKind::Module || symbol.kind == SymbolKind::TypeMember) return false;
    return symbol.scope != Scope::Procedure;
}

bool IsClassLike(ModuleKind kind) { return kind != ModuleKind::Standard; }

}  // namespace

NameTables::NameTables(const std::vector<FileIndex>& files, std::vector<std::string> projectNames,
                       const FileVisibility& visibility)
    : files_(files), visibility_(visibility), moduleTables_(files.size()), types_(files.size()) {
    for (const std::string& name : projectNames) upperProjectNames_.push_back(text::UpperAscii(name));
    for (std::uint32_t f = 0; f < files.size(); ++f) addFile(f);
    // Each pass writes only its own types_[f] and reads the finished name tables. valueOfSymbol
    // must therefore not read types_, which other passes are still filling.
    ForEachInParallel(files.size(), [&](std::size_t f) {
        const std::vector<Symbol>& symbols = files_[f].symbols;
        types_[f].resize(symbols.size());
        for (std::size_t i = 0; i < symbols.size(); ++i)
            types_[f][i] = valueOfSymbol(static_cast<std::uint32_t>(f), static_cast<std::uint32_t>(i));
    });
}

void NameTables::addFile(std::uint32_t file) {
    const FileIndex& index = files_[file];
    // Returning here also keeps module() from taking the front of a symbol list that may be empty.
    if (!index.read) return;
    modulesByName_[text::UpperAscii(index.module().name)].push_back(file);
    projectTable_[text::UpperAscii(index.module().name)].push_back({file, 0});
    Table& table = moduleTables_[file];
    for (std::uint32_t i = 1; i < index.symbols.size(); ++i) {
        const Symbol& symbol = index.symbols[i];
        if (!IsModuleLevel(symbol)) continue;
        std::string upper = text::UpperAscii(symbol.name);
        // One name declared twice in a file (in the branches of an #If) is one candidate.
        if (symbol.scope == Scope::Project && !table.contains(upper)) projectTable_[upper].push_back({file, i});
        // Entered after the check above, which would otherwise always find the name. Every
        // declaration is kept, in file order, so member can pass over a Private one and take a
        // later one.
        table[std::move(upper)].push_back(i);
    }
}

// The first declaration wins. 0 can mean not found because addFile starts at 1 and never enters
// the module itself.
std::uint32_t NameTables::moduleName(std::uint32_t file, std::string_view upperName) const {
    const Table& table = moduleTables_[file];
    const auto found = table.find(std::string(upperName));
    return found == table.end() ? 0 : found->second.front();
}

SymbolId NameTables::projectName(std::string_view upperName) const {
    const auto found = projectTable_.find(std::string(upperName));
    if (found == projectTable_.end() || found->second.size() != 1) return kNoSymbol;
    return found->second.front();
}

// Only candidates that the asking file sees count towards ambiguity. With a name declared in files
// 2 and 5, a file that sees only 5 gets the symbol in 5, while one that sees both gets kNoSymbol.
SymbolId NameTables::projectName(std::uint32_t from, std::string_view upperName) const {
    const auto found = projectTable_.find(std::string(upperName));
    if (found == projectTable_.end()) return kNoSymbol;
    SymbolId seen = kNoSymbol;
    for (const SymbolId& candidate : found->second) {
        if (!visibility_.sees(from, candidate.file)) continue;
        if (seen.valid()) return kNoSymbol;
        seen = candidate;
    }
    return seen;
}

std::uint32_t NameTables::moduleFile(std::uint32_t from, std::string_view upperName) const {
    const auto found = modulesByName_.find(std::string(upperName));
    if (found == modulesByName_.end()) return kNone;
    std::uint32_t seen = kNone;
    for (const std::uint32_t file : found->second) {
        if (!visibility_.sees(from, file)) continue;
        if (seen != kNone) return kNone;
        seen = file;
    }
    return seen;
}

ValueType NameTables::projectQualifier(std::string_view upperName) const {
    const bool named = std::find(upperProjectNames_.begin(), upperProjectNames_.end(), upperName) != upperProjectNames_.end();
    return named ? ValueType{ValueType::Kind::Project} : ValueType{};
}

SymbolId NameTables::member(const ValueType& type, std::string_view upperName) const {
    if (!type.known()) return kNoSymbol;
    if (type.kind == ValueType::Kind::Project) return projectName(upperName);
    const std::vector<Symbol>& symbols = files_[type.file].symbols;
    if (type.kind == ValueType::Kind::Module) {
        const Table& table = moduleTables_[type.file];
        const auto found = table.find(std::string(upperName));
        if (found == table.end()) return kNoSymbol;
        for (const std::uint32_t i : found->second) {
            const Symbol& s = symbols[i];
            if (type.own || s.visibility != Visibility::Private) return {type.file, i};
        }
        return kNoSymbol;
    }
    const SymbolKind wanted = type.kind == ValueType::Kind::Record ? SymbolKind::TypeMember : SymbolKind::EnumMember;
    // Relies on members lying directly after their parent. For a Type at 7 with fields at 8 and 9,
    // the scan ends at 10, whose parent is no longer 7.
    for (std::uint32_t i = type.local + 1; i < symbols.size() && symbols[i].parent == type.local; ++i)
        if (symbols[i].kind == wanted && text::UpperAscii(symbols[i].name) == upperName) return {type.file, i};
    return kNoSymbol;
}

ValueType NameTables::typeOf(SymbolId symbol) const {
    if (!symbol.valid()) return {};
    return types_[symbol.file][symbol.local];
}

// A Type's name has no value of its own, while an Enum's name does, so that its members can be
// looked up through it. Other symbols take their declared type.
ValueType NameTables::valueOfSymbol(std::uint32_t file, std::uint32_t local) const {
    const Symbol& symbol = files_[file].symbols[local];
    switch (symbol.kind) {
        case SymbolKind::Module: return ModuleType(file);
        case SymbolKind::Type: return {};
        case SymbolKind::Enum: return {ValueType::Kind::Enumeration, file, local};
        default: return typeNamed(file, symbol.typeName);
    }
}

ValueType NameTables::typeNamed(std::uint32_t file, std::string_view name) const {
    if (name.empty()) return {};
    const std::string upper = text::UpperAscii(name);
    const std::size_t dot = upper.find('.');
    if (dot == std::string::npos) return unqualifiedType(file, upper);
    const std::string_view qualifier = std::string_view(upper).substr(0, dot);
    const std::string_view rest = std::string_view(upper).substr(dot + 1);
    if (rest.find('.') != std::string_view::npos) return {};
    // A module name is tried before a project name. Once a module matches, the answer is final: a
    // name it lacks gives an unknown type, even if a project shares the qualifier.
    if (const std::uint32_t module = moduleFile(file, qualifier); module != kNone) {
        const std::uint32_t local = moduleName(module, rest);
        if (local == 0) return {};
        const Symbol& s = files_[module].symbols[local];
        if (s.kind == SymbolKind::Type) return {ValueType::Kind::Record, module, local};
        if (s.kind == SymbolKind::Enum) return {ValueType::Kind::Enumeration, module, local};
        return {};
    }
    for (const std::string& project : upperProjectNames_)
        if (project == qualifier) return unqualifiedType(file, rest);
    return {};
}

ValueType NameTables::unqualifiedType(std::uint32_t file, std::string_view upper) const {
    // The file's own declaration hides a project-wide one even when it is no type: a module-level
    // variable with this name makes the result unknown instead of falling through to a class
    // elsewhere.
    SymbolId found{file, moduleName(file, upper)};
    if (found.local == 0) found = projectName(file, upper);
    if (found.valid()) {
        const Symbol& s = files_[found.file].symbols[found.local];
        if (s.kind == SymbolKind::Type) return {ValueType::Kind::Record, found.file, found.local};
        if (s.kind == SymbolKind::Enum) return {ValueType::Kind::Enumeration, found.file, found.local};
        if (s.kind == SymbolKind::Module && IsClassLike(files_[found.file].moduleKind)) return ModuleType(found.file);
        return {};
    }
    return {};
}

}  // namespace quillbox::index
