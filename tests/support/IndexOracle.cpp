#include "support/IndexOracle.h"

#include "base/Text.h"
#include "index/Statements.h"
#include "syntax/VbTokenizer.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace quillbox::testing {

namespace {

using index::FileIndex;
using index::Position;
using index::Scope;
using index::Symbol;
using index::SymbolId;
using index::SymbolKind;
using index::Visibility;
using syntax::TokenKind;

constexpr std::uint32_t kNoFile = std::numeric_limits<std::uint32_t>::max();

// A token of the code and where it starts in the file.
struct Token {
    TokenKind kind = TokenKind::Other;
    std::string_view text;
    Position at;
};
using Statement = std::vector<Token>;

bool Is(const Token& token, std::string_view word) { return text::EqualsIgnoringCase(token.text, word); }
bool IsMark(const Token& token, std::string_view mark) { return token.kind == TokenKind::Other && token.text == mark; }
bool SameName(std::string_view a, std::string_view b) { return text::EqualsIgnoringCase(a, b); }

// A name as its symbol is declared: without brackets, without a type suffix.
std::string_view NameOf(std::string_view word) {
    if (word.size() >= 2 && word.front() == '[' && word.back() == ']') return word.substr(1, word.size() - 2);
    if (!word.empty() && std::string_view("%&!#@$").find(word.back()) != std::string_view::npos)
        return word.substr(0, word.size() - 1);
    return word;
}

// Where a name's letters start: after an opening bracket.
Position LettersOf(const Token& token) {
    return {token.at.line, token.at.column + (token.text.starts_with('[') ? 1u : 0u)};
}

std::string ExtensionOf(const FileIndex& file) {
    const std::string& name = file.path.empty() ? file.fileName : file.path;
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : text::LowerAscii(name.substr(dot));
}

bool IsStandardModule(const FileIndex& file) {
    const std::string extension = ExtensionOf(file);
    for (const char* other : {".cls", ".frm", ".ctl", ".pag", ".dob", ".dsr"})
        if (extension == other) return false;
    return true;
}

// The lines of a text: each ends at CR LF, LF or CR.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// How many lines the description at a file's start takes: a form's (and a user control's
// ...) up to its first line "End", a class's up to "END"; none when the first line opens none.
std::size_t DescriptionLength(const std::vector<std::string_view>& lines, const FileIndex& file) {
    if (lines.empty() || IsStandardModule(file)) return 0;
    const std::string_view first = text::TrimBlanks(lines[0]);
    if (!text::StartsWithIgnoringCase(first, "VERSION") && !text::StartsWithIgnoringCase(first, "Begin")) return 0;
    const std::string_view end = ExtensionOf(file) == ".cls" ? "END" : "End";
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == end) return i + 1;
    return lines.size();
}

bool EndsWithContinuation(const std::vector<syntax::Token>& tokens, std::string_view line) {
    if (tokens.empty()) return false;
    const syntax::Token& last = tokens.back();
    return last.kind == TokenKind::Other && line.substr(last.begin, last.end - last.begin) == "_" && last.begin > 0 &&
           (line[last.begin - 1] == ' ' || line[last.begin - 1] == '\t');
}

// A line number, or a name and a colon, that opens a line is its label.
void DropLabel(Statement& line) {
    if (!line.empty() && line[0].kind == TokenKind::Number) {
        line.erase(line.begin(), line.begin() + (line.size() > 1 && IsMark(line[1], ":") ? 2 : 1));
    } else if (line.size() > 1 && line[0].kind == TokenKind::Identifier && IsMark(line[1], ":")) {
        line.erase(line.begin(), line.begin() + 2);
    }
}

// Nothing, a "#" directive or an "Attribute" line: no code to resolve.
bool HoldsNoCode(const Statement& statement) {
    if (statement.empty()) return true;
    if (statement[0].text.starts_with('#')) return true;
    return statement.size() >= 2 && statement[0].kind == TokenKind::Identifier && Is(statement[0], "Attribute");
}

// One logical line's statements: cut at every ":" that is not the start of ":=".
void AddStatements(Statement line, std::vector<Statement>& statements) {
    DropLabel(line);
    if (HoldsNoCode(line)) return;
    Statement piece;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool cut = IsMark(line[i], ":") && !(i + 1 < line.size() && line[i + 1].text == "=");
        if (!cut) {
            piece.push_back(line[i]);
            continue;
        }
        if (!HoldsNoCode(piece)) statements.push_back(piece);
        piece.clear();
    }
    if (!HoldsNoCode(piece)) statements.push_back(piece);
}

// The statements of a file's code, without its description and comments, continued lines
// joined.
std::vector<Statement> StatementsOf(std::string_view text, const FileIndex& file) {
    const std::vector<std::string_view> lines = LinesOf(text);
    std::vector<Statement> statements;
    Statement line;
    syntax::LineState state = syntax::LineState::Code;
    for (std::size_t l = DescriptionLength(lines, file); l < lines.size(); ++l) {
        const syntax::TokenizedLine tokenized = syntax::TokenizeLine(lines[l], state);
        state = tokenized.next;
        const bool continued = EndsWithContinuation(tokenized.tokens, lines[l]);
        for (std::size_t t = 0; t + (continued ? 1 : 0) < tokenized.tokens.size(); ++t) {
            const syntax::Token& token = tokenized.tokens[t];
            if (token.kind == TokenKind::Comment) continue;
            line.push_back({token.kind, lines[l].substr(token.begin, token.end - token.begin),
                            {static_cast<std::uint32_t>(l + 1), static_cast<std::uint32_t>(token.begin + 1)}});
        }
        if (continued) continue;
        AddStatements(std::move(line), statements);
        line.clear();
    }
    AddStatements(std::move(line), statements);
    return statements;
}

// A procedure body: its symbol and which of its bodies.
struct Body {
    std::uint32_t symbol = 0;
    std::size_t body = 0;
    bool operator==(const Body&) const = default;
};

// What a value is, for the members reached through it: the project (as the qualifier of
// its modules and public names), a module (an instance of it, or its name as a qualifier),
// a Type, an Enum, or nothing known.
struct Value {
    enum class Kind { Unknown, Project, Module, Record, Enumeration } kind = Kind::Unknown;
    std::uint32_t file = 0;
    std::uint32_t local = 0;  // of the Type or Enum
    bool own = false;         // Me, or a standard module's name within it: its private names too
};

class BruteForce {
public:
    BruteForce(const std::vector<FileIndex>& files, const std::vector<std::string>& projectNames)
        : files_(files), projectNames_(projectNames) {}

    std::vector<ResolvedUse> resolve(std::uint32_t file, std::string_view text) {
        file_ = file;
        found_.clear();
        body_.reset();
        withs_.clear();
        for (const Statement& statement : StatementsOf(text, files_[file])) read(statement);
        return std::move(found_);
    }

private:
    const Symbol& symbol(SymbolId id) const { return files_[id.file].symbols[id.local]; }

    void add(SymbolId target, Position at) {
        if (target.valid()) found_.push_back({file_, at, target});
    }

    void read(const Statement& statement) {
        enter(statement[0].at.line);
        if (statement.size() >= 2 && Is(statement[0], "End") && Is(statement[1], "With")) {
            if (!withs_.empty()) withs_.pop_back();
            return;
        }
        const Value last = walk(statement);
        if (Is(statement[0], "With")) withs_.push_back(last);
    }

    // A new body (or the module's code between bodies) starts with no With block open; a
    // handler's header names its object.
    void enter(std::uint32_t line) {
        const std::optional<Body> body = bodyAt(line);
        if (body == body_) return;
        body_ = body;
        withs_.clear();
        if (body && symbol({file_, body->symbol}).bodies[body->body].firstLine == line) linkHandler(*body);
    }

    std::optional<Body> bodyAt(std::uint32_t line) const {
        const std::vector<Symbol>& symbols = files_[file_].symbols;
        for (std::uint32_t i = 1; i < symbols.size(); ++i)
            for (std::size_t b = 0; b < symbols[i].bodies.size(); ++b)
                if (symbols[i].bodies[b].firstLine <= line && line <= symbols[i].bodies[b].lastLine) return Body{i, b};
        return std::nullopt;
    }

    // OBJECT_EVENT: the control or WithEvents variable named OBJECT and the project's own
    // event it raises, or the interface implemented whose last name is OBJECT and its member.
    void linkHandler(const Body& body) {
        const Symbol& procedure = symbol({file_, body.symbol});
        const Position header = procedure.bodies[body.body].header;
        for (std::size_t cut = 1; cut + 1 < procedure.name.size(); ++cut) {
            if (procedure.name[cut] != '_') continue;
            const std::string_view object = std::string_view(procedure.name).substr(0, cut);
            const std::string_view event = std::string_view(procedure.name).substr(cut + 1);
            const Position eventAt{header.line, header.column + static_cast<std::uint32_t>(cut) + 1};
            if (const SymbolId own = firstModuleLevel(file_, object); own.valid()) {
                const Symbol& s = symbol(own);
                if (s.kind != SymbolKind::Control && !(s.kind == SymbolKind::Variable && s.withEvents)) continue;
                add(own, header);
                const SymbolId raised = member(valueOf(own), event);
                if (raised.valid() && symbol(raised).kind == SymbolKind::Event) add(raised, eventAt);
                return;
            }
            for (const std::string& interface : files_[file_].implemented) {
                const std::size_t dot = interface.rfind('.');
                if (!SameName(dot == std::string::npos ? interface : interface.substr(dot + 1), object)) continue;
                const Value type = typeNamed(file_, interface);
                if (type.kind == Value::Kind::Module) {
                    add({type.file, 0}, header);
                    add(member(type, event), eventAt);
                }
                return;
            }
        }
    }

    static bool IsModuleLevel(const Symbol& s) {
        return s.kind != SymbolKind::Module && s.kind != SymbolKind::TypeMember && s.scope != Scope::Procedure;
    }

    SymbolId firstModuleLevel(std::uint32_t file, std::string_view name) const {
        const std::vector<Symbol>& symbols = files_[file].symbols;
        for (std::uint32_t i = 1; i < symbols.size(); ++i)
            if (IsModuleLevel(symbols[i]) && SameName(symbols[i].name, name)) return {file, i};
        return index::kNoSymbol;
    }

    // The one symbol of the name that every module sees: a module, or a public name of a
    // standard module, a public Type, Enum or Enum member; none when several are.
    SymbolId projectWide(std::string_view name) const {
        SymbolId found;
        int count = 0;
        for (std::uint32_t f = 0; f < files_.size(); ++f) {
            if (!files_[f].read) continue;
            const std::vector<Symbol>& symbols = files_[f].symbols;
            for (std::uint32_t i = 0; i < symbols.size(); ++i) {
                const bool seen = i == 0 || (IsModuleLevel(symbols[i]) && symbols[i].scope == Scope::Project);
                if (seen && SameName(symbols[i].name, name)) found = {f, i}, ++count;
            }
        }
        return count == 1 ? found : index::kNoSymbol;
    }

    // A local or parameter of the body, else a name of the module, else of the project.
    SymbolId unqualified(std::string_view name) const {
        if (body_) {
            const std::vector<Symbol>& symbols = files_[file_].symbols;
            for (std::uint32_t i = 1; i < symbols.size(); ++i) {
                const Symbol& s = symbols[i];
                if (s.scope == Scope::Procedure && s.parent == body_->symbol && s.body == body_->body &&
                    SameName(s.name, name))
                    return {file_, i};
            }
        }
        if (const SymbolId own = firstModuleLevel(file_, name); own.valid()) return own;
        return projectWide(name);
    }

    // A member reached through a value: a module's name that it shows (its private ones only
    // to Me), a Type's field, an Enum's member.
    SymbolId member(const Value& value, std::string_view name) const {
        switch (value.kind) {
            case Value::Kind::Unknown: return index::kNoSymbol;
            case Value::Kind::Project: return projectWide(name);
            case Value::Kind::Module: return shownMember(value, name);
            case Value::Kind::Record: return child(value, SymbolKind::TypeMember, name);
            case Value::Kind::Enumeration: return child(value, SymbolKind::EnumMember, name);
        }
        return index::kNoSymbol;
    }

    SymbolId shownMember(const Value& module, std::string_view name) const {
        const std::vector<Symbol>& symbols = files_[module.file].symbols;
        for (std::uint32_t i = 1; i < symbols.size(); ++i) {
            const Symbol& s = symbols[i];
            if (IsModuleLevel(s) && SameName(s.name, name) && (module.own || s.visibility != Visibility::Private))
                return {module.file, i};
        }
        return index::kNoSymbol;
    }

    SymbolId child(const Value& value, SymbolKind kind, std::string_view name) const {
        const std::vector<Symbol>& symbols = files_[value.file].symbols;
        for (std::uint32_t i = value.local + 1; i < symbols.size(); ++i)
            if (symbols[i].parent == value.local && symbols[i].kind == kind && SameName(symbols[i].name, name))
                return {value.file, i};
        return index::kNoSymbol;
    }

    // What a symbol's value is: a module itself, an Enum's members, else its declared type
    // (an untyped variable's: the one class assigned to it with New, which the declarations
    // hold as its type).
    Value valueOf(SymbolId id) const {
        if (!id.valid()) return {};
        const Symbol& s = symbol(id);
        switch (s.kind) {
            case SymbolKind::Module: return {Value::Kind::Module, id.file, 0, id.file == file_ && IsStandardModule(files_[id.file])};
            case SymbolKind::Enum: return {Value::Kind::Enumeration, id.file, id.local, false};
            case SymbolKind::Type: return {};
            default: return typeNamed(id.file, s.typeName);
        }
    }

    // A type as written in a file: a Type, an Enum, a class (or form ...) by its name, a Type
    // or Enum qualified by its module, or any of those qualified by the project's name.
    Value typeNamed(std::uint32_t file, std::string_view name) const {
        const std::size_t dot = name.find('.');
        if (dot == std::string_view::npos) return typeAlone(file, name);
        const std::string_view qualifier = name.substr(0, dot);
        const std::string_view rest = name.substr(dot + 1);
        if (rest.find('.') != std::string_view::npos) return {};
        if (const std::uint32_t module = moduleNamed(qualifier); module != kNoFile) {
            const SymbolId inner = firstModuleLevel(module, rest);
            if (!inner.valid()) return {};
            if (symbol(inner).kind == SymbolKind::Type) return {Value::Kind::Record, module, inner.local, false};
            if (symbol(inner).kind == SymbolKind::Enum) return {Value::Kind::Enumeration, module, inner.local, false};
            return {};
        }
        for (const std::string& project : projectNames_)
            if (SameName(project, qualifier)) return typeAlone(file, rest);
        return {};
    }

    Value typeAlone(std::uint32_t file, std::string_view name) const {
        if (name.empty()) return {};
        SymbolId found = firstModuleLevel(file, name);
        if (!found.valid()) found = projectWide(name);
        if (!found.valid()) return {};
        const Symbol& s = symbol(found);
        if (s.kind == SymbolKind::Type) return {Value::Kind::Record, found.file, found.local, false};
        if (s.kind == SymbolKind::Enum) return {Value::Kind::Enumeration, found.file, found.local, false};
        if (s.kind == SymbolKind::Module && !IsStandardModule(files_[found.file]))
            return {Value::Kind::Module, found.file, 0, false};
        return {};
    }

    // A name that no symbol has may name the project, as the qualifier of its modules and
    // public names.
    Value projectNamed(const Token& token) const {
        for (const std::string& project : projectNames_)
            if (SameName(project, NameOf(token.text))) return {Value::Kind::Project, 0, 0, false};
        return {};
    }

    // The one module of the name, else kNoFile.
    std::uint32_t moduleNamed(std::string_view name) const {
        std::uint32_t found = kNoFile;
        int count = 0;
        for (std::uint32_t f = 0; f < files_.size(); ++f)
            if (files_[f].read && SameName(files_[f].module().name, name)) found = f, ++count;
        return count == 1 ? found : kNoFile;
    }

    // The symbol a file declares with its name at the place, if any.
    SymbolId declaredAt(Position place) const {
        const std::vector<Symbol>& symbols = files_[file_].symbols;
        for (std::uint32_t i = 1; i < symbols.size(); ++i) {
            if (symbols[i].at == place) return {file_, i};
            for (const index::ProcedureBody& body : symbols[i].bodies)
                if (body.header == place) return {file_, i};
        }
        return index::kNoSymbol;
    }

    // A Declare's or an Event's parameters declare nothing: their names are no uses.
    static bool DeclaresOnlyTypes(const Statement& statement) {
        for (const Token& token : statement) {
            if (Is(token, "Declare") || Is(token, "Event")) return true;
            if (!Is(token, "Public") && !Is(token, "Private") && !Is(token, "Friend") && !Is(token, "Global"))
                return false;
        }
        return false;
    }

    // How a name is reached: alone, as a member after ".", or by its text after "!".
    enum class Access { Alone, Member, Bang };

    // The statement's names from left to right, each after "." a member of the value before
    // the dot (or of the With block's object when none stands before it). Returns the value
    // the statement ends with.
    Value walk(const Statement& statement) {
        const bool onlyTypes = DeclaresOnlyTypes(statement);
        Access access = Access::Alone;
        Value value, receiver;
        bool endsValue = false;  // the token before ends a value: a name, Me, a ")"
        bool labels = false;     // after GoTo, GoSub, Resume: the names of its list are labels
        std::vector<Value> beforeParenthesis;
        for (std::size_t i = 0; i < statement.size(); ++i) {
            const Token& token = statement[i];
            if (IsMark(token, ".") || IsMark(token, "!")) {
                receiver = endsValue ? value : withs_.empty() ? Value{} : withs_.back();
                access = IsMark(token, ".") ? Access::Member : Access::Bang;
                endsValue = false;
                continue;
            }
            const Access reached = std::exchange(access, Access::Alone);
            const bool afterValue = std::exchange(endsValue, false);
            if (token.kind == TokenKind::Identifier || namesVariable(statement, i, reached)) {
                const SymbolId target = decide(statement, i, reached, receiver, labels, onlyTypes);
                value = target.valid() || reached != Access::Alone ? valueOf(target) : projectNamed(token);
                endsValue = true;
                continue;
            }
            labels = labels && IsMark(token, ",");
            if (IsMark(token, "(")) {
                beforeParenthesis.push_back(afterValue ? value : Value{});
            } else if (IsMark(token, ")") && !beforeParenthesis.empty()) {
                value = beforeParenthesis.back();
                beforeParenthesis.pop_back();
                endsValue = true;
            } else if (Is(token, "GoTo") || Is(token, "GoSub") || Is(token, "Resume")) {
                labels = true;
            } else if (token.kind == TokenKind::Keyword && Is(token, "Me") && reached == Access::Alone) {
                value = {Value::Kind::Module, file_, 0, true};
                endsValue = true;
            }
        }
        return endsValue ? value : Value{};
    }

    // A keyword of some statements only (Line Input) is a name where this file declares a
    // variable, constant or parameter of that name that the code sees, unless it opens the
    // statement and no "=" follows it.
    bool namesVariable(const Statement& statement, std::size_t i, Access reached) const {
        const Token& token = statement[i];
        if (token.kind != TokenKind::Keyword || !index::IsSoftKeyword(token.text) || reached != Access::Alone) return false;
        if (i == 0 && !(statement.size() > 1 && IsMark(statement[1], "="))) return false;
        if (declaredAt(LettersOf(token)).valid()) return true;
        const SymbolId target = unqualified(NameOf(token.text));
        if (!target.valid() || target.file != file_) return false;
        const SymbolKind kind = symbol(target).kind;
        return kind == SymbolKind::Variable || kind == SymbolKind::Constant || kind == SymbolKind::Parameter;
    }

    // The symbol the name at i stands for; a use of it noted when it is one.
    SymbolId decide(const Statement& statement, std::size_t i, Access access, const Value& receiver, bool label,
                    bool onlyTypes) {
        const Token& token = statement[i];
        const std::string_view name = NameOf(token.text);
        if (access == Access::Bang) return index::kNoSymbol;
        if (access == Access::Member) {
            const SymbolId target = member(receiver, name);
            add(target, LettersOf(token));
            return target;
        }
        if (const SymbolId declared = declaredAt(LettersOf(token)); declared.valid()) return declared;
        if (label) return index::kNoSymbol;
        const bool namedArgument = i + 2 < statement.size() && IsMark(statement[i + 1], ":") && IsMark(statement[i + 2], "=");
        if (namedArgument) return index::kNoSymbol;
        const bool typeName = i > 0 && (Is(statement[i - 1], "As") || Is(statement[i - 1], "New"));
        if (onlyTypes && !typeName) return index::kNoSymbol;
        const SymbolId target = unqualified(name);
        add(target, LettersOf(token));
        return target;
    }

    const std::vector<FileIndex>& files_;
    const std::vector<std::string>& projectNames_;
    std::uint32_t file_ = 0;
    std::optional<Body> body_;
    std::vector<Value> withs_;
    std::vector<ResolvedUse> found_;
};

}  // namespace

std::vector<ResolvedUse> ResolveByBruteForce(const std::vector<index::FileIndex>& files,
                                             const std::vector<std::string>& texts,
                                             const std::vector<std::string>& projectNames) {
    BruteForce oracle(files, projectNames);
    std::vector<ResolvedUse> uses;
    for (std::uint32_t f = 0; f < files.size(); ++f) {
        if (!files[f].read) continue;
        const std::vector<ResolvedUse> found = oracle.resolve(f, texts[f]);
        uses.insert(uses.end(), found.begin(), found.end());
    }
    std::sort(uses.begin(), uses.end());
    return uses;
}

std::vector<ResolvedUse> ResolvedUsesOf(const index::SymbolIndex& index) {
    std::vector<ResolvedUse> uses;
    for (std::uint32_t f = 0; f < index.files().size(); ++f)
        for (const index::Reference& r : index.files()[f].references) uses.push_back({f, r.at(), r.target()});
    std::sort(uses.begin(), uses.end());
    return uses;
}

}  // namespace quillbox::testing
