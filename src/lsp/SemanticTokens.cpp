/*
 * Classifies the words of a file for the client's syntax colouring. SemanticTokens runs the
 * tokenizer over the lines in order, TypeOfToken gives each token a type, asking the index what an
 * identifier names, and the result is packed as numbers relative to the token before. Those type
 * numbers are positions in the list SemanticTokenTypes returns, so the two must agree.
 */
#include "lsp/Features.h"

#include "base/Text.h"
#include "syntax/VbTokenizer.h"

#include <array>

namespace quillbox::lsp {

namespace {

// The order is that of the names in SemanticTokenTypes: kKeyword is 0 and "keyword" comes first,
// kNamespace is 14 and "namespace" comes last. kNoType lies past that list and must not be sent.
enum TokenType : std::uint32_t {
    kKeyword,
    kComment,
    kString,
    kNumber,
    kOperator,
    kFunction,
    kProperty,
    kVariable,
    kParameter,
    kType,
    kEnumMember,
    kClass,
    kEvent,
    kEnum,
    kNamespace,
    kNoType
};

// The token type of an identifier by what the index says it names.
std::uint32_t TypeOfSymbol(index::SymbolKind kind) {
    using index::SymbolKind;
    // Module, Sub, Function, Property, Declare, Event, Variable, Constant, Parameter, Type,
    // TypeMember, Enum, EnumMember, Control.
    constexpr std::array<std::uint32_t, 14> kTypes = {kNamespace, kFunction, kFunction,   kProperty,  kFunction,
                                                      kEvent,     kVariable, kVariable,   kParameter, kType,
                                                      kProperty,  kEnum,     kEnumMember, kClass};
    // The kind's number is the index into the table, and operator[] checks no bounds: a kind added
    // to or moved in SymbolKind needs the same change in kTypes.
    return kTypes[static_cast<std::size_t>(kind)];
}

bool IsOperator(std::string_view token) {
    // Every character must be an operator sign: "<=" passes, "(" and "," do not and so stay
    // without a type.
    return token.find_first_not_of("+-*/\\^&=<>") == std::string_view::npos;
}

std::uint32_t TypeOfToken(const ServedProject& project, std::uint32_t file, std::uint32_t line, std::string_view text,
                          const syntax::Token& token) {
    const std::string_view word = text.substr(token.begin, token.end - token.begin);
    switch (token.kind) {
        case syntax::TokenKind::Keyword:
            return kKeyword;
        case syntax::TokenKind::Comment:
            return kComment;
        case syntax::TokenKind::String:
            return kString;
        case syntax::TokenKind::Number:
            return kNumber;
        case syntax::TokenKind::Other:
            return IsOperator(word) ? kOperator : kNoType;
        case syntax::TokenKind::Identifier:
            break;
    }
    // Token offsets count from 0 and index columns from 1, hence the + 1. An identifier the index
    // cannot resolve gets no type.
    const index::SymbolId symbol = project.index->symbolAt(file, {line, static_cast<std::uint32_t>(token.begin) + 1});
    return symbol.valid() ? TypeOfSymbol(project.index->symbol(symbol).kind) : kNoType;
}

}  // namespace

const std::vector<std::string_view>& SemanticTokenTypes() {
    static const std::vector<std::string_view> kTypes = {
        "keyword",   "comment", "string",     "number", "operator", "function", "property", "variable",
        "parameter", "type",    "enumMember", "class",  "event",    "enum",     "namespace"};
    return kTypes;
}

// Each token as five numbers: line and start relative to the token before, length, type, no modifiers.
Json SemanticTokens(const FileAt& at, PositionEncoding units) {
    const SourceText& text = at.project->text(at.file);
    std::vector<std::uint32_t> data;
    std::uint32_t lastLine = 0, lastStart = 0;
    // Carried from each line into the next, because how a line is read can depend on the one
    // before; the lines must therefore be tokenized in order from the first.
    syntax::LineState state = syntax::LineState::Code;
    for (std::uint32_t line = 1; line <= text.lineCount(); ++line) {
        const std::string_view code = text.line(line);
        const syntax::TokenizedLine tokens = syntax::TokenizeLine(code, state);
        state = tokens.next;
        for (const syntax::Token& token : tokens.tokens) {
            const std::uint32_t type = TypeOfToken(*at.project, at.file, line, code, token);
            // Skipped before lastLine and lastStart change, so the next token sent is still
            // relative to the last one sent.
            if (type == kNoType) continue;
            const std::uint32_t start =
                text.columns().clientColumn(code, static_cast<std::uint32_t>(token.begin) + 1, units);
            // The length is the difference of two converted columns, not of byte offsets, since a
            // character may take a different number of units than bytes.
            const std::uint32_t end =
                text.columns().clientColumn(code, static_cast<std::uint32_t>(token.end) + 1, units);
            const std::uint32_t zeroLine = line - 1;
            data.insert(data.end(),
                        {zeroLine - lastLine, zeroLine == lastLine ? start - lastStart : start, end - start, type, 0});
            lastLine = zeroLine;
            lastStart = start;
        }
    }
    return {{"data", data}};
}

}  // namespace quillbox::lsp
