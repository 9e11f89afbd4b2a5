#pragma once

#include "project/ProcedureTable.h"
#include "find/FindSearch.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::host {
class CodeEncoding;
}

namespace quillbox::find {

// The find window's search with the text as typed: each code text is searched for the
// typed text encoded the way that code text is shown (CodeEncoding.h): as UTF-8 or in
// the encoding given.

// The typed text as compared with one code text: trimmed, encoded as the code is
// shown, and upper-cased unless exact.
std::string ComparedWith(const host::CodeEncoding& encoding, std::string_view code, const QString& typed, bool exact);

// FindInProject with the typed text: every row whose code holds it as that row is shown.
std::vector<FindHit> FindTyped(const host::CodeEncoding& encoding, const project::ProcedureTable& table,
                               const QString& typed, bool exact);

// The selection in the shown code text of the first occurrence of the typed text,
// ignoring letter case; an empty span at the start when the code does not hold it.
ShownSpan TypedHitSelection(const host::CodeEncoding& encoding, std::string_view code, const QString& typed);

// The code line (from 0) of the first occurrence of the typed text as the search compares
// it; 0 when the code does not hold it.
std::uint32_t FirstHitLine(const host::CodeEncoding& encoding, std::string_view code, const QString& typed, bool exact);

// Every occurrence of the typed text in the shown code text, as the search compares it.
std::vector<ShownSpan> TypedOccurrences(const host::CodeEncoding& encoding, std::string_view code, const QString& typed,
                                        bool exact);

}  // namespace quillbox::find
