#include "index/ReferenceResolver.h"

#include "base/Text.h"

#include <algorithm>

namespace quillbox::index {

namespace {

using syntax::TokenKind;

// The names a file declares, by where they stand: a use there is the declaration.
class DeclarationPlaces {
public:
    explicit DeclarationPlaces(const FileIndex& file) {
        for (std::uint32_t i = 1; i < file.symbols.size(); ++i) {
            const Symbol& s = file.symbols[i];
            places_.emplace_back(s.at, i);
            for (const ProcedureBody& body : s.bodies) places_.emplace_back(body.header, i);
        }
        std::sort(places_.begin(), places_.end());
    }

    // The symbol declared at the place, 0 for none.
    std::uint32_t at(Position place) const {
        const auto found = std::lower_bound(places_.begin(), places_.end(), std::make_pair(place, 0u));
        return found != places_.end() && found->first == place ? found->second : 0;
    }

private:
    std::vector<std::pair<Position, std::uint32_t>> places_;
};

// How a name is reached: alone, as a member after ".", or as a field by its text after "!".
enum class Access { None, Member, Bang };

// The column a name's letters start at: after an opening bracket.
std::uint32_t NameColumn(const Word& word) { return word.at.column + (word.text.starts_with('[') ? 1 : 0); }

class Resolver : public StatementHandler {
public:
    Resolver(const NameTables& tables, std::uint32_t file)
        : tables_(tables), fileNumber_(file), file_(tables.files()[file]), places_(file_) {}

    std::vector<Reference> take() { return std::move(references_); }

    void statement(const std::vector<Word>& words) override {
        if (words.front().text.starts_with('#')) return;
        enterLine(words.front().at.line);
        if (words.size() >= 2 && words[0].is("End") && words[1].is("With")) {
            if (!with_.empty()) with_.pop_back();
            return;
        }
        const bool with = words[0].is("With");
        const ValueType last = walk(words, OnlyTypes(words));
        if (with) with_.push_back(last);
    }

private:
    // A Declare's or an Event's parameters declare nothing: only their types are names.
    static bool OnlyTypes(const std::vector<Word>& words) {
        for (const Word& word : words) {
            if (word.is("Declare") || word.is("Event")) return true;
            if (!(word.is("Public") || word.is("Private") || word.is("Friend") || word.is("Global"))) return false;
        }
        return false;
    }

    void enterLine(std::uint32_t line) {
        const BodySpan* span = BodyAtLine(file_, line);
        if (span == body_) return;
        body_ = span;
        with_.clear();
        locals_.clear();
        if (!span) return;
        const std::vector<Symbol>& symbols = file_.symbols;
        for (std::uint32_t i = span->symbol + 1; i < symbols.size(); ++i)
            if (symbols[i].scope == Scope::Procedure && symbols[i].parent == span->symbol && symbols[i].body == span->body)
                locals_.push_back(i);
        if (span->firstLine == line) linkHandler(symbols[span->symbol], symbols[span->symbol].bodies[span->body]);
    }

    std::uint32_t container() const { return body_ ? body_->symbol : 0; }

    void add(SymbolId target, Position at, std::size_t length, ReferenceRole role = ReferenceRole::Use) {
        if (!Reference::Fits(target, at)) return;
        Reference& added = references_.emplace_back();
        added.setTarget(target);
        added.line = at.line;
        added.column = at.column;
        added.role = role;
        added.length = static_cast<std::uint32_t>(std::min<std::size_t>(length, 255));
    }

    // OBJECT_EVENT: the handler's link to its control, WithEvents variable or interface,
    // and to the event or member of the project's own class it handles.
    void linkHandler(const Symbol& procedure, const ProcedureBody& body) {
        const std::string upper = text::UpperAscii(procedure.name);
        for (std::size_t cut = upper.find('_'); cut != std::string::npos && cut + 1 < upper.size();
             cut = upper.find('_', cut + 1)) {
            const std::string_view object = std::string_view(upper).substr(0, cut);
            const std::string_view event = std::string_view(upper).substr(cut + 1);
            if (linkObject(object, event, body.header, cut)) return;
        }
    }

    bool linkObject(std::string_view object, std::string_view event, Position at, std::size_t cut) {
        const Position eventAt{at.line, at.column + static_cast<std::uint32_t>(cut) + 1};
        if (const std::uint32_t local = tables_.moduleName(fileNumber_, object)) {
            const Symbol& s = file_.symbols[local];
            const bool handles = s.kind == SymbolKind::Control || (s.kind == SymbolKind::Variable && s.withEvents);
            if (!handles) return false;
            const SymbolId objectId{fileNumber_, local};
            add(objectId, at, cut, ReferenceRole::Handler);
            const SymbolId handled = tables_.member(tables_.typeOf(objectId), event);
            if (handled.valid() && tables_.files()[handled.file].symbols[handled.local].kind == SymbolKind::Event)
                add(handled, eventAt, event.size(), ReferenceRole::Handler);
            return true;
        }
        for (const std::string& interface : file_.implemented) {
            const std::string upper = text::UpperAscii(interface);
            const std::string_view last = std::string_view(upper).substr(upper.rfind('.') + 1);
            if (last != object) continue;
            const ValueType type = tables_.typeNamed(fileNumber_, interface);
            if (type.kind != ValueType::Kind::Module) return true;
            add({type.file, 0}, at, cut, ReferenceRole::Handler);
            const SymbolId member = tables_.member(type, event);
            if (member.valid()) add(member, eventAt, event.size(), ReferenceRole::Handler);
            return true;
        }
        return false;
    }

    SymbolId bare(std::string_view upper) const {
        for (const std::uint32_t local : locals_)
            if (text::EqualsIgnoringCase(file_.symbols[local].name, upper)) return {fileNumber_, local};
        if (const std::uint32_t local = tables_.moduleName(fileNumber_, upper)) return {fileNumber_, local};
        return tables_.projectName(fileNumber_, upper);
    }

    ValueType withType() const { return with_.empty() ? ValueType{} : with_.back(); }

    // Resolves the statement's names left to right, each member through the value before
    // its dot. Returns what the statement's last value is (a With's object).
    ValueType walk(const std::vector<Word>& words, bool onlyTypes) {
        Access access = Access::None;
        ValueType value;          // of the value that just ended
        bool valueEnded = false;  // the word before ends a value
        bool label = false;       // the next name is a line label
        std::vector<ValueType> parentheses;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const Word& word = words[i];
            if (word.kind == TokenKind::Other) {
                label = label && word.text == ",";  // On n GoTo A, B: a list of labels
                if (word.text == "." || word.text == "!") {
                    if (!valueEnded) value = withType();
                    access = word.text == "." ? Access::Member : Access::Bang;
                    valueEnded = false;
                    continue;
                }
                if (word.text == "(") parentheses.push_back(valueEnded ? value : ValueType{});
                if (word.text == ")" && !parentheses.empty()) {
                    value = parentheses.back();
                    parentheses.pop_back();
                    valueEnded = true;
                } else {
                    value = {}, valueEnded = false;
                }
                access = Access::None;
                continue;
            }
            if (word.isSoftKeyword() && access == Access::None && namesVariable(words, i)) {
                const SymbolId target = resolve(words, i, access, value, false, onlyTypes);
                value = tables_.typeOf(target), valueEnded = true;
                continue;
            }
            if (word.kind == TokenKind::Keyword) {
                const bool me = word.is("Me") && access == Access::None;
                value = me ? NameTables::ModuleType(fileNumber_, true) : ValueType{};
                valueEnded = me;
                label = word.is("GoTo") || word.is("GoSub") || word.is("Resume");
                access = Access::None;
                continue;
            }
            if (word.kind != TokenKind::Identifier) {
                value = {}, valueEnded = false, access = Access::None;
                continue;
            }
            const SymbolId target = resolve(words, i, access, value, label, onlyTypes);
            value = valueOf(target, access == Access::None ? BareName(word.text) : std::string_view());
            access = Access::None;
            valueEnded = true;
        }
        return valueEnded ? value : ValueType{};
    }

    // What a name's value is for the member after it: its symbol's type; inside a standard
    // module, that module's own name reaches its private names too; a name that is no
    // symbol may be the project's, qualifying what every module sees.
    ValueType valueOf(SymbolId target, std::string_view bareName) const {
        if (!target.valid()) return bareName.empty() ? ValueType{} : tables_.projectQualifier(text::UpperAscii(bareName));
        ValueType value = tables_.typeOf(target);
        value.own = target == SymbolId{fileNumber_, 0} && file_.moduleKind == ModuleKind::Standard;
        return value;
    }

    SymbolId resolve(const std::vector<Word>& words, std::size_t i, Access access, const ValueType& receiver, bool label,
                     bool onlyTypes) {
        const Word& word = words[i];
        const std::string upper = text::UpperAscii(BareName(word.text));
        if (access == Access::Bang) return kNoSymbol;
        if (access == Access::Member) {
            const SymbolId member = tables_.member(receiver, upper);
            if (member.valid()) add(member, {word.at.line, NameColumn(word)}, word.text.size());
            return member;
        }
        if (const std::uint32_t declared = places_.at({word.at.line, NameColumn(word)})) return {fileNumber_, declared};
        if (label || NamesArgument(words, i)) return kNoSymbol;
        if (onlyTypes && !(i > 0 && (words[i - 1].is("As") || words[i - 1].is("New")))) return kNoSymbol;
        const SymbolId target = bare(upper);
        if (target.valid()) add(target, {word.at.line, NameColumn(word)}, word.text.size(), roleOf(words, i, target));
        return target;
    }

    // A soft keyword is a name where the code declares it as a variable, constant or
    // parameter that its procedure or module sees, and it stands where no statement
    // keyword would (not first, unless assigned to: line = "", but Line Input #1, s).
    bool namesVariable(const std::vector<Word>& words, std::size_t i) const {
        if (i == 0 && !(words.size() > 1 && words[1].text == "=")) return false;
        if (places_.at({words[i].at.line, words[i].at.column})) return true;
        const SymbolId target = bare(text::UpperAscii(words[i].text));
        if (!target.valid() || target.file != fileNumber_) return false;
        const SymbolKind kind = file_.symbols[target.local].kind;
        return kind == SymbolKind::Variable || kind == SymbolKind::Constant || kind == SymbolKind::Parameter;
    }

    // The Function or Property a statement opens with, assigned to ([Set] NAME = ...,
    // also after the Then or Else of a one-line If), gets its value; anywhere else its
    // name calls it again.
    ReferenceRole roleOf(const std::vector<Word>& words, std::size_t i, SymbolId target) const {
        const bool own = target == SymbolId{fileNumber_, container()} && container() != 0;
        if (!own || i + 1 >= words.size() || words[i + 1].text != "=") return ReferenceRole::Use;
        std::size_t before = i;
        if (before > 0 && words[before - 1].is("Set")) --before;
        const bool opens = before == 0 || words[before - 1].is("Then") || words[before - 1].is("Else");
        return opens ? ReferenceRole::Value : ReferenceRole::Use;
    }

    // NAME:= value, an argument given by its parameter's name.
    static bool NamesArgument(const std::vector<Word>& words, std::size_t i) {
        return i + 2 < words.size() && words[i + 1].text == ":" && words[i + 2].text == "=";
    }

    const NameTables& tables_;
    const std::uint32_t fileNumber_;
    const FileIndex& file_;
    DeclarationPlaces places_;
    const BodySpan* body_ = nullptr;
    std::vector<std::uint32_t> locals_;
    std::vector<ValueType> with_;
    std::vector<Reference> references_;
};

}  // namespace

std::vector<Reference> ResolveReferences(const NameTables& tables, std::uint32_t file, std::string_view text) {
    const FileIndex& index = tables.files()[file];
    if (!index.read) return {};
    Resolver resolver(tables, file);
    ReadStatements(text, index.path.empty() ? index.fileName : index.path, resolver);
    return resolver.take();
}

}  // namespace quillbox::index
