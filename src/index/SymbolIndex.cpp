#include "index/SymbolIndex.h"

#include "base/Parallel.h"
#include "base/Text.h"
#include "index/NameTables.h"
#include "index/ReferenceResolver.h"

#include <algorithm>

namespace quillbox::index {

SymbolIndex::SymbolIndex(std::vector<IndexedSource> sources, const TextReader& text, std::vector<std::string> projectNames,
                         FileVisibility visibility)
    : projectNames_(std::move(projectNames)), visibility_(std::move(visibility)), files_(sources.size()) {
    RunInParallel(sources.size(), [&](std::size_t f) {
        const std::optional<std::string> bytes = text(f);
        if (bytes) {
            files_[f] = CollectDeclarations(*bytes, std::move(sources[f].fileName), std::move(sources[f].path));
        } else {
            files_[f].fileName = std::move(sources[f].fileName);
            files_[f].path = std::move(sources[f].path);
        }
    });
    resolveAll(text);
}

void SymbolIndex::resolveAll(const TextReader& text) {
    // The tables serve the resolution only: a re-index makes them anew.
    const NameTables tables(files_, projectNames_, visibility_);
    std::vector<std::vector<Reference>> resolved(files_.size());
    RunInParallel(files_.size(), [&](std::size_t f) {
        if (!files_[f].read) return;
        if (const std::optional<std::string> bytes = text(f)) {
            resolved[f] = ResolveReferences(tables, static_cast<std::uint32_t>(f), *bytes);
            resolved[f].shrink_to_fit();
        }
    });
    for (std::size_t f = 0; f < files_.size(); ++f) files_[f].references = std::move(resolved[f]);
    collectUses();
}

void SymbolIndex::collectUses() {
    firstReference_.assign(files_.size() + 1, 0);
    for (std::size_t f = 0; f < files_.size(); ++f)
        firstReference_[f + 1] = firstReference_[f] + static_cast<std::uint32_t>(files_[f].references.size());
    firstSymbol_.assign(files_.size() + 1, 0);
    for (std::size_t f = 0; f < files_.size(); ++f)
        firstSymbol_[f + 1] = firstSymbol_[f] + static_cast<std::uint32_t>(files_[f].symbols.size());
    // Count each target's uses, turn the counts into starts, then place the uses.
    useStart_.assign(firstSymbol_.back() + 1, 0);
    for (const FileIndex& file : files_)
        for (const Reference& r : file.references) {
            const SymbolId target = r.target();
            ++useStart_[firstSymbol_[target.file] + target.local + 1];
        }
    for (std::size_t i = 1; i < useStart_.size(); ++i) useStart_[i] += useStart_[i - 1];
    uses_.assign(firstReference_.back(), 0);
    std::vector<std::uint32_t> next(useStart_.begin(), useStart_.end() - 1);
    for (std::uint32_t f = 0; f < files_.size(); ++f) {
        const std::vector<Reference>& references = files_[f].references;
        for (std::uint32_t r = 0; r < references.size(); ++r) {
            const SymbolId target = references[r].target();
            uses_[next[firstSymbol_[target.file] + target.local]++] = firstReference_[f] + r;
        }
    }
}

std::vector<Use> SymbolIndex::usesOf(SymbolId id) const {
    std::vector<Use> uses;
    if (!id.valid() || id.file >= files_.size()) return uses;
    const std::uint32_t symbol = firstSymbol_[id.file] + id.local;
    for (std::uint32_t u = useStart_[symbol]; u < useStart_[symbol + 1]; ++u) {
        const std::uint32_t global = uses_[u];
        const auto after = std::upper_bound(firstReference_.begin(), firstReference_.end(), global);
        const auto file = static_cast<std::uint32_t>(after - firstReference_.begin() - 1);
        uses.push_back({file, global - firstReference_[file]});
    }
    return uses;
}

SymbolId SymbolIndex::symbolAt(std::uint32_t file, Position place) const {
    if (file >= files_.size()) return kNoSymbol;
    const FileIndex& index = files_[file];
    const auto covers = [&](Position at, std::size_t length) {
        return at.line == place.line && at.column <= place.column && place.column <= at.column + length;
    };
    for (const Reference& r : index.references)
        if (covers(r.at(), r.length)) return r.target();
    for (std::uint32_t i = 1; i < index.symbols.size(); ++i) {
        const Symbol& s = index.symbols[i];
        if (covers(s.at, s.name.size())) return {file, i};
        for (const ProcedureBody& body : s.bodies)
            if (covers(body.header, s.name.size())) return {file, i};
    }
    return kNoSymbol;
}

std::optional<std::uint32_t> SymbolIndex::fileNamed(std::string_view fileName) const {
    for (std::uint32_t f = 0; f < files_.size(); ++f)
        if (text::EqualsIgnoringCase(files_[f].fileName, fileName)) return f;
    return std::nullopt;
}

namespace {

// A file of that name and path whose text could not be read.
FileIndex UnreadFile(const FileIndex& file) {
    FileIndex unread;
    unread.fileName = file.fileName;
    unread.path = file.path;
    return unread;
}

// What another file can see of a symbol: all but locals, parameters and the module-level
// privates (every lookup from another file passes over those). Members of a private Type or
// Enum count as seen: another file reaches them through a public variable of that type.
bool SeenFromOtherFiles(const Symbol& symbol) {
    const bool modulePrivate = symbol.parent == 0 && symbol.visibility == Visibility::Private &&
                               symbol.scope == Scope::Module;
    return symbol.scope != Scope::Procedure && !modulePrivate;
}

constexpr std::uint32_t kNotSeen = ~std::uint32_t{0};

bool SameDeclaration(const Symbol& a, const Symbol& b) {
    return a.kind == b.kind && a.scope == b.scope && a.visibility == b.visibility &&
           text::EqualsIgnoringCase(a.name, b.name) && text::EqualsIgnoringCase(a.typeName, b.typeName);
}

// For each symbol of before that other files can see, its place in after, when after
// declares the same such symbols in the same order; nothing when it does not.
std::optional<std::vector<std::uint32_t>> PlacesKept(const FileIndex& before, const FileIndex& after) {
    if (before.read != after.read) return std::nullopt;
    std::vector<std::uint32_t> places(before.symbols.size(), kNotSeen);
    std::uint32_t next = 0;
    for (std::uint32_t i = 0; i < before.symbols.size(); ++i) {
        if (!SeenFromOtherFiles(before.symbols[i])) continue;
        while (next < after.symbols.size() && !SeenFromOtherFiles(after.symbols[next])) ++next;
        if (next == after.symbols.size() || !SameDeclaration(before.symbols[i], after.symbols[next])) return std::nullopt;
        places[i] = next++;
    }
    while (next < after.symbols.size() && !SeenFromOtherFiles(after.symbols[next])) ++next;
    if (next != after.symbols.size()) return std::nullopt;
    return places;
}

}  // namespace

// Whether the other files' references into the file reach only symbols that places keeps:
// a lookup that reached a private would make the places wrong, so everything is resolved again.
bool SymbolIndex::onlySeenTargeted(std::uint32_t file, const std::vector<std::uint32_t>& places) const {
    for (std::uint32_t f = 0; f < files_.size(); ++f)
        for (const Reference& r : files_[f].references)
            if (const SymbolId target = r.target(); f != file && target.file == file && places[target.local] == kNotSeen)
                return false;
    return true;
}

void SymbolIndex::reindex(std::uint32_t file, const TextReader& text) {
    FileIndex& index = files_[file];
    const std::optional<std::string> bytes = text(file);
    FileIndex changed = bytes ? CollectDeclarations(*bytes, index.fileName, index.path) : UnreadFile(index);
    const std::optional<std::vector<std::uint32_t>> places = PlacesKept(index, changed);
    index = std::move(changed);
    if (!places || !onlySeenTargeted(file, *places)) return resolveAll(text);
    // What other files see of it is as it was: their references only move with its symbols.
    for (std::uint32_t f = 0; f < files_.size(); ++f)
        for (Reference& r : files_[f].references)
            if (const SymbolId target = r.target(); f != file && target.file == file)
                r.setTarget({file, (*places)[target.local]});
    const NameTables tables(files_, projectNames_, visibility_);
    index.references = bytes ? ResolveReferences(tables, file, *bytes) : std::vector<Reference>{};
    collectUses();
}

}  // namespace quillbox::index
