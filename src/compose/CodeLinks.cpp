#include "compose/CodeLinks.h"

#include "base/Text.h"
#include "project/LineReader.h"

#include <algorithm>
#include <utility>

namespace quillbox::compose {

namespace {

using index::SymbolKind;

site::LinkTarget TargetOf(SymbolKind kind) {
    if (kind == SymbolKind::Module) return site::LinkTarget::Source;
    return index::IsProcedure(kind) ? site::LinkTarget::Procedure : site::LinkTarget::Line;
}

// A name of a procedure (a local, a local constant, a parameter), a control of the form
// description, or the module itself has no list of uses.
bool HasUsesList(const index::Symbol& symbol) {
    switch (symbol.kind) {
        case SymbolKind::Module:
        case SymbolKind::Control:
        case SymbolKind::Parameter: return false;
        case SymbolKind::Variable:
        case SymbolKind::Constant: return symbol.parent == 0;
        default: return true;
    }
}

// A hover text stays short: a line that long is cut at a blank.
constexpr std::size_t kLongestTitleLine = 160;
constexpr std::size_t kCommentLinesShown = 3;

std::string_view Shortened(std::string_view line) {
    line = text::TrimBlanks(line);
    if (line.size() <= kLongestTitleLine) return line;
    const std::size_t blank = line.rfind(' ', kLongestTitleLine);
    return line.substr(0, blank == std::string_view::npos || blank == 0 ? kLongestTitleLine : blank);
}

bool IsComment(std::string_view line) {
    line = text::TrimBlanks(line);
    return line.starts_with('\'') || (text::StartsWithIgnoringCase(line, "Rem") && (line.size() == 3 || line[3] == ' '));
}

// The declaring line; for a procedure its header (with the lines it continues on) and the
// comment lines right above it, without their marks.
std::string TitleOf(const std::vector<std::string_view>& lines, const index::Symbol& symbol) {
    const auto lineAt = [&](std::uint32_t number) { return number >= 1 && number <= lines.size() ? lines[number - 1] : ""; };
    if (!index::IsProcedure(symbol.kind) || symbol.bodies.empty()) return std::string(Shortened(lineAt(symbol.at.line)));
    const std::uint32_t header = symbol.bodies.front().firstLine;
    std::string title(Shortened(lineAt(header)));
    for (std::uint32_t next = header + 1; title.ends_with(" _") && next <= header + 4; ++next) {
        title.pop_back();
        title += Shortened(lineAt(next));
    }
    std::vector<std::string_view> comments;
    for (std::uint32_t above = header - 1; above >= 1 && IsComment(lineAt(above)) && comments.size() < kCommentLinesShown;
         --above) {
        std::string_view comment = text::TrimBlanks(lineAt(above));
        comment.remove_prefix(comment.starts_with('\'') ? 1 : 3);
        comments.insert(comments.begin(), Shortened(comment));
    }
    for (const std::string_view comment : comments) title += "\n" + std::string(comment);
    return title;
}

std::vector<std::string_view> LinesOf(std::string_view bytes) {
    std::vector<std::string_view> lines;
    for (project::LineReader reader(bytes); !reader.atEnd();) lines.push_back(reader.next());
    return lines;
}

// A module-level declaration's place among its file's declared names, 1-based; 0 for none.
class Declarations {
public:
    explicit Declarations(const index::SymbolIndex& index) : places_(index.files().size()) {
        for (std::uint32_t file = 0; file < index.files().size(); ++file) {
            const std::vector<index::Symbol>& symbols = index.files()[file].symbols;
            places_[file].assign(symbols.size(), 0);
            std::uint32_t next = 0;
            for (std::uint32_t local = 0; local < symbols.size(); ++local)
                if (HasUsesList(symbols[local])) places_[file][local] = ++next;
        }
    }
    std::uint32_t placeOf(index::SymbolId id) const { return places_[id.file][id.local]; }

private:
    std::vector<std::vector<std::uint32_t>> places_;
};

// A module leads to its page, whatever line its name stands on.
site::CodeLink LinkOf(const index::Reference& reference, const index::Symbol& target, std::uint32_t declaration) {
    const site::LinkTarget kind = TargetOf(target.kind);
    const std::uint32_t declaredLine = kind == site::LinkTarget::Source ? 0 : target.at.line;
    return {reference.line, reference.column, reference.length, kind, {reference.target().file, declaredLine},
            declaration};
}

// A call, or a use of a property, which leads to each of its accessors: the index does not
// tell a read from a write. A handler's or implementation's header calls nothing.
void AddProcedureUses(std::uint32_t file, std::uint32_t container, const index::Reference& reference,
                      const index::Symbol& target, std::vector<site::ProcedureUse>& uses) {
    if (container == 0 || reference.role != index::ReferenceRole::Use || !index::IsProcedure(target.kind))
        return;
    for (const index::ProcedureBody& body : target.bodies)
        uses.push_back({{file, reference.line}, {reference.target().file, body.header.line}});
}

// cmdOK_Click's header names its control: the Click event of cmdOK calls it.
void AddHandler(const index::SymbolIndex& index, std::uint32_t file, std::uint32_t container,
                const index::Reference& reference, const index::Symbol& target,
                std::vector<site::EventHandler>& handlers) {
    if (reference.role != index::ReferenceRole::Handler || container == 0 ||
        (target.kind != SymbolKind::Control && target.kind != SymbolKind::Variable))
        return;
    const std::string& procedure = index.files()[file].symbols[container].name;
    if (procedure.size() <= target.name.size() + 1 || !text::StartsWithIgnoringCase(procedure, target.name + "_")) return;
    handlers.push_back({{file, reference.line}, target.name, procedure.substr(target.name.size() + 1),
                        {reference.target().file, target.at.line}});
}

std::vector<site::DeclaredName> DeclaredNamesOf(const index::SymbolIndex& index, std::uint32_t file,
                                                const std::optional<std::string>& bytes) {
    const std::vector<std::string_view> lines = bytes ? LinesOf(*bytes) : std::vector<std::string_view>();
    std::vector<site::DeclaredName> declared;
    const std::vector<index::Symbol>& symbols = index.files()[file].symbols;
    for (std::uint32_t local = 0; local < symbols.size(); ++local) {
        const index::Symbol& symbol = symbols[local];
        if (!HasUsesList(symbol)) continue;
        site::DeclaredName name{symbol.at.line, symbol.at.column, symbol.name, TitleOf(lines, symbol), {}};
        for (const index::Use& use : index.usesOf({file, local}))
            name.uses.push_back({use.file, index.reference(use).line});
        declared.push_back(std::move(name));
    }
    return declared;
}

}  // namespace

CodeLinks CodeLinksOf(const index::SymbolIndex& index, const index::SymbolIndex::TextReader& text) {
    CodeLinks found;
    const Declarations declarations(index);
    found.links.resize(index.files().size());
    for (std::uint32_t file = 0; file < index.files().size(); ++file) {
        const index::FileIndex& indexed = index.files()[file];
        found.moduleNames.push_back(indexed.symbols.empty() ? std::string() : indexed.symbols.front().name);
        index::ContainerWalk containers(indexed);
        for (const index::Reference& reference : indexed.references) {
            if (!reference.target().valid()) continue;
            const index::Symbol& target = index.symbol(reference.target());
            found.links[file].push_back(LinkOf(reference, target, declarations.placeOf(reference.target())));
            const std::uint32_t container = containers.containerOf(reference);
            AddProcedureUses(file, container, reference, target, found.procedureUses);
            AddHandler(index, file, container, reference, target, found.handlers);
        }
        found.declared.push_back(DeclaredNamesOf(index, file, text(file)));
        // A declaration's own name leads to its uses.
        for (std::uint32_t place = 0; place < found.declared[file].size(); ++place) {
            const site::DeclaredName& name = found.declared[file][place];
            found.links[file].push_back({name.line, name.column, static_cast<std::uint32_t>(name.name.size()),
                                         site::LinkTarget::References, {file, name.line}, place + 1});
        }
        // An event procedure's header links come before its other names: the site reads them
        // in line and column order.
        std::stable_sort(found.links[file].begin(), found.links[file].end(), [](const auto& a, const auto& b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
    }
    return found;
}

}  // namespace quillbox::compose
