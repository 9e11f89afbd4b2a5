// One source file through the reader and its lines through the tokenizer. Input: a byte
// choosing the kind (F form, C class, anything else a module), then the file's bytes.
#include "FuzzFiles.h"

#include "project/Project.h"
#include "project/SourceReader.h"
#include "syntax/VbTokenizer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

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
    return 0;
}
