/*
 * Checks how a report is cut for the screen by a byte limit, using a real file in a temporary
 * folder.
 */
#include "host/local/LocalFileSystem.h"
#include "reports/ReportScreenText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace quillbox;

TEST(ReportScreenText, ShowsTheWholeReportUpToTheLimitAndElseItsStartWithANote) {
    const quillbox::testing::TempFolder folder;
    const host::LocalFileSystem files;
    const std::string path = folder.write("P.XRF", "one\r\ntwo\r\nthree\r\n");
    EXPECT_EQ(reports::ReportScreenText(files, path, 17), "one\r\ntwo\r\nthree\r\n");
    // One less than the file's 17 bytes: the cut falls inside the third line's CR LF, so that
    // whole line is dropped.
    EXPECT_EQ(reports::ReportScreenText(files, path, 16),
              "one\r\ntwo\r\n\r\n[The report goes on beyond this point: the whole of it is in " + path + "]\r\n");
    EXPECT_EQ(reports::ReportScreenText(files, path + ".gone"), std::nullopt);
    EXPECT_EQ(reports::ReportScreenText(files, path), "one\r\ntwo\r\nthree\r\n");
}

}  // namespace
