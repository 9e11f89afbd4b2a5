#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the symbol index knows of a project: the names its files declare and every use of
// them, each at the line and column of the name in the file as written.
namespace quillbox::index {

enum class SymbolKind : std::uint8_t {
    Module,      // a form, module, class, user control ... named by VB_Name
    Sub,
    Function,
    Property,    // Property Get, Let and Set of one name: one symbol with its accessors
    Declare,     // Declare Sub / Function
    Event,       // Event NAME(...) of a class, form or user control
    Variable,    // module-level or local
    Constant,
    Parameter,
    Type,        // Type ... End Type
    TypeMember,
    Enum,        // Enum ... End Enum
    EnumMember,
    Control,     // a control of the form description
};

enum class Scope : std::uint8_t { Procedure, Module, Project };
enum class Visibility : std::uint8_t { Private, Public, Friend };
enum class Accessor : std::uint8_t { None, Get, Let, Set };

// 1-based line of the file; 1-based byte column of the line as written.
struct Position {
    std::uint32_t line = 0;
    std::uint32_t column = 0;

    auto operator<=>(const Position&) const = default;
};

// A symbol: the file it is declared in (an index into the index's files) and its place in
// that file's symbols.
struct SymbolId {
    std::uint32_t file = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t local = 0;

    bool valid() const { return file != std::numeric_limits<std::uint32_t>::max(); }
    auto operator<=>(const SymbolId&) const = default;
};

inline constexpr SymbolId kNoSymbol{};

// One header of a procedure: a Sub, a Function, or one accessor of a property.
struct ProcedureBody {
    Accessor accessor = Accessor::None;
    Position header;            // of the name in the header
    std::uint32_t firstLine = 0;  // the header's first line
    std::uint32_t lastLine = 0;   // the End line, or the last line read when it has none
};

struct Symbol {
    std::string name;       // as declared, without brackets or type suffix
    // As declared ("Long", "CFoo", "VB.TextBox"); empty when none. An untyped local's
    // class from "Set x = New CLASS" when it is given one class only (typeAssigned).
    std::string typeName;
    Position at;            // of the name (a property: its first accessor's)
    std::uint32_t parent = 0;  // local index of the procedure, type or enum it belongs to; 0 the module
    std::uint16_t body = 0;    // of a local or parameter: which of its procedure's bodies
    SymbolKind kind = SymbolKind::Module;
    Scope scope = Scope::Module;
    Visibility visibility = Visibility::Private;
    bool newInstance = false;  // As New
    bool withEvents = false;
    bool typeAssigned = false;
    // Of a procedure, several for a property's accessors: a view of its file's bodies
    // (FileIndex::bodies), which hold every symbol's.
    std::span<const ProcedureBody> bodies;
};

// What a reference does: uses the name (calls, reads or writes it); sets the value of the
// Function or Property it stands in (Area = 2 inside Area: no call); or links an event
// handler's or implementation's header to what it handles (cmdOK in cmdOK_Click: no call).
enum class ReferenceRole : std::uint8_t { Use, Value, Handler };

// A use of a name in 12 bytes, the most numerous thing the index keeps: its target and
// place are packed, and the procedure it stands in is the file's to say
// (FileIndex::containerOf). A use that does not fit (Fits) is not kept: one of a symbol of a
// file past the 65,535th or past its file's 16,777,215th symbol, on a line past the
// 16,777,215th or past a line's 4,194,303rd byte. target() is kNoSymbol when the use is not
// resolved.
struct Reference {
    static bool Fits(SymbolId target, Position at) {
        return (!target.valid() || (target.file < kNoFile && target.local <= kLastLocal)) && at.line <= kLastLine &&
               at.column <= kWidestColumn;
    }

    std::uint32_t line : 24 = 0;
    std::uint32_t length : 8 = 0;  // of the name as written, brackets and suffix included (255 at most)
    std::uint32_t column : 22 = 0;
    ReferenceRole role : 2 = ReferenceRole::Use;

    Position at() const { return {line, column}; }
    SymbolId target() const {
        const std::uint32_t file = fileHigh_ << 8 | fileLow_;
        return file == kNoFile ? kNoSymbol : SymbolId{file, local_};
    }
    // Of a target that Fits.
    void setTarget(SymbolId target) {
        const std::uint32_t file = target.valid() ? target.file : kNoFile;
        fileHigh_ = file >> 8;
        fileLow_ = file & 0xFF;
        local_ = target.valid() ? target.local : 0;
    }

private:
    static constexpr std::uint32_t kNoFile = 0xFFFF;
    static constexpr std::uint32_t kLastLocal = (1u << 24) - 1;
    static constexpr std::uint32_t kLastLine = (1u << 24) - 1;
    static constexpr std::uint32_t kWidestColumn = (1u << 22) - 1;

    std::uint32_t fileHigh_ : 8 = kNoFile >> 8;
    std::uint32_t local_ : 24 = 0;
    std::uint32_t fileLow_ : 8 = kNoFile & 0xFF;
};
static_assert(sizeof(Reference) == 12);

// The kind word the machine outputs use: sub, function, property, variable, constant,
// declare, type, enum, control, event; module, parameter for the others.
std::string_view KindWord(SymbolKind kind);

}  // namespace quillbox::index
