#pragma once

#include "index/SymbolIndex.h"
#include "project/RootedPaths.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::xref {

// The texts the machine outputs write for an index's files and symbols, made once on
// every processor: each file as RootedPaths names it and each symbol's name, as UTF-8.
class IndexTexts {
public:
    IndexTexts(const index::SymbolIndex& index, const project::RootedPaths& paths);

    const std::string& file(std::uint32_t file) const { return files_[file]; }
    const std::string& name(index::SymbolId id) const { return names_[id.file][id.local]; }

private:
    std::vector<std::string> files_;
    std::vector<std::vector<std::string>> names_;  // per file, per symbol
};

}  // namespace quillbox::xref
