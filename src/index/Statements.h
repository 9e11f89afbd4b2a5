#pragma once

#include "index/Symbol.h"
#include "syntax/VbTokenizer.h"

#include <string_view>
#include <vector>

namespace quillbox::index {

// A keyword only in some statements (Line Input, Open ... For Binary Access Read), which
// code may also declare as a name: Dim line As String. Any letter case.
bool IsSoftKeyword(std::string_view word);

// A token of a statement: its kind, its bytes and where it starts in the file.
struct Word {
    syntax::TokenKind kind = syntax::TokenKind::Other;
    std::string_view text;
    Position at;

    bool is(std::string_view keyword) const;  // ignoring case
    bool isName() const { return kind == syntax::TokenKind::Identifier; }
    bool isSoftKeyword() const { return kind == syntax::TokenKind::Keyword && IsSoftKeyword(text); }
};

// The name a word stands for: without its brackets or type suffix.
std::string_view BareName(std::string_view identifier);

// What reading a file hands out, in file order.
class StatementHandler {
public:
    virtual ~StatementHandler() = default;
    // A line of the form description or class header that a form or class starts with.
    virtual void descriptionLine(std::string_view, std::uint32_t) {}
    // An "Attribute" line.
    virtual void attributeLine(const std::vector<Word>&) {}
    // A statement without its comment: lines joined at " _", cut at ":" (but not ":=").
    // A "#" directive line is handed as a statement of its own.
    virtual void statement(const std::vector<Word>& words) = 0;
};

// Reads the text of a source file: its description when its extension says it has one
// (forms and designers up to the first line "End", classes up to "END"), then its code.
void ReadStatements(std::string_view text, std::string_view fileName, StatementHandler& handler);

// The kind of module a file holds, by its extension.
enum class ModuleKind { Standard, Class, Form, UserControl, PropertyPage, UserDocument, Designer };
ModuleKind ModuleKindOf(std::string_view fileName);

}  // namespace quillbox::index
