/*
 * Pairs a source place with its path and resolves the pair back only while both still agree; a
 * place out of range gives an empty identity, which resolves to nothing.
 */
#include "project/SourceIdentity.h"

#include "project/Project.h"

namespace quillbox::project {

SourceIdentity IdentityOf(const Project& project, SourcePlace place) {
    if (place >= project.loadedSources.size()) return {};
    return {place, project.loadedSources[place].path};
}

std::optional<SourcePlace> PlaceOf(const Project& project, const SourceIdentity& identity) {
    if (identity.place >= project.loadedSources.size()) return std::nullopt;
    if (project.loadedSources[identity.place].path != identity.path) return std::nullopt;
    return identity.place;
}

}  // namespace quillbox::project
