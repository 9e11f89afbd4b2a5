/*
 * Gives listing tests a page that prints to a text trace, a progress double that can cancel a run
 * at a chosen point, and the means to read the trace back as lines. Two further helpers make
 * input: one appends procedure rows to a project, the other makes random source-like text. A test
 * prints through RecordingPage, then passes the text of its trace to PrintedLines with the left
 * edge it wants to see.
 */
#pragma once

#include "host/RecordingSurface.h"
#include "printing/ListingPage.h"
#include "project/Project.h"

#include <cstddef>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::testing {

// Notes what a run shows, and turns printing off at the yield after a chosen number of
// yields that follow the first time an item was shown.
class ScriptedListingProgress : public printing::ListingProgress, public host::EventPump {
public:
    void showPage(std::string_view text) override { pages.emplace_back(text); }
    void showActivity(std::string_view text) override { activities.emplace_back(text); }
    void showItem(std::string_view text) override {
        items.emplace_back(text);
        // Only an exact match starts the countdown, and once started it is not stopped by later
        // items.
        if (text == cancelAfterItem) itemSeen = true;
    }
    void yield() override {
        ++yields;
        // The && keeps the count still until the item has been shown. With yieldsAfterItem at 2,
        // the next two yields lower it to 0 and the third turns printing off.
        if (itemSeen && yieldsAfterItem-- == 0) printingOn = false;
    }
    bool cancelRequested() const override { return !printingOn; }

    void cancelAfter(std::string_view item, int yieldsLater) {
        cancelAfterItem = item;
        yieldsAfterItem = yieldsLater;
    }

    std::vector<std::string> pages, activities, items;
    std::size_t yields = 0;
    bool printingOn = true;

private:
    // Until cancelAfter is called, only an item consisting of this one control character could
    // start the countdown.
    std::string cancelAfterItem = "\x01";
    int yieldsAfterItem = 0;
    bool itemSeen = false;
};

// A listing page on the recording surface.
struct RecordingPage {
    // The order of these members matters: the surface is built on trace, and page on the members
    // above it, and C++ initialises members in the order they are declared.
    std::ostringstream trace;
    host::RecordingSurface surface{trace};
    reports::PrintState state{.pageNumber = 1, .sectionLabel = "A.BAS"};
    ScriptedListingProgress progress;
    // The same progress object serves as both the progress display and the event pump, so its
    // yields and items are counted together.
    printing::ListingPage page{surface, state, progress, progress, "Header P", "Footer", false};
};

// The lines a trace prints at the left edge x, one string per line: a continuation arrow
// shows as "=>", an italic part between "/" marks.
inline std::vector<std::string> PrintedLines(const std::string& trace, std::string_view x) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    std::string record, lastY;
    bool open = false;
    while (std::getline(in, record)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        while (fields.size() < 8) {  // the ninth field, the string, may hold tabs
            const std::size_t tab = record.find('\t', start);
            if (tab == std::string::npos) break;
            fields.push_back(record.substr(start, tab - start));
            start = tab + 1;
        }
        fields.push_back(record.substr(start));
        // Any other kind of record ends the line, so the next text must start at x again to be
        // taken.
        if (fields.size() < 9 || fields[0] != "text") {
            open = false;
            continue;
        }
        // Text at the same y continues the open line whatever its own x. With x "90", a piece at
        // 90 and then one at 150 with equal y become one string.
        const bool sameLine = open && fields[2] == lastY;
        if (!sameLine && fields[1] != x) continue;
        if (!sameLine) lines.emplace_back();
        std::string shown = fields[3] == "Symbol" ? "=>" : fields[8];
        if (fields[6] == "1") shown = "/" + shown + "/";
        lines.back() += shown;
        lastY = fields[2];
        open = true;
    }
    return lines;
}

inline void AddRow(project::Project& project, std::string_view file, std::string_view name, std::string_view code) {
    project::ProcedureTable& table = project.procedures;
    if (table.rowCount() == 0) table.makeEmpty();
    // The row at rowCount is the free one. It is filled first, and advance at the end moves the
    // table past it.
    const project::RowNumber number = table.rowCount();
    project::ProcedureRow& row = table.row(number);
    std::vector<project::LoadedSource>& loaded = project.loadedSources;
    // Rows in a run from one file share a source. Files A, A, B give sources 0, 0, 1, but a later
    // return to A adds source 2, so rows should be added file by file.
    if (loaded.empty() || loaded.back().entry != file) loaded.push_back({std::string(file), std::string(file)});
    row.fileName = file;
    row.name = name;
    row.mark = "r";
    row.source = static_cast<project::SourcePlace>(loaded.size() - 1);
    row.key = project::MakeKey(number, file, name);
    row.code = code;
    table.advance();
}

// Source-like text full of long lines, blanks near the width, apostrophes and tabs.
inline std::string GeneratedBlock(std::mt19937& random) {
    static const std::vector<std::string> kPieces = {
        " ", "  ", "'", "\t", "x", "Dim", "total", "=", "+", "\"it's\"", "(", ")", "Call", "LongName_",
        std::string(40, 'w'), std::string(78, 'v'), std::string(79, ' '), "a ", "ab ", "abc ", "\t>>", "\r",
    };
    std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
    std::uniform_int_distribution<int> lineLength(0, 260);
    std::uniform_int_distribution<int> lines(1, 12);
    std::string text;
    for (int line = lines(random); line > 0; --line) {
        std::string code;
        // The length is a minimum, as the last piece may run over: at 259 of 260 characters, a
        // piece of 79 makes 338. A length of 0 gives an empty line.
        const int length = lineLength(random);
        while (static_cast<int>(code.size()) < length) code += kPieces[piece(random)];
        text += code;
        text += "\r\n";
    }
    // About one block in four loses its last line break. There is at least one line, so there are
    // two characters to drop.
    if (random() % 4 == 0) text.resize(text.size() - 2);
    return text;
}

}  // namespace quillbox::testing
