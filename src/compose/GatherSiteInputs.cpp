/*
 * Collects what the HTML site shows beyond the sources themselves: the names and orphan text of
 * the advice run, the links from the symbol index and the pictures of the forms. Each part is
 * worked out from the same loaded project, and the results are moved into one value for the
 * caller.
 */
#include "compose/GatherSiteInputs.h"

#include "analysis/CounselRun.h"
#include "compose/CodeLinks.h"
#include "compose/FormPictureList.h"
#include "index/SymbolIndex.h"

namespace quillbox::compose {

namespace {

std::vector<site::CounselName> NamesOf(const std::vector<analysis::Candidate>& candidates,
                                       bool (*removable)(const analysis::Candidate&)) {
    std::vector<site::CounselName> names;
    names.reserve(candidates.size());
    for (const analysis::Candidate& candidate : candidates)
        names.push_back({candidate.name, candidate.row, removable(candidate)});
    return names;
}

site::CounselNames NamesOf(const analysis::CandidateTables& tables) {
    return {NamesOf(tables.procedures, analysis::IsRemovableProcedure),
            NamesOf(tables.declares, analysis::IsRemovableDeclaration),
            NamesOf(tables.globals, analysis::IsRemovableDeclaration),
            NamesOf(tables.variables, analysis::IsRemovableDeclaration)};
}

}  // namespace

site::SiteInputs GatherSiteInputs(const project::Project& project, const host::FileSystem& files) {
    analysis::CounselProgress quietCounsel;
    analysis::CounselResult counsel = analysis::RunCounsel(project, files, {}, quietCounsel);
    CodeLinks links = CodeLinksOf(index::IndexProject(project, files));
    // Braced values are evaluated from left to right, and each move takes a different member, so
    // nothing is read after it was moved away.
    return {NamesOf(counsel.tables), std::move(counsel.orphanText), std::move(links.links),
            std::move(links.procedureUses), ListFormPictures(project, files)};
}

}  // namespace quillbox::compose
