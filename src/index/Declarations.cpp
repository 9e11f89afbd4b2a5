/*
 * Builds the index of one Visual Basic source file and answers which procedure holds a given line.
 * The statement reader hands description lines, attribute lines and statements to a collector,
 * which appends symbols to a flat vector and refers to them by position. Position 0 is the module
 * itself, so 0 also serves as "no procedure", "no block" and "not found". Procedure bodies are
 * gathered apart while reading and laid out in one vector at the end; only then can the line spans
 * be made from them and sorted for the lookups.
 */
#include "base/Text.h"
#include "index/FileIndex.h"
#include "index/StatementCursor.h"

#include <algorithm>
#include <charconv>

namespace quillbox::index {

namespace {

using syntax::TokenKind;

std::string_view StemOf(std::string_view path) {
    // The folder goes first, so that a dot in a folder name is not taken for the extension's. Only
    // the last dot cuts: "src\Main.old.bas" gives "Main.old".
    const std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

// The next blank-separated word of rest, taken off it.
std::string_view NextWord(std::string_view& rest) {
    rest = text::TrimBlanks(rest);
    // Without a blank, find gives npos and the minimum makes the rest one word; an empty rest
    // gives an empty word. The word is a view into the caller's line, which begin relies on to
    // work out a column.
    const std::size_t blank = std::min(rest.find(' '), rest.size());
    const std::string_view word = rest.substr(0, blank);
    rest.remove_prefix(blank);
    return word;
}

// The form description's controls: "Begin TYPE NAME" blocks below the outermost one, and
// the Index property of a control array's members.
class DescriptionReader {
public:
    explicit DescriptionReader(FileIndex& file) : file_(file) {}

    // Keeps open_ in step with the nesting: both kinds of Begin push one entry and both kinds of
    // End pop one, so the last entry is the block the line belongs to. An End with nothing open is
    // ignored.
    void line(std::string_view line, std::uint32_t number) {
        const std::string_view trimmed = text::TrimBlanks(line);
        const std::size_t blank = trimmed.find(' ');
        const std::string_view first = trimmed.substr(0, blank);
        if (first == "Begin" || first == "BEGIN") return begin(line, trimmed.substr(first.size()), number);
        if (first == "BeginProperty") return open_.push_back(kGroup);
        if ((first == "End" || first == "EndProperty" || first == "END") && !open_.empty()) return open_.pop_back();
        // An Index line counts only directly inside a control. In a property group or in the
        // form's own block it is some other property.
        if (first == "Index" && !open_.empty() && open_.back() != kGroup && open_.back() != kForm) readIndex(trimmed);
    }

private:
    // The entries of open_ are symbol positions, so a group needs a value that no position
    // reaches, while the form's block can use 0, the module's own symbol.
    static constexpr std::uint32_t kGroup = 0xffffffff;
    static constexpr std::uint32_t kForm = 0;

    void begin(std::string_view line, std::string_view trimmed, std::uint32_t number) {
        // "Begin TYPE NAME": trimmed holds what follows "Begin".
        const std::string_view type = NextWord(trimmed);
        const std::string_view name = NextWord(trimmed);
        // The outermost block describes the module, so it fills in symbol 0 where name and type
        // are still empty. A nested block without a name is also pushed as kForm: it makes no
        // control, but its End still finds an entry to pop.
        if (open_.empty() || name.empty()) {
            if (!name.empty() && file_.symbols[0].name.empty()) file_.symbols[0].name = std::string(name);
            if (!type.empty() && file_.symbols[0].typeName.empty()) file_.symbols[0].typeName = std::string(type);
            open_.push_back(kForm);
            return;
        }
        // The name is a view into the line, so the pointer difference is its offset, and one more
        // makes the column count from 1. In "  Begin Timer tmrA" the name is at offset 14, thus
        // column 15.
        open_.push_back(control(type, name, {number, static_cast<std::uint32_t>(name.data() - line.data() + 1)}));
    }

    std::uint32_t control(std::string_view type, std::string_view name, Position at) {
        // The members of a control array repeat one name and share one symbol, which keeps the
        // position and type of the first. Their Index values then gather under that symbol.
        for (std::uint32_t i = 1; i < file_.symbols.size(); ++i)
            if (file_.symbols[i].kind == SymbolKind::Control && text::EqualsIgnoringCase(file_.symbols[i].name, name))
                return i;
        Symbol symbol;
        symbol.kind = SymbolKind::Control;
        symbol.name = std::string(name);
        symbol.at = at;
        symbol.visibility = Visibility::Public;
        symbol.typeName = std::string(type);
        file_.symbols.push_back(std::move(symbol));
        return static_cast<std::uint32_t>(file_.symbols.size() - 1);
    }

    void readIndex(std::string_view trimmed) {
        const std::size_t equals = trimmed.find('=');
        if (equals == std::string_view::npos) return;
        const std::string_view value = text::TrimBlanks(trimmed.substr(equals + 1));
        int index = 0;
        // The value is trimmed first because from_chars accepts no leading blanks. It stops at the
        // first character that is no digit, so text after the number does no harm; a value without
        // a number adds nothing.
        if (std::from_chars(value.data(), value.data() + value.size(), index).ec == std::errc())
            file_.controlIndexes.emplace_back(open_.back(), index);
    }

    FileIndex& file_;
    std::vector<std::uint32_t> open_;  // the blocks open: a control's symbol, kForm or kGroup
};

// Turns statements into symbols with two pieces of state: procedure_, whose body is open, and
// block_, the Type or Enum being read. Call finish once after the last line, since the symbols
// have no bodies until then.
class DeclarationCollector : public StatementHandler {
public:
    explicit DeclarationCollector(FileIndex& file) : file_(file), description_(file) {}

    void descriptionLine(std::string_view line, std::uint32_t number) override { description_.line(line, number); }

    void attributeLine(const std::vector<Word>& words) override {
        // Attribute VB_Name = "Name"
        if (words.size() >= 4 && words[1].is("VB_Name") && words[3].kind == TokenKind::String) {
            const std::string_view quoted = words[3].text;
            // Replaces a name taken from the form description, whereas the description fills in
            // only an empty one. The closing quote is dropped only if present, as a string may be
            // cut off at the line's end.
            file_.symbols[0].name = std::string(text::DropEnds(quoted, 1, quoted.ends_with('"') ? 1 : 0));
            file_.symbols[0].at = words[3].at;
            // Steps over the opening quote, so that the position is that of the name.
            ++file_.symbols[0].at.column;
        }
    }

    void statement(const std::vector<Word>& words) override {
        StatementCursor cursor(words);
        // A directive is dropped and nothing about it is remembered, so statements under #If and
        // under #Else are collected alike.
        if (words.front().text.starts_with('#')) return;
        // Must come before the keyword tests: inside a Type or Enum a line declares a member, even
        // when its name is a word such as Event or Property.
        if (block_ != 0) return blockLine(cursor);
        if (cursor.at("End")) return endStatement(cursor);
        // Takes the modifiers off the cursor, so that "Private Sub", "Static Function" and "Public
        // Const" reach the same tests as the bare keywords.
        Modifiers modifiers = readModifiers(cursor);
        if (cursor.take("Sub")) return procedure(cursor, modifiers, SymbolKind::Sub, Accessor::None);
        if (cursor.take("Function")) return procedure(cursor, modifiers, SymbolKind::Function, Accessor::None);
        if (cursor.take("Property")) return property(cursor, modifiers);
        if (cursor.take("Declare")) return declare(cursor, modifiers);
        if (cursor.take("Event")) return event(cursor, modifiers);
        if (cursor.take("Type")) return openBlock(cursor, modifiers, SymbolKind::Type);
        if (cursor.take("Enum")) return openBlock(cursor, modifiers, SymbolKind::Enum);
        if (cursor.take("Implements")) return implements(cursor);
        if (cursor.take("Const")) return constants(cursor, modifiers);
        // Comes after the keywords: what is left behind a modifier is a list of variables, as in
        // "Dim a, b As Long".
        if (modifiers.declares) return variables(cursor, modifiers);
        if (inProcedure() && cursor.take("Set")) noteAssignedClass(cursor);
    }

    void finish() {
        // A procedure without its End line runs to the last statement seen. The body must be
        // closed before the layout, which copies it; later changes to the gathered entry would not
        // reach the file.
        if (procedure_ != 0) closeBody(lastLine_);
        layOutBodies();
    }

    void noteLine(std::uint32_t line) { lastLine_ = line; }

private:
    struct Modifiers {
        bool declares = false;  // Dim, Static, Public, Private, Global, Friend
        Visibility visibility = Visibility::Private;
        // Kept apart from visibility because the defaults differ: without a word for it a
        // procedure, Declare, Type or Enum is public, but a variable or constant private.
        bool explicitVisibility = false;
        bool withEvents = false;
    };

    Modifiers readModifiers(StatementCursor& cursor) {
        Modifiers m;
        for (;;) {
            if (cursor.take("Public") || cursor.take("Global")) {
                m.visibility = Visibility::Public, m.explicitVisibility = true, m.declares = true;
            } else if (cursor.take("Private")) {
                m.visibility = Visibility::Private, m.explicitVisibility = true, m.declares = true;
            } else if (cursor.take("Friend")) {
                m.visibility = Visibility::Friend, m.explicitVisibility = true, m.declares = true;
            } else if (cursor.take("Dim") || cursor.take("Static") || cursor.take("Shared")) {
                m.declares = true;
            } else if (cursor.take("WithEvents")) {
                m.withEvents = true;
            } else {
                return m;
            }
        }
    }

    bool standard() const { return file_.moduleKind == ModuleKind::Standard; }
    bool inProcedure() const { return procedure_ != 0; }

    // A member that is not private is seen across the project only where projectWide allows it.
    // Procedures and variables pass standard(), so a public one in a class or form stays in module
    // scope; Types and Enums pass true.
    Scope moduleScope(Visibility visibility, bool projectWide) const {
        return visibility != Visibility::Private && projectWide ? Scope::Project : Scope::Module;
    }

    // A procedure's next body, kept in reading order until the file is read (one vector for
    // all, not one each: the many small ones cost the allocator more than the index).
    ProcedureBody& addBody(std::uint32_t symbol, ProcedureBody body) {
        // The counts grow only as far as the highest symbol that has a body. The returned
        // reference holds until the next body is added, since that may move gathered_.
        if (bodyCounts_.size() <= symbol) bodyCounts_.resize(symbol + 1);
        ++bodyCounts_[symbol];
        return gathered_.emplace_back(symbol, body).second;
    }

    // Which of its procedure's bodies the one being read is.
    std::uint16_t openBody() const { return static_cast<std::uint16_t>(bodyCounts_[procedure_] - 1); }

    // Every procedure's bodies in one vector of the file, procedure after procedure, which
    // its symbol views.
    void layOutBodies() {
        // The sort must be stable: locals have stored the number of their body within the
        // procedure, counted in reading order, and that number has to fit the laid-out order.
        std::stable_sort(gathered_.begin(), gathered_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        file_.bodies.reserve(gathered_.size());
        for (const auto& [symbol, body] : gathered_) file_.bodies.push_back(body);
        // Steps from one procedure's first body to the next one's. If symbol 3 has two bodies and
        // symbol 7 one, the steps are 0 and 2, and the views cover bodies 0 to 1 and body 2. The
        // views are taken after the last push_back, so that no growth of the vector leaves them
        // dangling.
        for (std::size_t first = 0; first < gathered_.size(); first += bodyCounts_[gathered_[first].first])
            file_.symbols[gathered_[first].first].bodies =
                std::span<const ProcedureBody>(file_.bodies).subspan(first, bodyCounts_[gathered_[first].first]);
    }

    // Appending may move the whole vector, so a reference to a symbol must not be used after this
    // call. The returned position stays good.
    std::uint32_t add(Symbol symbol) {
        file_.symbols.push_back(std::move(symbol));
        return static_cast<std::uint32_t>(file_.symbols.size() - 1);
    }

    static Symbol Named(SymbolKind kind, const Word& name) {
        Symbol symbol;
        symbol.kind = kind;
        symbol.name = std::string(BareName(name.text));
        symbol.at = name.at;
        // A name in brackets starts one column after its bracket.
        if (name.text.starts_with('[')) ++symbol.at.column;
        return symbol;
    }

    // Needs an open procedure. The body number tells apart the locals of a property's accessors,
    // which share one parent: Get and Let may both have a parameter called Index.
    Symbol local(SymbolKind kind, const Word& name) {
        Symbol symbol = Named(kind, name);
        symbol.scope = Scope::Procedure;
        symbol.parent = procedure_;
        symbol.body = openBody();
        return symbol;
    }

    void procedure(StatementCursor& cursor, const Modifiers& modifiers, SymbolKind kind, Accessor accessor) {
        // A new header while a body is open means that the End line is missing; the old body then
        // ends on the line before, so that the two do not overlap.
        if (procedure_ != 0) closeBody(cursor.first().at.line - 1);
        const Word* name = cursor.takeName();
        if (!name) return;
        const Visibility visibility = modifiers.explicitVisibility ? modifiers.visibility : Visibility::Public;
        // Get, Let and Set of one property share a symbol and add a body each. A Sub or Function
        // gets a new symbol even if its name is already taken.
        std::uint32_t symbol = kind == SymbolKind::Property ? findProperty(BareName(name->text)) : 0;
        if (symbol == 0) {
            Symbol s = Named(kind, *name);
            s.visibility = visibility;
            s.scope = moduleScope(visibility, standard());
            symbol = add(std::move(s));
        }
        // The procedure and its body must be in place before the parameters are read, because
        // local() takes the parent and the body number from them.
        procedure_ = symbol;
        ProcedureBody& body = addBody(symbol, {accessor, name->at, cursor.first().at.line, 0});
        if (name->text.starts_with('[')) ++body.header.column;
        const std::string lastParameterType = parameters(cursor);
        std::string returned = cursor.take("As") ? cursor.typeName() : std::string();
        // Let and Set return nothing; the property's type is that of the value they receive, their
        // last parameter. "Property Let Item(i As Integer, v As String)" gives String.
        if (kind == SymbolKind::Property && returned.empty() && accessor != Accessor::Get) returned = lastParameterType;
        // The first accessor that yields a type settles it, and later ones leave it alone.
        if (file_.symbols[symbol].typeName.empty()) file_.symbols[symbol].typeName = returned;
        if (returned.empty() && kind == SymbolKind::Function) file_.symbols[symbol].typeName = SuffixType(name->text);
    }

    // The type that a name's last character declares: "Total&" is a Long, "Title$" a String.
    // Without such a character the result is empty, which stands for untyped.
    static std::string SuffixType(std::string_view name) {
        if (name.empty()) return {};
        switch (name.back()) {
            case '%': return "Integer";
            case '&': return "Long";
            case '!': return "Single";
            case '#': return "Double";
            case '@': return "Currency";
            case '$': return "String";
            default: return {};
        }
    }

    std::uint32_t findProperty(std::string_view name) const {
        for (std::uint32_t i = 1; i < file_.symbols.size(); ++i) {
            const Symbol& s = file_.symbols[i];
            if (s.kind == SymbolKind::Property && text::EqualsIgnoringCase(s.name, name)) return i;
        }
        return 0;
    }

    void property(StatementCursor& cursor, const Modifiers& modifiers) {
        Accessor accessor = Accessor::Get;
        // A header that names no accessor is read as a Get.
        if (cursor.take("Let")) accessor = Accessor::Let;
        else if (cursor.take("Set")) accessor = Accessor::Set;
        else cursor.take("Get");
        procedure(cursor, modifiers, SymbolKind::Property, accessor);
    }

    // The parameters in parentheses after a header's name; the last one's type.
    std::string parameters(StatementCursor& cursor) {
        std::string lastType;
        if (!cursor.takeOther("(")) return lastType;
        while (!cursor.done() && !cursor.takeOther(")")) {
            while (cursor.take("Optional") || cursor.take("ByVal") || cursor.take("ByRef") || cursor.take("ParamArray")) {
            }
            const Word* name = cursor.takeName();
            if (!name) {
                // An item without a name makes no symbol and leaves the last type as it was;
                // reading goes on with the next item.
                cursor.skipItem();
                cursor.takeOther(",");
                continue;
            }
            Symbol parameter = local(SymbolKind::Parameter, *name);
            // The parentheses of an array parameter stand between its name and its As: "names() As
            // String".
            cursor.skipParentheses();
            if (cursor.take("As")) parameter.typeName = cursor.typeName();
            if (parameter.typeName.empty()) parameter.typeName = SuffixType(name->text);
            // Set even when empty, so an untyped last parameter does not pass on the type of the
            // one before it.
            lastType = parameter.typeName;
            add(std::move(parameter));
            cursor.skipItem();
            cursor.takeOther(",");
        }
        return lastType;
    }

    void declare(StatementCursor& cursor, const Modifiers& modifiers) {
        const bool function = cursor.take("Function");
        if (!function) cursor.take("Sub");
        const Word* name = cursor.takeName();
        if (!name) return;
        Symbol symbol = Named(SymbolKind::Declare, *name);
        symbol.visibility = modifiers.explicitVisibility ? modifiers.visibility : Visibility::Public;
        symbol.scope = moduleScope(symbol.visibility, standard());
        // The parameters have As clauses of their own, and the return type comes after them: in
        // "(ByVal n As Long) As String" the last As is the one wanted. The parameters of a Declare
        // become no symbols.
        cursor.skipToLast("As");
        if (function && cursor.take("As")) symbol.typeName = cursor.typeName();
        if (function && symbol.typeName.empty()) symbol.typeName = SuffixType(name->text);
        add(std::move(symbol));
    }

    void event(StatementCursor& cursor, const Modifiers&) {
        const Word* name = cursor.takeName();
        if (!name) return;
        Symbol symbol = Named(SymbolKind::Event, *name);
        // An event is public whatever modifier it has, and its parameters are not collected.
        symbol.visibility = Visibility::Public;
        add(std::move(symbol));
    }

    void implements(StatementCursor& cursor) {
        const std::string name = cursor.typeName();
        if (!name.empty()) file_.implemented.push_back(name);
    }

    void openBlock(StatementCursor& cursor, const Modifiers& modifiers, SymbolKind kind) {
        const Word* name = cursor.takeName();
        if (!name) return;
        Symbol symbol = Named(kind, *name);
        symbol.visibility = modifiers.explicitVisibility ? modifiers.visibility : Visibility::Public;
        // Passes true, so that a public Type or Enum is visible across the project even when a
        // class or form declares it.
        symbol.scope = moduleScope(symbol.visibility, true);
        block_ = add(std::move(symbol));
    }

    // A member line of a Type or an Enum, or its End.
    void blockLine(StatementCursor& cursor) {
        if (cursor.at("End")) {
            block_ = 0;
            return;
        }
        const Word* name = cursor.takeName();
        if (!name) return;
        // This reference is good only until the add below, which may move the symbols; the member
        // copies what it needs from it first.
        const Symbol& block = file_.symbols[block_];
        const bool type = block.kind == SymbolKind::Type;
        Symbol member = Named(type ? SymbolKind::TypeMember : SymbolKind::EnumMember, *name);
        member.parent = block_;
        member.visibility = block.visibility;
        // An Enum's members can be named on their own, so they reach as far as the Enum does. A
        // Type's members are reached through a variable of that type and stay in module scope.
        member.scope = type ? Scope::Module : block.scope;
        if (type) {
            cursor.skipParentheses();
            if (cursor.take("As")) member.typeName = cursor.typeName();
        } else {
            member.typeName = block.name;
        }
        add(std::move(member));
    }

    // Set NAME = New CLASS: the class of an untyped local; none once it gets two.
    void noteAssignedClass(StatementCursor& cursor) {
        const Word* name = cursor.takeName();
        // Only a plain name counts: "Set a.b = New C" fails at the dot, and "Set a = b" says
        // nothing about a class.
        if (!name || !cursor.takeOther("=") || !cursor.take("New")) return;
        const std::string type = cursor.typeName();
        if (type.empty() || !cursor.done()) return;
        const std::string_view bare = BareName(name->text);
        const std::uint16_t body = openBody();
        // The locals follow their procedure's symbol, so the search runs from the newest symbol
        // down to the one just after it. The locals of a property's other accessors may lie in
        // that range too, hence the tests of parent and body.
        for (std::size_t i = file_.symbols.size(); i-- > static_cast<std::size_t>(procedure_) + 1;) {
            Symbol& s = file_.symbols[i];
            if (s.parent != procedure_ || s.body != body || s.scope != Scope::Procedure) continue;
            if (!text::EqualsIgnoringCase(s.name, bare)) continue;
            // typeAssigned stays set when the type is cleared. After New A and then New B the type
            // is empty, and a third New A finds it different from the empty one and leaves it so.
            if (s.typeAssigned) {
                if (!text::EqualsIgnoringCase(s.typeName, type)) s.typeName.clear();
            } else if (s.typeName.empty() || text::EqualsIgnoringCase(s.typeName, "Variant")) {
                // Only an untyped or Variant local takes the class; a type that was declared, such
                // as Object, is kept.
                s.typeName = type;
                s.typeAssigned = true;
            }
            return;
        }
    }

    void endStatement(StatementCursor& cursor) {
        cursor.take("End");
        // "End If", "End With" and a bare End leave the body open. The three closing forms are not
        // matched against the kind of procedure, so "End Sub" also closes a Function.
        if (inProcedure() && (cursor.at("Sub") || cursor.at("Function") || cursor.at("Property")))
            closeBody(cursor.first().at.line);
    }

    // Call this only with a procedure open, as the callers check: with no body gathered, back()
    // would have nothing to refer to.
    void closeBody(std::uint32_t line) {
        gathered_.back().second.lastLine = line;  // the open body is the last one read
        procedure_ = 0;
    }

    void constants(StatementCursor& cursor, const Modifiers& modifiers) {
        declareList(cursor, modifiers, SymbolKind::Constant, /*defaultPublic=*/false);
    }

    void variables(StatementCursor& cursor, Modifiers modifiers) {
        if (cursor.take("Const")) return constants(cursor, modifiers);
        declareList(cursor, modifiers, SymbolKind::Variable, false);
    }

    // name[(bounds)] [As [New] TYPE] [= value], ... at the module or in a procedure.
    void declareList(StatementCursor& cursor, const Modifiers& modifiers, SymbolKind kind, bool) {
        while (!cursor.done()) {
            const bool withEvents = cursor.take("WithEvents") || modifiers.withEvents;
            const Word* name = cursor.takeName();
            if (!name) return;
            // In a procedure the symbol gets its parent and body from local(), and the visibility
            // and module scope below are not applied to it.
            Symbol symbol = inProcedure() ? local(kind, *name) : Named(kind, *name);
            if (!inProcedure()) {
                symbol.visibility = modifiers.visibility;
                symbol.scope = moduleScope(symbol.visibility, standard());
            }
            symbol.withEvents = withEvents;
            cursor.skipParentheses();
            if (cursor.take("As")) {
                symbol.newInstance = cursor.take("New");
                symbol.typeName = cursor.typeName();
            }
            // An As clause counts for its own name only: "Dim a, b As Long" leaves a untyped, and
            // "Dim n%, s$" gives Integer and String.
            if (symbol.typeName.empty()) symbol.typeName = SuffixType(name->text);
            add(std::move(symbol));
            // Passes over what is left of the item, such as a constant's value, up to the comma
            // that brings the next name.
            cursor.skipItem();
            if (!cursor.takeOther(",")) return;
        }
    }

    FileIndex& file_;
    DescriptionReader description_;
    std::vector<std::pair<std::uint32_t, ProcedureBody>> gathered_;  // symbol and body, as read
    std::vector<std::uint16_t> bodyCounts_;                          // by symbol
    std::uint32_t procedure_ = 0;  // the procedure whose body is open
    std::uint32_t block_ = 0;      // the Type or Enum open
    std::uint32_t lastLine_ = 0;
};

// Notes the last line the collector saw, for a procedure the file ends inside.
class LastLineNoter : public StatementHandler {
public:
    explicit LastLineNoter(DeclarationCollector& collector) : collector_(collector) {}
    void descriptionLine(std::string_view line, std::uint32_t number) override {
        collector_.descriptionLine(line, number);
    }
    void attributeLine(const std::vector<Word>& words) override { collector_.attributeLine(words); }
    void statement(const std::vector<Word>& words) override {
        collector_.statement(words);
        collector_.noteLine(words.back().at.line);
    }

private:
    DeclarationCollector& collector_;
};

}  // namespace

// These are the kinds that get bodies. A Declare or an Event is only a heading and has none.
bool IsProcedure(SymbolKind kind) {
    return kind == SymbolKind::Sub || kind == SymbolKind::Function || kind == SymbolKind::Property;
}

FileIndex CollectDeclarations(std::string_view text, std::string fileName, std::string path) {
    FileIndex file;
    // Must run before the two moves below, which empty the strings it reads.
    file.moduleKind = ModuleKindOf(path.empty() ? fileName : path);
    file.fileName = std::move(fileName);
    file.path = std::move(path);
    file.read = true;
    Symbol module;
    module.kind = SymbolKind::Module;
    module.scope = Scope::Project;
    module.visibility = Visibility::Public;
    module.at = {1, 1};
    // Has to be the first symbol: the collector writes the module's name and type to position 0
    // and treats 0 as no symbol elsewhere.
    file.symbols.push_back(std::move(module));
    DeclarationCollector collector(file);
    LastLineNoter noter(collector);
    ReadStatements(text, file.path.empty() ? file.fileName : file.path, noter);
    // Sets the symbols' views of their bodies, which the loop over the spans below reads.
    collector.finish();
    // A control's indexes by control, each control's in description order.
    std::stable_sort(file.controlIndexes.begin(), file.controlIndexes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::uint32_t i = 1; i < file.symbols.size(); ++i)
        for (std::uint16_t b = 0; b < file.symbols[i].bodies.size(); ++b)
            file.spans.push_back({file.symbols[i].bodies[b].firstLine, file.symbols[i].bodies[b].lastLine, i, b});
    // BodyAtLine and ContainerWalk search by first line and need this order; the loop above yields
    // the spans by symbol instead, where a property's accessors stand together even if other
    // procedures lie between them.
    std::sort(file.spans.begin(), file.spans.end(),
              [](const BodySpan& a, const BodySpan& b) { return a.firstLine < b.firstLine; });
    // The file name is the last resort, when neither the form description nor a VB_Name attribute
    // gave a name.
    if (file.symbols[0].name.empty()) file.symbols[0].name = std::string(StemOf(file.fileName));
    file.symbols.shrink_to_fit();
    return file;
}

const BodySpan* BodyAtLine(const FileIndex& file, std::uint32_t line) {
    const auto after = std::upper_bound(file.spans.begin(), file.spans.end(), line,
                                        [](std::uint32_t l, const BodySpan& span) { return l < span.firstLine; });
    if (after == file.spans.begin()) return nullptr;
    const BodySpan& span = *(after - 1);
    return line <= span.lastLine ? &span : nullptr;
}

// Written out because a symbol's bodies are a view into its own file's vector: copied as they are,
// the views would still point into the other file. A member added to FileIndex must be copied here
// as well.
FileIndex& FileIndex::operator=(const FileIndex& other) {
    if (this == &other) return *this;
    fileName = other.fileName;
    path = other.path;
    moduleKind = other.moduleKind;
    read = other.read;
    symbols = other.symbols;
    references = other.references;
    implemented = other.implemented;
    spans = other.spans;
    bodies = other.bodies;
    controlIndexes = other.controlIndexes;
    // Applies the old offset to the new vector: a view of two bodies at offset 4 of the other file
    // becomes bodies 4 and 5 of this one. It needs the bodies copied already.
    for (Symbol& symbol : symbols)
        if (!symbol.bodies.empty())
            symbol.bodies = std::span<const ProcedureBody>(bodies).subspan(
                static_cast<std::size_t>(symbol.bodies.data() - other.bodies.data()), symbol.bodies.size());
    return *this;
}

std::uint32_t ContainerWalk::containerOf(const Reference& reference) {
    const std::vector<BodySpan>& spans = file_.spans;
    // Keeps its place between calls, so references in line order cost one pass over the spans in
    // all. A line before the previous one starts the walk again, which keeps the answer right but
    // costs the pass anew.
    if (reference.line < lastLine_) next_ = 0;
    lastLine_ = reference.line;
    while (next_ < spans.size() && spans[next_].firstLine <= reference.line) ++next_;
    // No body starts at or before the line, so the reference belongs to the module, as does one
    // that lies between two bodies.
    if (next_ == 0) return 0;
    const BodySpan& span = spans[next_ - 1];
    return reference.line <= span.lastLine ? span.symbol : 0;
}

std::vector<int> FileIndex::controlIndexesOf(std::uint32_t local) const {
    // Compares only the control's position, so the 0 in the pair is a mere filler. Relies on the
    // order CollectDeclarations leaves: with (2,0), (2,1), (5,0), control 2 gives 0 and 1. A
    // control without indexes gives an empty list.
    const auto [first, last] = std::equal_range(controlIndexes.begin(), controlIndexes.end(), std::pair(local, 0),
                                                [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> indexes;
    for (auto i = first; i != last; ++i) indexes.push_back(i->second);
    return indexes;
}

std::uint32_t FileIndex::containerOf(const Reference& reference) const {
    // Searches afresh for each call and so suits references in no order; ContainerWalk gives the
    // same answer for a run of them.
    const BodySpan* span = BodyAtLine(*this, reference.line);
    return span ? span->symbol : 0;
}

}  // namespace quillbox::index
