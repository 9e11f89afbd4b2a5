#pragma once

#include "index/FileIndex.h"
#include "index/FileVisibility.h"
#include "index/Symbol.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::project {
struct Project;
}
namespace quillbox::host {
class FileSystem;
}

namespace quillbox::index {

// One source file the index reads: the name the project's rows carry and its path.
struct IndexedSource {
    std::string fileName;
    std::string path;
};

// A reference as the index keeps it: its file and its place in that file's references.
struct Use {
    std::uint32_t file = 0;
    std::uint32_t reference = 0;
};

// The declarations and resolved references of a project's sources, built on every
// processor. Each file's text is read when it is indexed and not kept.
class SymbolIndex {
public:
    // The text of a source by its place among the sources; nothing when it cannot be read.
    using TextReader = std::function<std::optional<std::string>(std::size_t source)>;

    // visibility: which files' names each file sees, for the files of several projects.
    SymbolIndex(std::vector<IndexedSource> sources, const TextReader& text, std::vector<std::string> projectNames = {},
                FileVisibility visibility = {});

    const std::vector<FileIndex>& files() const { return files_; }
    const Symbol& symbol(SymbolId id) const { return files_[id.file].symbols[id.local]; }
    const Reference& reference(const Use& use) const { return files_[use.file].references[use.reference]; }

    // The resolved uses of a symbol, in file order and then in place order.
    std::vector<Use> usesOf(SymbolId id) const;

    // The symbol named at a place of a file: a declaration's name or a resolved reference
    // that covers the column; kNoSymbol when none does.
    SymbolId symbolAt(std::uint32_t file, Position place) const;

    // The file of a name the rows carry, ignoring letter case.
    std::optional<std::uint32_t> fileNamed(std::string_view fileName) const;


    // Reads one file anew (its text changed, read through text). When what other files see
    // of it stays the same, only its own references are resolved again; otherwise every
    // file's are, each file's text read through text.
    void reindex(std::uint32_t file, const TextReader& text);

private:
    void resolveAll(const TextReader& text);
    void collectUses();
    bool onlySeenTargeted(std::uint32_t file, const std::vector<std::uint32_t>& places) const;

    std::vector<std::string> projectNames_;
    FileVisibility visibility_;
    std::vector<FileIndex> files_;
    // Symbols and references numbered across the files, file after file.
    std::vector<std::uint32_t> firstSymbol_;     // per file, and the count after the last
    std::vector<std::uint32_t> firstReference_;  // per file, and the count after the last
    std::vector<std::uint32_t> uses_;            // references by number, grouped by target
    std::vector<std::uint32_t> useStart_;        // per symbol number: where its uses start, and the end
};

// The names the project file gives its project: the value of a .VBP's Name= line.
std::vector<std::string> ProjectNamesOf(const project::Project& project);

// The index of the loaded project, its files read through files; of a loaded group, each
// file seeing the names its project's scopes give it.
SymbolIndex IndexProject(const project::Project& project, const host::FileSystem& files);

}  // namespace quillbox::index
