/*
 * Makes the file and symbol names of an index into text once, in tables that keep the index's
 * order.
 */
#include "xref/IndexTexts.h"

#include "base/Parallel.h"
#include "base/Utf8.h"
#include "project/RootedPaths.h"

namespace quillbox::xref {

IndexTexts::IndexTexts(const index::SymbolIndex& index, const project::RootedPaths& paths)
    : files_(index.files().size()), names_(index.files().size()) {
    // Both tables have their full size already, so each parallel call fills only slot f and needs
    // no lock.
    ForEachInParallel(index.files().size(), [&](std::size_t f) {
        const index::FileIndex& file = index.files()[f];
        files_[f] = paths.nameOfSource(file.fileName);
        names_[f].reserve(file.symbols.size());
        for (const index::Symbol& symbol : file.symbols) names_[f].push_back(text::CodeAsUtf8(symbol.name));
    });
}

}  // namespace quillbox::xref
