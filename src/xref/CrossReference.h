#pragma once

#include "base/ByteSink.h"
#include "host/EventPump.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::project {
struct Project;
}

namespace quillbox::xref {

// What a CodeLinker build shows while it works (the labels of linker::kWindowName),
// and where it lets the host process its events: in the search of every row and again
// in the writing of the report, each keyed procedure-table row is shown, then yield()
// comes, so a window repaints there when enough time has passed.
class LinkerProgress : public host::EventPump {
public:
    virtual void showFile(std::string_view) {}
    virtual void showProcedure(std::string_view) {}
};

// For each row number, the rows that the ".XRF" text lists as referring to that row's
// procedure, in row order; none for sections and rows without a key.
std::vector<std::vector<std::uint32_t>> FindReferrers(const project::Project& project, LinkerProgress& progress);

// Writes the ".XRF" text: for every procedure, each other row whose upper-cased code
// contains its upper-cased name (a form's procedure only from rows of the same form),
// grouped under a heading per file, every line ended by CR LF. date is mm-dd-yyyy.
// The text grows with the square of same-named procedures: it goes to out in pieces of
// about kXrfPiece bytes as it is built. Returns its size in bytes.
std::uint64_t WriteCrossReference(const project::Project& project, std::string_view date, LinkerProgress& progress,
                                  ByteSink& out);

// The projects a report lists its modules under, one after another: the title of each,
// the project of each row (never falling as the rows go on), and a text that follows
// the last one (CR LF after each of its lines).
struct XrfSections {
    std::vector<std::string> titles;
    std::function<std::size_t(std::size_t row)> sectionOfRow;
    std::string closing;
};

// The same text with a "Project" heading per section, the uses searched over every row.
std::uint64_t WriteCrossReference(const project::Project& project, const XrfSections& sections, std::string_view date,
                                  LinkerProgress& progress, ByteSink& out);

inline constexpr std::size_t kXrfPiece = 64 * 1024;

// The whole ".XRF" text in memory, for reports known to be small.
std::string BuildCrossReference(const project::Project& project, std::string_view date, LinkerProgress& progress);

}  // namespace quillbox::xref
