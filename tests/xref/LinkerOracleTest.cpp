/*
 * Compares the report of BuildCrossReference with that of BuildCrossReferenceOracle on generated
 * projects, where any difference in the text fails. One test builds its tables in memory, the
 * other writes a project to disk and loads it with OpenFile first; both end in ExpectSameAsOracle.
 */
#include "support/NameSoup.h"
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

}  // namespace
