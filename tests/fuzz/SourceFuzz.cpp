// One source file through the reader, its lines through the tokenizer and its text through
// the symbol index. Input: a byte choosing the kind (F form, C class, anything else a
// module), then the file's bytes.
#include "FuzzFiles.h"

#include "index/SymbolIndex.h"
#include "project/Project.h"
#include "project/SourceReader.h"
#include "syntax/VbTokenizer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Tokens lie in their line, in order, none empty.
void TokenizeEveryLine(std::string_view text) {
    auto state = quillbox::syntax::LineState::Code;
    for (std::size_t begin = 0; begin <= text.size();) {
        const auto end = std::min(text.find('\n', begin), text.size());
        const auto line = text.substr(begin, end - begin);
        const auto result = quillbox::syntax::TokenizeLine(line, state);
        std::size_t previous = 0;
        for (const auto& token : result.tokens) {
            if (token.begin < previous || token.end <= token.begin || token.end > line.size()) {
                std::abort();
            }
            previous = token.end;
        }
        state = result.next;
        begin = end + 1;
    }
}

// Every reference names a symbol the index holds, and that symbol's uses include it.
void IndexTheFile(std::string_view text, const std::string& name) {
    const quillbox::index::SymbolIndex index({{name, "/fuzz/" + name}},
                                             [text](std::size_t) { return std::optional<std::string>(text); });
    const auto& files = index.files();
    for (std::uint32_t f = 0; f < files.size(); ++f) {
        for (std::uint32_t r = 0; r < files[f].references.size(); ++r) {
            const auto target = files[f].references[r].target();
            if (target.file >= files.size() || target.local >= files[target.file].symbols.size()) std::abort();
            const auto uses = index.usesOf(target);
            const auto isThis = [&](const quillbox::index::Use& use) { return use.file == f && use.reference == r; };
            if (std::none_of(uses.begin(), uses.end(), isThis)) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string name = quillbox::fuzz::SourceNameFor(input.front());
    const quillbox::fuzz::FuzzFiles files("", {}, input.substr(1));
    quillbox::project::Project project;
    project.procedures.makeEmpty();
    quillbox::project::ReadSourceFile(project, files, "/fuzz/" + name, name);
    TokenizeEveryLine(input.substr(1));
    IndexTheFile(input.substr(1), name);
    return 0;
}
