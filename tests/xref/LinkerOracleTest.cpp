#include "support/NameSoup.h"
#include "support/TableFixture.h"
#include "host/local/LocalFileSystem.h"
#include "project/OpenSequence.h"
#include "support/TempFolder.h"
#include "xref/CrossReference.h"
#include "support/LinkerOracle.h"

#include <gtest/gtest.h>

namespace {

using namespace quillbox;

void ExpectSameAsOracle(const project::Project& project) {
    xref::LinkerProgress silent;
    EXPECT_EQ(xref::BuildCrossReference(project, "12-22-2026", silent),
              quillbox::testing::BuildCrossReferenceOracle(project, "12-22-2026"));
}

TEST(LinkerAgainstOracle, SameTextOnTablesOfOverlappingNames) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        // Names the seed in a failure, which is enough to rebuild the same case.
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The size argument grows with the seed, from 24 to 260.
        ExpectSameAsOracle(quillbox::testing::SoupTable(seed, 20 + static_cast<int>(seed) * 4));
    }
}

TEST(LinkerAgainstOracle, SameTextOnLoadedProjects) {
    const host::LocalFileSystem files;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const quillbox::testing::TempFolder folder;
        project::Project project;
        project::OpenFile(project, files, quillbox::testing::WriteSoupProject(folder, seed, 15), project::OpenStart::NothingOpen,
                          false);
        ExpectSameAsOracle(project);
    }
}

// Remembers the size of every piece it is given, and all of them in order.
class PieceSink : public ByteSink {
public:
    void write(std::string_view bytes) override {
        pieces.push_back(bytes.size());
        text += bytes;
    }
    std::vector<std::size_t> pieces;
    std::string text;
};

TEST(LinkerAgainstOracle, AReportOfSameNamedProceduresGoesOutInPiecesOfBoundedSize) {
    // 300 procedures named Add, each calling Add: every one is listed from all the others.
    std::vector<quillbox::testing::FixtureRow> rows;
    for (int i = 0; i < 300; ++i)
        rows.push_back({"Module" + std::to_string(i) + ".bas", "Add", quillbox::testing::CrLf({"Sub Add()", "    Add", "End Sub"})});
    const project::Project project = quillbox::testing::ProjectOf(rows);
    xref::LinkerProgress silent;
    PieceSink sink;
    const std::uint64_t written = xref::WriteCrossReference(project, "12-22-2026", silent, sink);
    EXPECT_EQ(sink.text, quillbox::testing::BuildCrossReferenceOracle(project, "12-22-2026"));
    EXPECT_EQ(written, sink.text.size());
    EXPECT_GT(sink.pieces.size(), 20u);
    for (std::size_t piece : sink.pieces) EXPECT_LT(piece, xref::kXrfPiece + 100);
}

// Names of 5,000 letters and more, each inside the longest, which every procedure calls:
// 35 MB of referrer lines, more than one round makes at once, each row's lines more than
// one piece.
TEST(LinkerAgainstOracle, LinesOfLongNamesComeInRoundsAndPiecesInOrder) {
    const std::string longest(5060, 'A');
    std::vector<quillbox::testing::FixtureRow> rows;
    for (std::size_t length = 5001; length <= longest.size(); ++length) {
        const std::string name = longest.substr(0, length);
        rows.push_back({"Long.bas", name, quillbox::testing::CrLf({"Sub " + name + "()", "    " + longest, "End Sub"})});
    }
    const project::Project project = quillbox::testing::ProjectOf(rows);
    xref::LinkerProgress silent;
    PieceSink sink;
    xref::WriteCrossReference(project, "12-22-2026", silent, sink);
    EXPECT_EQ(sink.text, quillbox::testing::BuildCrossReferenceOracle(project, "12-22-2026"));
}

}  // namespace
