/*
 * Answers the client's questions about the name under the cursor: its declaration, its uses, and
 * what to show on hover. Each answer begins with SymbolAtPosition, which turns the client's
 * position into a symbol of the project's index; what the index holds on that symbol is then
 * turned back into ranges in the client's units. When the position names no symbol, Definition and
 * Hover give null, while References and DocumentHighlight give an empty array.
 */
#include "lsp/Features.h"

#include "base/Text.h"

namespace quillbox::lsp {

namespace {

// Counted in bytes because RangeJson takes a byte length and converts both ends to the client's
// units itself.
std::uint32_t NameBytes(const index::Symbol& symbol) {
    return static_cast<std::uint32_t>(symbol.name.size());
}

Json UseLocation(const ServedProject& project, const index::Use& use, PositionEncoding units) {
    const index::Reference& reference = project.index->reference(use);
    return LocationJson(project.filePaths[use.file],
                        RangeJson(project.text(use.file), reference.at(), reference.length, units));
}

// A comment line: one that starts with an apostrophe or Rem.
bool IsCommentLine(std::string_view line) {
    line = text::TrimBlanks(line);
    // Rem counts only as a whole word: "Rem" alone or "rem note" is a comment, "Remainder = 1" is
    // not. The size is tested first, so line[3] is read only when it exists.
    return line.starts_with('\'') ||
           (text::StartsWithIgnoringCase(line, "rem") && (line.size() == 3 || line[3] == ' ' || line[3] == '\t'));
}

// The declaration's line (with the lines it is continued on) and the comment lines right above it.
std::string DeclarationWithComments(const SourceText& text, std::uint32_t line) {
    std::uint32_t first = line;
    while (first > 1 && IsCommentLine(text.line(first - 1))) --first;
    // A line ending in " _" goes on in the next one: if 12 and 13 end so, last becomes 14. The
    // line count bounds this when the text's last line ends that way too.
    std::uint32_t last = line;
    while (last < text.lineCount() && text::TrimBlanks(text.line(last)).ends_with(" _")) ++last;
    std::string lines;
    for (std::uint32_t number = first; number <= last; ++number)
        lines += text.columns().utf8(text::TrimBlanks(text.line(number))) + '\n';
    return lines;
}

}  // namespace

// A place past the end of its line names nothing (the end itself names the word before it).
index::SymbolId SymbolAtPosition(const FileAt& at, const Json& position, PositionEncoding units) {
    const SourceText& text = at.project->text(at.file);
    const std::optional<index::Position> place = IndexPosition(text, position, units);
    if (!place) return index::kNoSymbol;
    const std::string_view line = text.line(place->line);
    // IndexPosition has already pulled a column past the end back to the line's end, so place can
    // no longer tell the two apart; the client's own number is compared instead. On a line of 10
    // ASCII characters, 10 passes and 11 names nothing.
    const std::uint32_t lineEnd = text.columns().clientColumn(line, static_cast<std::uint32_t>(line.size()) + 1, units);
    if (CountOf(position["character"]) > lineEnd) return index::kNoSymbol;
    return at.project->index->symbolAt(at.file, *place);
}

// The symbol must be valid: its file number indexes the project's paths and texts, so callers test
// valid() first.
Json DeclarationLocation(const ServedProject& project, index::SymbolId symbol, PositionEncoding units) {
    const index::Symbol& declared = project.index->symbol(symbol);
    return LocationJson(project.filePaths[symbol.file],
                        RangeJson(project.text(symbol.file), declared.at, NameBytes(declared), units));
}

Json Definition(const FileAt& at, const Json& position, PositionEncoding units) {
    const index::SymbolId symbol = SymbolAtPosition(at, position, units);
    if (!symbol.valid()) return nullptr;
    return DeclarationLocation(*at.project, symbol, units);
}

Json References(const FileAt& at, const Json& position, bool withDeclaration, PositionEncoding units) {
    const index::SymbolId symbol = SymbolAtPosition(at, position, units);
    Json locations = Json::array();
    if (!symbol.valid()) return locations;
    // The declaration is added here, ahead of the uses, and only when the client asked for it.
    if (withDeclaration) locations.push_back(DeclarationLocation(*at.project, symbol, units));
    for (const index::Use& use : at.project->index->usesOf(symbol))
        locations.push_back(UseLocation(*at.project, use, units));
    return locations;
}

Json DocumentHighlight(const FileAt& at, const Json& position, PositionEncoding units) {
    const index::SymbolId symbol = SymbolAtPosition(at, position, units);
    Json highlights = Json::array();
    if (!symbol.valid()) return highlights;
    const ServedProject& project = *at.project;
    constexpr int kText = 1;
    // Highlights cover the asked file alone. A symbol declared in another file gets no declaration
    // entry here, only its uses in this one.
    if (symbol.file == at.file) {
        const index::Symbol& declared = project.index->symbol(symbol);
        highlights.push_back(
            {{"range", RangeJson(project.text(at.file), declared.at, NameBytes(declared), units)}, {"kind", kText}});
    }
    for (const index::Use& use : project.index->usesOf(symbol))
        if (use.file == at.file) {
            const index::Reference& reference = project.index->reference(use);
            highlights.push_back(
                {{"range", RangeJson(project.text(at.file), reference.at(), reference.length, units)}, {"kind", kText}});
        }
    return highlights;
}

Json Hover(const FileAt& at, const Json& position, PositionEncoding units) {
    const index::SymbolId symbol = SymbolAtPosition(at, position, units);
    if (!symbol.valid()) return nullptr;
    const index::Symbol& declared = at.project->index->symbol(symbol);
    // The code comes from the file that declares the symbol, which need not be the one the cursor
    // is in.
    const std::string code = DeclarationWithComments(at.project->text(symbol.file), declared.at.line);
    // Each line of code ends with a newline, so the closing fence starts on a line of its own.
    const std::string markdown =
        "```vb\n" + code + "```\n" + std::string(index::KindWord(declared.kind)) + " of " +
        at.project->text(symbol.file).columns().utf8(at.project->index->files()[symbol.file].module().name);
    return {{"contents", {{"kind", "markdown"}, {"value", markdown}}}};
}

}  // namespace quillbox::lsp
