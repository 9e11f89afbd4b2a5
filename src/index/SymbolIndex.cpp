#include "index/SymbolIndex.h"

#include "base/Parallel.h"
#include "base/Text.h"
#include "index/NameTables.h"
#include "index/ReferenceResolver.h"

#include <algorithm>

namespace quillbox::index {

SymbolIndex::SymbolIndex(std::vector<IndexedSource> sources, const TextReader& text, std::vector<std::string> projectNames)
    : projectNames_(std::move(projectNames)), files_(sources.size()) {
    ForEachInParallel(sources.size(), [&](std::size_t f) {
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

SymbolIndex::SymbolIndex(SymbolIndex&&) noexcept = default;
SymbolIndex& SymbolIndex::operator=(SymbolIndex&&) noexcept = default;
SymbolIndex::~SymbolIndex() = default;

void SymbolIndex::resolveAll(const TextReader& text) {
    tables_ = std::make_unique<NameTables>(files_, projectNames_);
    std::vector<std::vector<Reference>> resolved(files_.size());
    ForEachInParallel(files_.size(), [&](std::size_t f) {
        if (!files_[f].read) return;
        if (const std::optional<std::string> bytes = text(f))
            resolved[f] = ResolveReferences(*tables_, static_cast<std::uint32_t>(f), *bytes);
    });
    for (std::size_t f = 0; f < files_.size(); ++f) files_[f].references = std::move(resolved[f]);
    collectUses();
}

void SymbolIndex::collectUses() {
    useStart_.assign(files_.size(), {});
    for (std::size_t f = 0; f < files_.size(); ++f) useStart_[f].assign(files_[f].symbols.size() + 1, 0);
    // Count each target's uses, turn the counts into starts, then place the uses.
    for (const FileIndex& file : files_)
        for (const Reference& r : file.references) ++useStart_[r.target.file][r.target.local + 1];
    std::uint32_t total = 0;
    for (std::vector<std::uint32_t>& starts : useStart_)
        for (std::uint32_t& start : starts) total += std::exchange(start, total);
    // Each file's last entry holds the first of the next file: move the counts on by one.
    uses_.assign(total, {});
    std::vector<std::vector<std::uint32_t>> next = useStart_;
    for (std::uint32_t f = 0; f < files_.size(); ++f) {
        const std::vector<Reference>& references = files_[f].references;
        for (std::uint32_t r = 0; r < references.size(); ++r) {
            const SymbolId target = references[r].target;
            uses_[next[target.file][target.local + 1]++] = {f, r};
        }
    }
}

std::span<const Use> SymbolIndex::usesOf(SymbolId id) const {
    if (!id.valid() || id.file >= useStart_.size()) return {};
    const std::vector<std::uint32_t>& starts = useStart_[id.file];
    const std::uint32_t begin = starts[id.local + 1];
    const std::uint32_t end = id.local + 2 < starts.size() ? starts[id.local + 2]
                              : id.file + 1 < useStart_.size() ? useStart_[id.file + 1][1]
                                                              : static_cast<std::uint32_t>(uses_.size());
    return std::span<const Use>(uses_).subspan(begin, end - begin);
}

SymbolId SymbolIndex::symbolAt(std::uint32_t file, Position place) const {
    if (file >= files_.size()) return kNoSymbol;
    const FileIndex& index = files_[file];
    const auto covers = [&](Position at, std::size_t length) {
        return at.line == place.line && at.column <= place.column && place.column <= at.column + length;
    };
    for (const Reference& r : index.references)
        if (covers(r.at, r.length)) return r.target;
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

SymbolId SymbolIndex::containerAt(std::uint32_t file, std::uint32_t line) const {
    const BodySpan* span = BodyAtLine(files_[file], line);
    return {file, span ? span->symbol : 0};
}

void SymbolIndex::reindex(std::uint32_t file, const TextReader& text) {
    FileIndex& index = files_[file];
    const std::optional<std::string> bytes = text(file);
    index = bytes ? CollectDeclarations(*bytes, std::move(index.fileName), std::move(index.path))
                  : FileIndex{std::move(index.fileName), std::move(index.path)};
    resolveAll(text);
}

}  // namespace quillbox::index
