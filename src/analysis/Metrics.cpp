/*
 * Measures the procedures of a project and writes the measures as CSV or JSON. Each table row's
 * code is cut into lines and statements, from which decisions and nesting are counted, while the
 * fans come from the references of the symbol index. ForEachProcedureMetrics counts rows in
 * parallel batches but hands them on in row order, with the summary last. A MetricsWriter takes
 * them one by one: it opens the document when constructed, and finish must follow the last row to
 * complete it.
 */
#include "analysis/Metrics.h"

#include "analysis/RowSymbols.h"
#include "base/Csv.h"
#include "base/Json.h"
#include "base/Parallel.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "index/SymbolIndex.h"
#include "project/Project.h"
#include "project/RootedPaths.h"
#include "project/SourceReader.h"
#include "syntax/VbTokenizer.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quillbox::analysis {

namespace {

using syntax::TokenKind;
using text::EqualsIgnoringCase;
using Words = std::vector<std::string_view>;

// The statements of a line: its words (keywords and names) outside remarks and strings,
// cut at ":"; and how many commas each holds.
struct Statement {
    // Views into the code text, so that text must outlive the statement.
    Words words;
    std::int64_t commas = 0;
};

// An index past the end is simply no match, so callers can look at the next word without checking
// the length.
bool Is(const Words& words, std::size_t i, std::string_view word) {
    return i < words.size() && EqualsIgnoringCase(words[i], word);
}

// "If a And b Then" counts 2, "ElseIf a Or b Then" 2 and "Loop Until x" 1. "End If", "Select Case
// x", "Case Else" and "Exit For" count 0, as does the For of a statement that begins with Open.
std::int64_t DecisionsOf(const Words& w) {
    std::int64_t decisions = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const bool after = i > 0;
        if (Is(w, i, "If")) decisions += !(after && Is(w, i - 1, "End"));
        else if (Is(w, i, "Case")) decisions += !(after && Is(w, i - 1, "Select")) && !Is(w, i + 1, "Else");
        else if (Is(w, i, "For")) decisions += !(after && Is(w, i - 1, "Exit")) && !Is(w, 0, "Open");
        else
            for (std::string_view word : {"ElseIf", "While", "Until", "And", "Or"}) decisions += Is(w, i, word);
    }
    return decisions;
}

// The change of depth: blocks opened (+) and closed (-) by the statement.
std::int64_t DepthChange(const Statement& s) {
    const Words& w = s.words;
    if (w.empty()) return 0;
    // A block If ends in Then, while "If a Then b = 1" ends in another word and opens nothing.
    // Remarks are not among the words, so one after Then does not hide it.
    if (Is(w, 0, "If")) return EqualsIgnoringCase(w.back(), "Then") ? 1 : 0;
    for (std::string_view opener : {"Select", "For", "Do", "While", "With"})
        if (Is(w, 0, opener)) return 1;
    // Other End statements, such as "End Sub", fall through to 0 because their header opened no
    // depth.
    if (Is(w, 0, "End") && (Is(w, 1, "If") || Is(w, 1, "Select") || Is(w, 1, "With"))) return -1;
    // One Next can close several loops: "Next j, i" has one comma and returns -2.
    if (Is(w, 0, "Next")) return -(1 + s.commas);
    if (Is(w, 0, "Loop") || Is(w, 0, "Wend")) return -1;
    return 0;
}

struct LineParts {
    std::vector<Statement> statements;
    bool code = false, comment = false;
};

// Reads one line and leaves in state what the next line starts from, so lines must be passed in
// order. There is at least one statement even for a blank line, which lets tokens be added to the
// last one unchecked. A line with code and a trailing remark sets both flags.
LineParts PartsOf(std::string_view line, syntax::LineState& state) {
    const syntax::TokenizedLine tokenized = syntax::TokenizeLine(line, state);
    state = tokenized.next;
    LineParts parts;
    parts.statements.emplace_back();
    for (const syntax::Token& token : tokenized.tokens) {
        const std::string_view text = line.substr(token.begin, token.end - token.begin);
        if (token.kind == TokenKind::Comment) {
            parts.comment = true;
            continue;
        }
        parts.code = true;
        if (token.kind == TokenKind::Keyword || token.kind == TokenKind::Identifier)
            parts.statements.back().words.push_back(text);
        else if (text == ":") parts.statements.emplace_back();
        else if (text == ",") ++parts.statements.back().commas;
    }
    return parts;
}

std::string WrittenName(const project::ProcedureRow& row) {
    return std::string(text::TrimBlanks(project::SearchName(project::NameOfKey(row.key))));
}

// The declarations section and rows without a key or name are no procedures and get no metrics
// row.
bool IsProcedure(const project::ProcedureRow& row) {
    return !text::TrimBlanks(row.key).empty() && !text::Contains(text::UpperAscii(row.key), "DECLARATIONS)") &&
           !project::NameOfKey(row.key).empty();
}

// Rows counted at once: enough for every processor, few enough that they take little memory.
constexpr std::size_t kMetricsBatch = std::size_t{1} << 15;

// The two text columns come first; the other ten must stay in the order NumbersOf returns them,
// since the writer pairs them by position.
constexpr std::array<std::string_view, 12> kColumns = {"file",      "name",          "first_line", "last_line",
                                                       "lines",     "code_lines",    "comment_lines", "decisions",
                                                       "complexity", "nesting",     "fan_in",     "fan_out"};

std::array<std::int64_t, 10> NumbersOf(const ProcedureMetrics& m) {
    return {m.firstLine, m.lastLine, m.lines, m.counts.codeLines, m.counts.commentLines, m.counts.decisions,
            m.complexity, m.counts.nesting, m.fanIn, m.fanOut};
}

// How many procedures call each procedure and how many each calls, per file and symbol.
struct Fans {
    // Both are indexed by file number, then by the symbol's number within that file.
    std::vector<std::vector<std::int64_t>> in, out;
};

// Each caller and callee counted once per pair, as the index resolves them. A
// property's accessors are one procedure; a procedure naming itself, and an event
// handler's or implementation's header naming what it handles, call nothing.
Fans FansOf(const index::SymbolIndex& index) {
    const std::vector<index::FileIndex>& files = index.files();
    std::vector<std::vector<std::pair<std::uint32_t, index::SymbolId>>> calls(files.size());
    // Each task fills the list of its own file alone, so no lock is needed.
    ForEachInParallel(files.size(), [&](std::size_t f) {
        const auto file = static_cast<std::uint32_t>(f);
        index::ContainerWalk containers(files[f]);
        for (const index::Reference& r : files[f].references) {
            const std::uint32_t container = containers.containerOf(r);
            const bool self = r.target() == index::SymbolId{file, container};
            const bool call = r.role == index::ReferenceRole::Use;
            if (container != 0 && !self && call && index::IsProcedure(index.symbol(r.target()).kind))
                calls[f].emplace_back(container, r.target());
        }
        // Sorting brings equal pairs together for unique to drop: a caller that names the same
        // procedure three times adds 1 to each fan. A caller's pairs all lie in its own file's
        // list, so this is enough across files too.
        std::sort(calls[f].begin(), calls[f].end());
        calls[f].erase(std::unique(calls[f].begin(), calls[f].end()), calls[f].end());
    });
    Fans fans;
    for (const index::FileIndex& file : files) {
        fans.in.emplace_back(file.symbols.size(), 0);
        fans.out.emplace_back(file.symbols.size(), 0);
    }
    // Summed on one thread, because a callee may lie in a different file from its caller and
    // several files can raise the same count.
    for (std::size_t f = 0; f < files.size(); ++f) {
        for (const auto& [caller, callee] : calls[f]) {
            ++fans.out[f][caller];
            ++fans.in[callee.file][callee.local];
        }
    }
    return fans;
}

}  // namespace

CodeCounts CountCode(std::string_view code) {
    CodeCounts counts;
    syntax::LineState state = syntax::LineState::Code;
    std::int64_t depth = 0;
    for (std::size_t start = 0; start < code.size();) {
        // The last line may lack a CR LF: find then gives npos, end becomes the size, and start
        // passes it to end the loop. A CR LF at the very end adds no further line.
        const std::size_t end = std::min(code.find(text::kCrLf, start), code.size());
        const LineParts parts = PartsOf(code.substr(start, end - start), state);
        start = end + 2;
        counts.codeLines += parts.code;
        // A line with both code and a remark counts as code; a blank line counts as neither.
        counts.commentLines += parts.comment && !parts.code;
        for (const Statement& statement : parts.statements) {
            counts.decisions += DecisionsOf(statement.words);
            // Depth stops at 0, so a closing statement without its opener does not lower the depth
            // of the blocks after it. The maximum is taken after each statement, so "For i = 1 To
            // 3: Next" on one line still reaches nesting 1.
            depth = std::max<std::int64_t>(0, depth + DepthChange(statement));
            counts.nesting = std::max(counts.nesting, depth);
        }
    }
    return counts;
}

void ForEachProcedureMetrics(const project::Project& project, const index::SymbolIndex& index,
                             const project::RootedPaths& paths, const std::function<void(const ProcedureMetrics&)>& take) {
    const project::ProcedureTable& table = project.procedures;
    const RowSymbols symbols(table, index);
    const Fans fans = FansOf(index);
    // The procedures are counted on every processor, then summed up in row order.
    const auto count = [&](project::RowNumber r, std::vector<ProcedureMetrics>& counted) {
        const project::ProcedureRow& row = table.row(r);
        if (!IsProcedure(row)) return;
        ProcedureMetrics m;
        m.file = paths.nameOfSource(project::FileOfKey(row.key));
        m.name = text::CodeAsUtf8(WrittenName(row));
        // Stands when the index has no symbol for the row; otherwise the line of the header's name
        // replaces it, and the line count below starts there.
        m.firstLine = row.lines.fileLine(0);
        if (const std::optional<SymbolPlace> place = symbols.procedureOf(r)) {
            m.firstLine = place->at.line;
            m.fanIn = fans.in[place->symbol.file][place->symbol.local];
            m.fanOut = fans.out[place->symbol.file][place->symbol.local];
        }
        m.lastLine = row.lines.lastFileLine();
        m.lines = m.lastLine - m.firstLine + 1;
        m.counts = CountCode(row.code);
        m.complexity = m.counts.decisions + 1;
        counted.push_back(std::move(m));
    };
    ProcedureMetrics summary;
    summary.name = "(project)";
    // A batch of rows at a time, so that the rows of a large project are never held all.
    const auto rowCount = static_cast<std::size_t>(std::max<project::RowNumber>(table.rowCount(), 0));
    // Rows are numbered from 1 and i from 0, hence the + 1: the second batch starts at row 32769.
    for (std::size_t first = 0; first < rowCount; first += kMetricsBatch) {
        const std::vector<ProcedureMetrics> batch = JoinedInOrder<ProcedureMetrics>(
            std::min(kMetricsBatch, rowCount - first), [&](std::size_t i, std::vector<ProcedureMetrics>& counted) {
                count(static_cast<project::RowNumber>(first + i + 1), counted);
            });
        for (const ProcedureMetrics& m : batch) {
            summary.lines += m.lines;
            summary.counts.codeLines += m.counts.codeLines;
            summary.counts.commentLines += m.counts.commentLines;
            summary.counts.decisions += m.counts.decisions;
            // Nesting is a maximum, the other measures are sums. The summed complexity exceeds the
            // summed decisions by 1 per procedure: with 3 and 0 decisions it is 4 + 1 = 5.
            summary.counts.nesting = std::max(summary.counts.nesting, m.counts.nesting);
            summary.complexity += m.complexity;
            summary.fanIn += m.fanIn;
            summary.fanOut += m.fanOut;
            take(m);
        }
    }
    // Sent even when no procedure was found, so take is called at least once.
    take(summary);
}

std::vector<ProcedureMetrics> ProjectMetrics(const project::Project& project, const index::SymbolIndex& index,
                                             const project::RootedPaths& paths) {
    std::vector<ProcedureMetrics> rows;
    ForEachProcedureMetrics(project, index, paths, [&](const ProcedureMetrics& m) { rows.push_back(m); });
    return rows;
}

// The match is exact, case included: "JSON" gives nothing.
std::optional<MetricsFormat> MetricsFormatNamed(std::string_view name) {
    if (name == "json") return MetricsFormat::Json;
    if (name == "csv") return MetricsFormat::Csv;
    return std::nullopt;
}

MetricsWriter::MetricsWriter(MetricsFormat format, ByteSink& out)
    : format_(format), out_(out), json_(base::JsonWriter::Style::Spaced, base::JsonText::Utf8) {
    // The CSV header waits in csv_ with the first rows; for JSON the object and its array stay
    // open until finish.
    if (format_ == MetricsFormat::Csv) {
        for (std::size_t c = 0; c < kColumns.size(); ++c) csv_ += (c ? "," : "") + std::string(kColumns[c]);
        csv_ += '\n';
        return;
    }
    json_.beginObject();
    json_.key("procedures");
    json_.beginArray();
}

void MetricsWriter::row(const ProcedureMetrics& m) {
    if (format_ == MetricsFormat::Csv) {
        csv_ += base::CsvField(m.file) + "," + base::CsvField(m.name);
        for (const std::int64_t n : NumbersOf(m)) csv_ += "," + std::to_string(n);
        csv_ += '\n';
        // Lines are gathered until they fill a piece, then cleared so that none is written twice.
        if (csv_.size() >= kOutputPiece) out_.write(csv_), csv_.clear();
        return;
    }
    json_.beginObject();
    json_.key(kColumns[0]), json_.value(m.file);
    json_.key(kColumns[1]), json_.value(m.name);
    const std::array<std::int64_t, 10> numbers = NumbersOf(m);
    // The numbers follow the file and name columns, hence the offset of 2.
    for (std::size_t c = 0; c < numbers.size(); ++c) json_.key(kColumns[c + 2]), json_.value(numbers[c]);
    json_.endObject();
    json_.flushTo(out_, kOutputPiece);
}

// Writes what is still held back, which may be the whole of a short document. JSON also needs its
// array and object closed here, and a line end that CSV rows already bring.
void MetricsWriter::finish() {
    if (format_ == MetricsFormat::Csv) {
        out_.write(csv_);
        return;
    }
    json_.endArray();
    json_.endObject();
    json_.flushTo(out_);
    out_.write("\n");
}

void WriteProjectMetrics(const project::Project& project, const index::SymbolIndex& index,
                         const project::RootedPaths& paths, MetricsFormat format, ByteSink& out) {
    MetricsWriter writer(format, out);
    ForEachProcedureMetrics(project, index, paths, [&](const ProcedureMetrics& m) { writer.row(m); });
    writer.finish();
}

// Uses the same writer as the streamed form, so both give the same document for the same rows; the
// summary appears if rows holds it.
std::string MetricsDocument(const std::vector<ProcedureMetrics>& rows, MetricsFormat format) {
    StringSink document;
    MetricsWriter writer(format, document);
    for (const ProcedureMetrics& m : rows) writer.row(m);
    writer.finish();
    return std::move(document.text());
}

}  // namespace quillbox::analysis
