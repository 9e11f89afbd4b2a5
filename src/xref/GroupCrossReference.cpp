/*
 * Turns a loaded group into titles, a row-to-project lookup and a closing text for the sectioned
 * writer; without a group the plain writer does it all.
 */
#include "xref/GroupCrossReference.h"

#include "index/SymbolIndex.h"
#include "project/Project.h"
#include "reports/GroupUses.h"

namespace quillbox::xref {

std::uint64_t WriteCrossReferenceOf(const project::Project& project, const host::FileSystem& files,
                                    std::string_view date, LinkerProgress& progress, ByteSink& out) {
    const project::GroupScopes& group = project.group;
    if (group.empty()) return WriteCrossReference(project, date, progress, out);
    XrfSections sections;
    for (std::size_t p = 0; p < group.titles.size(); ++p)
        sections.titles.push_back(group.titles[p].empty() ? group.projectFiles[p] : group.titles[p]);
    sections.sectionOfRow = [&](std::size_t row) {
        // A source that no project holds counts as section 0, so its rows are still listed, under
        // the first project's heading.
        return std::size_t{group.firstHolder(project.procedures.row(static_cast<project::RowNumber>(row)).source).value_or(0)};
    };
    sections.closing = reports::CrossProjectUsesText(project, index::IndexProject(project, files));
    return WriteCrossReference(project, sections, date, progress, out);
}

}  // namespace quillbox::xref
