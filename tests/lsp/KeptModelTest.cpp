/*
 * Checks that a model kept between edits and updated after each of them equals one built from
 * nothing over the same files. Generated projects of nine files are edited step by step; a step
 * changes the disk, the served text and the index, and then updates both models. Their rows,
 * counts and graphics references are flattened to text and compared, followed by the reports
 * CodeCounsel makes of them.
 */
#include "lsp/KeptModel.h"

#include "analysis/CounselRun.h"
#include "host/local/LocalFileSystem.h"
#include "support/NameSoup.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace quillbox::lsp {
namespace {

using project::RowNumber;

// Flattens the parts of a model that must agree into one string, so a mismatch shows as a readable
// text difference. Rows are numbered from 1 and written in table order, so their order is compared
// too; the graphics references are sorted first, so theirs is not.
std::string Described(const project::Project& model) {
    std::string text;
    const project::ProcedureTable& table = model.procedures;
    for (RowNumber r = 1; r <= table.rowCount(); ++r) {
        const project::ProcedureRow& row = table.row(r);
        text += row.key + "|" + row.fileName + "|" + row.name + "|" + row.mark + "|" + std::to_string(row.source) +
                "|" + std::to_string(row.objectEvent) + "|" + std::to_string(row.lines.fileLine(0)) + "-" +
                std::to_string(row.lines.lastFileLine()) + "\n" + row.code;
    }
    const project::Statistics& counts = model.statistics;
    for (std::int64_t count : {counts.subs, counts.functions, counts.globalVariables, counts.globalConstants,
                               counts.globalArrays, counts.apiDeclarations, counts.localVariables, counts.localArrays,
                               counts.privateDeclarations, counts.publicDeclarations, counts.linesOfCode,
                               counts.remarks, counts.sourceSize})
        text += std::to_string(count) + " ";
    std::vector<std::string> references = model.graphicsRefs;
    std::sort(references.begin(), references.end());
    for (const std::string& reference : references) text += reference + ";";
    return text;
}

std::string CounselReportOf(const project::Project& model, const host::FileSystem& files) {
    // The date and time passed below are fixed, so the clock cannot make two reports differ.
    analysis::CounselProgress silent;
    return analysis::RunCounsel(model, files, {"01-01-2000", "00:00"}, silent).report;
}

struct Edit {
    const char* what;
    std::function<std::optional<std::string>(const std::string&)> change;  // none: the file is deleted
};

// The kept model, after each edit of some of its files, holds the rows, counts and graphics
// references a load of the edited files holds, and CodeCounsel reports the same of both.
TEST(KeptModelTest, ReplacingAFilesRowsGivesWhatALoadGives) {
    // An edit works on the text the previous one left, and the files touched are 0, 4, 8 and then
    // 1 and 7 together. The kept model thus passes through a chain of states, not through single
    // changes from a fresh load.
    const Edit edits[] = {
        {"a Sub added",
         [](const std::string& text) -> std::optional<std::string> {
             return text + "Private Sub Added()\r\n    Added\r\nEnd Sub\r\n";
         }},
        {"cut in the middle of a line",
         [](const std::string& text) -> std::optional<std::string> {
             // Keeps what stands before the first LF at or after the midpoint; with no LF there,
             // find gives npos and the whole text stays.
             return text.substr(0, text.find('\n', text.size() / 2));
         }},
        {"its graphics reference dropped",
         [](std::string text) -> std::optional<std::string> {
             // Removes the first such line with its LF: found at 100 with the LF at 130, 31
             // characters go. Without an LF, npos + 1 wraps to 0 and the count to a huge number,
             // which erase takes as the rest of the text.
             if (const std::size_t at = text.find("   Icon = "); at != std::string::npos)
                 text.erase(at, text.find('\n', at) + 1 - at);
             return text;
         }},
        {"saved in the binary format: no rows",
         [](const std::string&) -> std::optional<std::string> { return std::string("\0\0binary", 8); }},
        {"deleted", [](const std::string&) -> std::optional<std::string> { return std::nullopt; }},
        {"emptied", [](const std::string&) -> std::optional<std::string> { return std::string(); }},
        {"code without its header",
         [](const std::string& text) -> std::optional<std::string> {
             // npos is cut down to the text's size, since substr throws for a start beyond the
             // end; a text without the word becomes empty.
             return text.substr(std::min(text.find("Attribute"), text.size()));
         }},
    };
    for (unsigned seed : {2u, 3u}) {
        testing::TempFolder folder;
        const std::string path = testing::WriteSoupProject(folder, seed, 9);
        host::LocalFileSystem disk;
        project::Project loaded;
        ServedProject served = LoadServedProject(loaded, disk, path, std::nullopt);
        KeptModel kept;
        kept.update(served, disk, false);
        const std::uint32_t files = static_cast<std::uint32_t>(served.texts.size());
        ASSERT_EQ(files, 9u);
        for (const Edit& edit : edits)
            for (const std::vector<std::uint32_t>& changed :
                 std::vector<std::vector<std::uint32_t>>{{0}, {files / 2}, {files - 1}, {1, files - 2}}) {
                for (std::uint32_t file : changed) {
                    const std::optional<std::string> bytes = edit.change(served.text(file).bytes());
                    if (bytes)
                        folder.write(std::filesystem::relative(served.filePaths[file], folder.path()).string(), *bytes);
                    else
                        std::filesystem::remove(served.filePaths[file]);
                    // A deleted file keeps its place with an empty text, so the file numbers do
                    // not shift. The disk is changed before this because the reindexing below
                    // reads sources from it.
                    served.texts[file] = std::make_shared<const SourceText>(bytes.value_or(""), std::nullopt);
                    served.index->reindex(file, [&](std::size_t source) { return disk.readFile(served.filePaths[source]); });
                }
                const std::string when = std::string(edit.what) + ", seed " + std::to_string(seed) + ", file " +
                                         std::to_string(changed.front());
                // A new KeptModel has nothing to reuse, so its update is the full build to measure
                // against. ASSERT_EQ stops at the first difference, because later edits go on with
                // the same kept model.
                KeptModel fresh;
                const project::Project& expected = fresh.update(served, disk, false);
                const project::Project& model = kept.update(served, disk, false);
                ASSERT_EQ(Described(model), Described(expected)) << when;
                EXPECT_EQ(CounselReportOf(model, disk), CounselReportOf(expected, disk)) << when;
            }
    }
}

}  // namespace
}  // namespace quillbox::lsp
