/*
 * Checks the bytes of a library file and the way back from file to list. A list is saved, read as
 * an ordinary source module into the project's procedure table, and rebuilt from the table's rows,
 * after which saving must give the same bytes. The failure cases check the message returned and
 * that the file already there survives.
 */
#include "library/LibraryFile.h"

#include "base/NameAndVersion.h"
#include "project/SourceReader.h"
#include "support/FileSizeLimit.h"
#include "support/ProjectFixture.h"

#include <filesystem>

namespace {

using namespace quillbox;
using namespace quillbox::library;
using quillbox::testing::CrLf;

const std::string kHeader = "'Visual Basic personal source code library file\r\n'created with " +
                            NameAndVersion() + " for Ann Smith\r\n";

// Entries pass through MakeEntry as they do in the program, so names are trimmed and leading empty
// lines dropped before anything is compared.
LibraryList ListOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    LibraryList list;
    for (const auto& [name, code] : entries) list.append(MakeEntry(name, code));
    return list;
}

TEST(LibraryFileBytes, AreTheHeaderThenEachEntryAndTwoLineEnds) {
    // A lone byte E9 is not valid UTF-8. It has to reach the file unchanged, so the expected text
    // is compared byte by byte.
    const std::string one = CrLf({"Sub One()", "  x = \xe9t\xe9", "End Sub"});
    const std::string two = CrLf({"Private Function Two() As Long", "End Function"});
    struct Case {
        LibraryList list;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {ListOf({}), kHeader},
        {ListOf({{"One", one}}), kHeader + one + "\r\n\r\n"},
        {ListOf({{"One", one}, {"Function Two", two}}), kHeader + one + "\r\n\r\n" + two + "\r\n\r\n"},
        {ListOf({{"(declarations)", ""}}), kHeader + "\r\n\r\n"},
    };
    // An empty list gives the header alone, while an entry with empty text still adds its two line
    // ends.
    for (const Case& c : cases) EXPECT_EQ(LibraryFileBytes(c.list, "Ann Smith"), c.bytes);
}

class LibraryFileTest : public quillbox::testing::ProjectFixture {
protected:
    // Opens the library file as a module and adds every procedure of its "Proc:" list.
    LibraryList openAndAddAll(const std::string& path) {
        // Without this the second round would also find the rows of the first, and the list would
        // hold each procedure twice.
        project.procedures.makeEmpty();
        EXPECT_GT(project::ReadSourceFile(project, files, path, "QB_VB.LIB"), 0);
        LibraryList list;
        // Rows count from 1 up to and including rowCount(). Rows without the mark "r" are passed
        // over, and so are names opening with a parenthesis, which keeps "(declarations)" from
        // becoming an entry.
        for (project::RowNumber r = 1; r <= project.procedures.rowCount(); ++r) {
            const project::ProcedureRow& row = project.procedures.row(r);
            if (row.mark == "r" && !row.name.starts_with("(")) list.append(MakeEntry(row.name, row.code));
        }
        return list;
    }

    std::string path() const { return (folder.path() / "QB_VB.LIB").string(); }
};

TEST_F(LibraryFileTest, SavingOpeningAndAddingAgainGivesTheSameFile) {
    const LibraryList first = ListOf({{"Alpha", CrLf({"Sub Alpha()", "    Beep", "End Sub"})},
                                      {"Function Beta", CrLf({"Public Function Beta() As Long", "End Function"})}});
    ASSERT_EQ(SaveLibraryFile(files, path(), first, "Ann Smith"), std::nullopt);
    const std::string saved = *files.readFile(path());
    // The second round starts from the file the first one wrote, so growth that shows only on
    // repeated saving is caught too.
    for (int round = 0; round < 2; ++round) {
        const LibraryList again = openAndAddAll(path());
        ASSERT_EQ(again.entries().size(), 2u);
        EXPECT_EQ(again.entries()[1].name, "Function Beta");
        ASSERT_EQ(SaveLibraryFile(files, path(), again, "Ann Smith"), std::nullopt);
        EXPECT_EQ(files.readFile(path()), saved) << "round " << round;
    }
}

TEST_F(LibraryFileTest, AFailedSaveNamesPathAndReasonAndLeavesTheOldFileWhole) {
    const std::string old = kHeader + CrLf({"Sub Old()", "End Sub", "", ""});
    write("QB_VB.LIB", old);
    const LibraryList list = ListOf({{"New", CrLf({"Sub New()", "    ' a line long enough to pass the limit", "End Sub"})}});
    {
        // The new content is longer than the old file, so a limit of exactly the old size makes
        // the write fail partway. The braces keep the limit away from the checks that follow.
        const quillbox::testing::FileSizeLimit limit(old.size());
        EXPECT_EQ(SaveLibraryFile(files, path(), list, "Ann Smith"),
                  Failure{path() + " could not be written: File too large"});
    }
    EXPECT_EQ(files.readFile(path()), old);
    // The folder holds one entry, the library file itself, so the failed save cleaned up after
    // itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);  // no temporary left

    const std::string missing = (folder.path() / "gone" / "QB_VB.LIB").string();
    EXPECT_EQ(SaveLibraryFile(files, missing, list, "Ann Smith"),
              Failure{missing + " could not be written: No such file or directory"});
    // A folder given as the target is refused with a reason of its own.
    EXPECT_EQ(SaveLibraryFile(files, folder.path().string(), list, "Ann Smith"),
              Failure{folder.path().string() + " could not be written: not a regular file"});
}

}  // namespace
