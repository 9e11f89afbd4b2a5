#include "xref/CrossReference.h"

#include "base/NameMatcher.h"
#include "base/Parallel.h"
#include "base/Text.h"
#include "project/Project.h"
#include "project/SourceReader.h"

namespace quillbox::xref {

namespace {

using project::RowNumber;
using text::kCrLf;
using text::kTab;

constexpr std::string_view kTabText{&kTab, 1};
constexpr std::string_view kRule = "--------------------------------------";

// A row's key as the build reads it: file in lower case, name in upper case.
struct KeyParts {
    bool keyed = false;
    std::string file;
    std::string name;
    std::string searched;  // the procedure's name without the keywords a header leaves in it
};

KeyParts PartsOf(std::string_view key) {
    const std::string upper = text::UpperAscii(text::TrimBlanks(key));
    if (upper.empty()) return {};
    std::string name = project::NameOfKey(upper);
    std::string searched(project::SearchName(name));
    return {true, text::LowerAscii(project::FileOfKey(upper)), std::move(name), std::move(searched)};
}

bool IsSection(const KeyParts& parts) { return text::Contains(parts.name, "DECLARATIONS)"); }

// The texts one after another, and a line end.
void AppendLine(std::string& out, std::initializer_list<std::string_view> texts) {
    for (std::string_view s : texts) out += s;
    out += kCrLf;
}

// Lines gathered into pieces for the sink.
class XrfWriter {
public:
    explicit XrfWriter(ByteSink& out) : out_(out) { piece_.reserve(kXrfPiece + 256); }

    void line(std::string_view s = {}) { line({s}); }
    void line(std::initializer_list<std::string_view> texts) {
        AppendLine(piece_, texts);
        if (piece_.size() >= kXrfPiece) flush();
    }
    // Lines made apart, each with its line end: cut where a piece is full.
    void lines(std::string_view text) {
        while (!text.empty()) {
            const std::size_t room = std::min(text.size(), kXrfPiece - piece_.size());
            piece_ += text.substr(0, room);
            text.remove_prefix(room);
            if (piece_.size() >= kXrfPiece) flush();
        }
    }
    // Sends what is gathered; the size written in all.
    std::uint64_t finish() {
        flush();
        return written_;
    }

private:
    void flush() {
        out_.write(piece_);
        written_ += piece_.size();
        piece_.clear();
    }

    ByteSink& out_;
    std::string piece_;
    std::uint64_t written_ = 0;
};

// The keys of every row and, for each procedure row, the rows that refer to it.
struct LinkedRows {
    std::vector<KeyParts> parts;
    std::vector<std::vector<std::uint32_t>> referrers;
};

LinkedRows LinkRows(const project::Project& project, LinkerProgress& progress) {
    const project::ProcedureTable& table = project.procedures;
    const auto rows = static_cast<std::size_t>(std::max<RowNumber>(table.rowCount(), 0));

    LinkedRows linked{std::vector<KeyParts>(rows + 1), std::vector<std::vector<std::uint32_t>>(rows + 1)};
    std::vector<KeyParts>& parts = linked.parts;
    std::vector<std::string_view> code(rows + 1);
    std::vector<std::string> names;
    std::vector<std::size_t> nameOfRow(rows + 1, 0);
    ForEachInParallel(rows, [&](std::size_t i) {
        const project::ProcedureRow& row = table.row(static_cast<RowNumber>(i + 1));
        parts[i + 1] = PartsOf(row.key);
        code[i + 1] = row.code;
    });
    for (std::size_t r = 1; r <= rows; ++r) {
        if (parts[r].keyed && !IsSection(parts[r])) {
            nameOfRow[r] = names.size();
            names.push_back(parts[r].searched);
        }
    }
    // Every name is searched in every row at once; names are upper case, so ignoring
    // the letter case of the code is searching its upper-cased copy.
    // The search takes the time: the labels follow the rows it has scanned.
    std::size_t scanned = 0;
    auto showScanned = [&] {
        const KeyParts& row = parts[scanned++];
        if (!row.keyed) return;
        progress.showFile(row.file);
        if (!IsSection(row)) progress.showProcedure(row.searched);
        progress.yield();
    };
    using base::NameMatcher;
    const NameMatcher::Findings found = NameMatcher(names, NameMatcher::LetterCase::IgnoreAscii)
                                            .find(code, showScanned, NameMatcher::Counting::HoldersOnly);
    ForEachInParallel(rows, [&](std::size_t r) {
        const std::size_t i = r + 1;
        const KeyParts& procedure = parts[i];
        if (!procedure.keyed || IsSection(procedure)) return;
        const bool formOnly = text::Contains(procedure.file, ".frm");
        for (const std::uint32_t j : found.holders(nameOfRow[i])) {
            const KeyParts& referrer = parts[j];
            if (j == i || referrer.name.empty()) continue;
            if (formOnly && referrer.file != procedure.file) continue;
            linked.referrers[i].push_back(j);
        }
    });
    return linked;
}


// The referrer lines are made in rounds of about kRoundBytes, cut into pieces of about
// kPieceBytes that are made on every processor at once: the memory stays bounded however
// many lines there are and however long the names in them.
constexpr std::size_t kRoundBytes = std::size_t{64} << 20;
constexpr std::size_t kPieceBytes = std::size_t{256} << 10;

class ReferrerLines {
public:
    explicit ReferrerLines(const LinkedRows& linked) : linked_(linked) {}

    // Writes the row's referrer lines; rows are asked in order, and a row never asked has
    // no referrers.
    void write(std::size_t row, XrfWriter& xrf) {
        for (;;) {
            for (; next_ < round_.size() && round_[next_].row == row; ++next_) xrf.lines(round_[next_].text);
            if (next_ < round_.size() || cursorRow_ > row) return;
            makeRound();
        }
    }

private:
    // The referrers [first, last) of a row, as lines.
    struct Piece {
        std::size_t row, first, last;
        std::string text;
    };

    std::size_t lineBytes(std::size_t row, std::uint32_t referrer) const {
        const KeyParts& from = linked_.parts[referrer];
        return linked_.parts[row].searched.size() + from.file.size() + from.name.size() + 2 + kCrLf.size();
    }

    // The pieces of the next round, from the first line no round has held, made at once.
    void makeRound() {
        round_.clear();
        next_ = 0;
        const std::size_t rows = linked_.parts.size() - 1;
        for (std::size_t bytes = 0; bytes < kRoundBytes && cursorRow_ <= rows;) {
            const std::vector<std::uint32_t>& referrers = linked_.referrers[cursorRow_];
            Piece piece{cursorRow_, cursorReferrer_, cursorReferrer_, {}};
            for (const std::size_t start = bytes; piece.last < referrers.size() && bytes - start < kPieceBytes; ++piece.last)
                bytes += lineBytes(cursorRow_, referrers[piece.last]);
            cursorReferrer_ = piece.last;
            if (piece.last > piece.first) round_.push_back(std::move(piece));
            if (cursorReferrer_ == referrers.size()) ++cursorRow_, cursorReferrer_ = 0;
        }
        ForEachInParallel(round_.size(), [&](std::size_t k) { makeText(round_[k]); });
    }

    void makeText(Piece& piece) const {
        const KeyParts& procedure = linked_.parts[piece.row];
        for (std::size_t r = piece.first; r < piece.last; ++r) {
            const KeyParts& referrer = linked_.parts[linked_.referrers[piece.row][r]];
            AppendLine(piece.text, {procedure.searched, kTabText, referrer.file, kTabText, referrer.name});
        }
    }

    const LinkedRows& linked_;
    std::vector<Piece> round_;
    std::size_t next_ = 0;         // the first piece of the round not written
    std::size_t cursorRow_ = 1;    // the first line that no round has held: its row
    std::size_t cursorReferrer_ = 0;  // and its referrer
};

}  // namespace

std::vector<std::vector<std::uint32_t>> FindReferrers(const project::Project& project, LinkerProgress& progress) {
    return LinkRows(project, progress).referrers;
}

std::uint64_t WriteCrossReference(const project::Project& project, std::string_view date, LinkerProgress& progress,
                                  ByteSink& out) {
    return WriteCrossReference(project, {{project.info.title}, [](std::size_t) { return std::size_t{0}; }, {}}, date,
                               progress, out);
}

namespace {

// Writes the modules of the report under their projects' headings.
class SectionedXrf {
public:
    SectionedXrf(XrfWriter& xrf, const XrfSections& sections, LinkerProgress& progress)
        : xrf_(xrf), sections_(sections), progress_(progress) {}

    // Starts the row's module, and its project before it, when the row is the first of them.
    void enter(std::size_t row, const KeyParts& procedure) {
        const std::size_t section = sections_.sectionOfRow(row);
        if (section != section_ || !begun_) {
            endSection();
            headSectionsUpTo(section);
        }
        if (procedure.file == previousFile_) return;
        if (references_ == 0) {
            xrf_.line("none found");
            xrf_.line();
        }
        progress_.showFile(procedure.file);
        xrf_.line();
        xrf_.line("Module " + procedure.file);
        xrf_.line();
        previousFile_ = procedure.file;
        references_ = 0;
    }

    void count(std::size_t referrers) { references_ += static_cast<std::int64_t>(referrers); }

    // Ends the last project and heads those after it that list no module.
    void finish() {
        endSection();
        if (!sections_.titles.empty()) headSectionsUpTo(sections_.titles.size() - 1);
    }

private:
    void endSection() {
        if (references_ == 0) {
            xrf_.line("None found");
            xrf_.line();
        }
        references_ = -1;
        previousFile_.clear();
    }

    void headSectionsUpTo(std::size_t last) {
        for (std::size_t s = begun_ ? section_ + 1 : 0; s <= last; ++s) {
            if (s > 0) xrf_.line();
            xrf_.line("Project " + sections_.titles[s]);
            xrf_.line(kRule);
            xrf_.line();
        }
        section_ = last;
        begun_ = true;
    }

    XrfWriter& xrf_;
    const XrfSections& sections_;
    LinkerProgress& progress_;
    std::size_t section_ = 0;
    bool begun_ = false;
    std::string previousFile_;
    std::int64_t references_ = -1;  // since the last module heading; -1 before the first
};

}  // namespace

std::uint64_t WriteCrossReference(const project::Project& project, const XrfSections& sections, std::string_view date,
                                  LinkerProgress& progress, ByteSink& out) {
    const LinkedRows linked = LinkRows(project, progress);
    const std::vector<KeyParts>& parts = linked.parts;
    const std::size_t rows = parts.size() - 1;

    XrfWriter xrf(out);
    xrf.line("Quillbox CodeLinker");
    xrf.line();
    SectionedXrf sectioned(xrf, sections, progress);
    ReferrerLines referrerLines(linked);
    for (std::size_t i = 1; i <= rows; ++i) {
        const KeyParts& procedure = parts[i];
        if (!procedure.keyed) continue;
        sectioned.enter(i, procedure);
        if (!IsSection(procedure)) {
            progress.showProcedure(procedure.searched);
            referrerLines.write(i, xrf);
            sectioned.count(linked.referrers[i].size());
        }
        progress.yield();
    }
    sectioned.finish();
    if (!sections.closing.empty()) {
        xrf.lines(sections.closing);
        xrf.line();
    }
    xrf.line();
    xrf.line("Date " + std::string(date));
    xrf.line();
    xrf.line("End of CodeLinker report");
    xrf.line(kRule);
    return xrf.finish();
}

std::string BuildCrossReference(const project::Project& project, std::string_view date, LinkerProgress& progress) {
    StringSink text;
    WriteCrossReference(project, date, progress, text);
    return std::move(text.text());
}

}  // namespace quillbox::xref
