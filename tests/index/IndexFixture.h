#pragma once

#include "index/SymbolIndex.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillbox::testing {

// Sources written as lines (CR LF added), indexed as one project.
struct IndexSource {
    std::string fileName;
    std::vector<std::string_view> lines;
};

inline index::SymbolIndex IndexOf(const std::vector<IndexSource>& sources, std::vector<std::string> projectNames = {}) {
    std::vector<index::IndexedSource> files;
    std::vector<std::string> texts;
    for (const IndexSource& source : sources) {
        files.push_back({source.fileName, source.fileName});
        std::string text;
        for (std::string_view line : source.lines) text.append(line).append("\r\n");
        texts.push_back(std::move(text));
    }
    return index::SymbolIndex(std::move(files), [texts](std::size_t f) { return std::optional<std::string>(texts[f]); },
                              std::move(projectNames));
}

// "Module.Name" of a symbol ("Module" alone for the module), "" for none.
inline std::string Described(const index::SymbolIndex& index, index::SymbolId id) {
    if (!id.valid()) return "";
    const index::Symbol& symbol = index.symbol(id);
    const std::string& module = index.files()[id.file].module().name;
    return id.local == 0 ? module : module + "." + symbol.name;
}

// What the nth use (from 0) of the word on the 1-based line of the file names: "Module.Name", or "".
inline std::string TargetOf(const index::SymbolIndex& index, std::string_view fileName, std::uint32_t line,
                            const std::vector<std::string_view>& lines, std::string_view word, int nth = 0) {
    const std::uint32_t file = *index.fileNamed(fileName);
    std::string_view text = lines[line - 1];
    std::size_t at = text.find(word);
    for (int i = 0; i < nth; ++i) at = text.find(word, at + 1);
    if (at == std::string_view::npos) return "(word not on line)";
    for (const index::Reference& r : index.files()[file].references)
        if (r.line == line && r.column == at + 1) return Described(index, r.target());
    return "";
}

}  // namespace quillbox::testing
