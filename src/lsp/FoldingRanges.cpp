#include "lsp/Features.h"

#include "base/Text.h"
#include "syntax/VbTokenizer.h"

namespace quillbox::lsp {

namespace {

// The line's first words, as the tokenizer splits them, in lower case.
std::vector<std::string> FirstWords(std::string_view line, std::size_t count) {
    std::vector<std::string> words;
    for (const syntax::Token& token : syntax::TokenizeLine(line).tokens) {
        if (words.size() == count || token.kind == syntax::TokenKind::Comment) break;
        words.push_back(text::LowerAscii(line.substr(token.begin, token.end - token.begin)));
    }
    return words;
}

// Whether the words start with the two given ("end" "type", "#end" "if").
bool StartWith(const std::vector<std::string>& words, std::string_view first, std::string_view second = {}) {
    return !words.empty() && words[0] == first && (second.empty() || (words.size() > 1 && words[1] == second));
}

Json Fold(std::uint32_t first, std::uint32_t last) {
    return {{"startLine", first - 1}, {"endLine", last - 1}};
}

}  // namespace

// Each procedure body, each Type and Enum block, and each #If block to its #Else or #End If.
Json FoldingRanges(const FileAt& at) {
    const SourceText& text = at.project->text(at.file);
    Json folds = Json::array();
    for (const index::BodySpan& span : at.project->index->files()[at.file].spans)
        if (span.lastLine > span.firstLine) folds.push_back(Fold(span.firstLine, span.lastLine));
    std::uint32_t blockStart = 0;
    std::vector<std::uint32_t> conditions;
    for (std::uint32_t line = 1; line <= text.lineCount(); ++line) {
        std::vector<std::string> words = FirstWords(text.line(line), 3);
        if (StartWith(words, "public") || StartWith(words, "private")) words.erase(words.begin());
        if (StartWith(words, "type") || StartWith(words, "enum"))
            blockStart = line;
        else if (blockStart != 0 && (StartWith(words, "end", "type") || StartWith(words, "end", "enum"))) {
            folds.push_back(Fold(blockStart, line));
            blockStart = 0;
        } else if (StartWith(words, "#if")) {
            conditions.push_back(line);
        } else if (!conditions.empty() &&
                   (StartWith(words, "#else") || StartWith(words, "#elseif") || StartWith(words, "#end", "if"))) {
            if (line - 1 > conditions.back()) folds.push_back(Fold(conditions.back(), line - 1));
            conditions.pop_back();
            if (!StartWith(words, "#end")) conditions.push_back(line);
        }
    }
    return folds;
}

}  // namespace quillbox::lsp
