/*
 * Opens group files from the fixtures folder and checks both the list of projects read from them
 * and what loading those projects leaves in the model. ReadGroupFile gives ordered project paths,
 * while OpenGroup fills one Project that the group's members share. Each GroupProject holds
 * places, which index that Project's loadedSources, so a source named by two projects has one
 * entry that both point to. A failure stands either on the group or on a single member, and a
 * failed member does not stop the others.
 */
#include "project/ProjectGroup.h"

#include "project/GroupFile.h"
#include "project/SourcePaths.h"

#include "host/local/LocalFileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quillbox::project;

namespace {

const std::string kGroups = std::string(QUILLBOX_FIXTURES_DIR) + "/group/";

std::vector<std::string> FileNames(const std::vector<std::string>& paths) {
    std::vector<std::string> names;
    for (const std::string& path : paths) names.push_back(FileNameOf(path));
    return names;
}

// Places are indices into loadedSources, so the member must come from a group opened into this
// same project.
std::vector<std::string> LoadedNames(const Project& project, const GroupProject& member) {
    std::vector<std::string> names;
    for (SourcePlace place : member.places()) names.push_back(FileNameOf(project.loadedSources[place].entry));
    return names;
}

class ProjectGroupTest : public ::testing::Test {
protected:
    quillbox::host::LocalFileSystem files;
    Project project;
};

}  // namespace

// The start-up project goes first wherever it stands; the group itself, a project named
// again in another spelling and lines of other kinds are passed over.
TEST_F(ProjectGroupTest, GroupFileNamesEachProjectOnceStartupFirst) {
    const GroupFile group = ReadGroupFile(files, kGroups + "Tangled.vbg");
    EXPECT_FALSE(group.failure);
    EXPECT_TRUE(group.startupNamed);
    EXPECT_EQ(FileNames(group.projectPaths), (std::vector<std::string>{"ShopApp.vbp", "SHOPPARTS.VBP", "Gone.vbp"}));
    // The path is the group file's folder followed by an entry that keeps its backslash.
    EXPECT_EQ(group.projectPaths[0], kGroups + "App\\ShopApp.vbp");
}

TEST_F(ProjectGroupTest, UnreadableGroupFileIsNamedWithItsReason) {
    const GroupFile group = ReadGroupFile(files, kGroups + "None.vbg");
    ASSERT_TRUE(group.failure);
    EXPECT_EQ(group.failure->message, kGroups + "None.vbg could not be read: No such file or directory");
    EXPECT_TRUE(group.projectPaths.empty());
}

// A module both projects name is read once and belongs to both; each project's counts
// take in its own files, the model's every file once.
TEST_F(ProjectGroupTest, SharedFileIsLoadedOnceAndCountedForEachProject) {
    const ProjectGroup group = OpenGroup(project, files, kGroups + "Shop.vbg");
    ASSERT_EQ(group.projects.size(), 2u);
    const GroupProject &app = group.projects[0], &parts = group.projects[1];
    EXPECT_TRUE(app.startup);
    EXPECT_FALSE(parts.startup);
    EXPECT_EQ(LoadedNames(project, app), (std::vector<std::string>{"Main.bas", "Shared.bas"}));
    EXPECT_EQ(LoadedNames(project, parts), (std::vector<std::string>{"Pricing.cls", "Shared.bas"}));
    EXPECT_EQ(app.places()[1], parts.places()[1]);
    ASSERT_EQ(project.loadedSources.size(), 3u);
    EXPECT_EQ(parts.loads[1].result, app.loads[1].result);  // the row the first load gave

    std::size_t taxRows = 0;
    for (RowNumber r = 1; r <= project.procedures.rowCount(); ++r) taxRows += project.procedures.row(r).name == "Function Tax";
    EXPECT_EQ(taxRows, 1u);
    EXPECT_EQ(app.statistics.subs, 1);
    // Shared.bas holds two functions, Pricing.cls one and Main.bas none. That makes 0 + 2 for the
    // first project and 1 + 2 for the second, but 0 + 1 + 2 = 3 for the model, not the 5 that
    // adding the two projects would give.
    EXPECT_EQ(app.statistics.functions, 2);
    EXPECT_EQ(parts.statistics.functions, 3);
    EXPECT_EQ(project.statistics.functions, 3);
    EXPECT_EQ(project.statistics.subs, 1);
    // The model's project file is the start-up project's.
    EXPECT_EQ(project.info.startup, "Main.bas");
    // Pricing.cls belongs to the second project alone, which gives 1; Shared.bas is in both, and
    // the earlier of them, 0, is the answer.
    EXPECT_EQ(project.group.firstHolder(parts.places()[0]), 1u);
    EXPECT_EQ(project.group.firstHolder(parts.places()[1]), 0u);
    EXPECT_EQ(project.group.projectFiles, (std::vector<std::string>{"ShopApp.vbp", "ShopParts.vbp"}));
    // The outer list runs in step with projectFiles and holds indices into it: the first project
    // refers to project 1, the second to none.
    EXPECT_EQ(project.group.references, (std::vector<std::vector<std::uint32_t>>{{1}, {}}));
    EXPECT_EQ(project.group.activeX, (std::vector<bool>{false, true}));
}

TEST_F(ProjectGroupTest, MissingProjectIsNamedAndTheOthersLoad) {
    const ProjectGroup group = OpenGroup(project, files, kGroups + "Tangled.vbg");
    // The group file itself was read, so the failure stands on the missing project's entry and not
    // on the group.
    EXPECT_FALSE(group.failure);
    ASSERT_EQ(group.projects.size(), 3u);
    const GroupProject& gone = group.projects[2];
    ASSERT_TRUE(gone.failure);
    EXPECT_EQ(gone.failure->message, kGroups + "Gone\\Gone.vbp could not be read: No such file or directory");
    EXPECT_TRUE(gone.loads.empty());
    EXPECT_EQ(project.loadedSources.size(), 3u);
    EXPECT_EQ(LoadedNames(project, group.projects[1]), (std::vector<std::string>{"Pricing.cls", "Shared.bas"}));
}
