/*
 * Reports the references whose own file and target file have no project in common.
 * CrossProjectUses collects them from the symbol index, and CrossProjectUsesText writes each as
 * one tab-separated line. File numbers of the index also select the entries of
 * loaded.group.holders, so both have to number the files alike.
 */
#include "reports/GroupUses.h"

#include "base/Text.h"
#include "project/Project.h"

#include <algorithm>

namespace quillbox::reports {

namespace {

using Holders = std::vector<std::uint32_t>;

// One common project is enough: {0, 2} and {2, 3} share 2. An empty list on either side gives
// false.
bool ShareAProject(const Holders& a, const Holders& b) {
    return std::any_of(a.begin(), a.end(), [&](std::uint32_t p) { return std::find(b.begin(), b.end(), p) != b.end(); });
}

// The names of the projects, joined by ", ".
std::string Labels(const project::GroupScopes& group, const Holders& projects) {
    std::string names;
    // Each number is used unchecked as an index into projectFiles, so it must be within that list.
    for (const std::uint32_t p : projects) names += (names.empty() ? "" : ", ") + group.projectFiles[p];
    return names;
}

// Returns a reference, so the empty fallback is static and outlives the call. It serves file
// numbers beyond the end of holders.
const Holders& HoldersOf(const project::Project& loaded, std::uint32_t file) {
    static const Holders kNone;
    return file < loaded.group.holders.size() ? loaded.group.holders[file] : kNone;
}

}  // namespace

std::vector<CrossProjectUse> CrossProjectUses(const project::Project& loaded, const index::SymbolIndex& index) {
    std::vector<CrossProjectUse> uses;
    // The target is tested with valid() before its file number is used for the lookup, so
    // unresolved references are passed over.
    for (std::uint32_t f = 0; f < index.files().size(); ++f)
        for (const index::Reference& reference : index.files()[f].references)
            if (const index::SymbolId target = reference.target();
                target.valid() && !ShareAProject(HoldersOf(loaded, f), HoldersOf(loaded, target.file)))
                uses.push_back({target, f, reference.at()});
    return uses;
}

std::string CrossProjectUsesText(const project::Project& loaded, const index::SymbolIndex& index) {
    const project::GroupScopes& group = loaded.group;
    std::string text = "Uses across the projects of the group:" + std::string(text::kCrLf) + std::string(text::kCrLf);
    const std::vector<CrossProjectUse> uses = CrossProjectUses(loaded, index);
    for (const CrossProjectUse& use : uses) {
        const index::FileIndex& declared = index.files()[use.target.file];
        const index::FileIndex& user = index.files()[use.file];
        text += index.symbol(use.target).name + text::kTab + declared.fileName + text::kTab +
                Labels(group, HoldersOf(loaded, use.target.file)) + text::kTab + "used in " +
                user.fileName + ":" + std::to_string(use.at.line) + text::kTab +
                Labels(group, HoldersOf(loaded, use.file)) + std::string(text::kCrLf);
    }
    if (uses.empty()) text += "None found" + std::string(text::kCrLf);
    return text;
}

}  // namespace quillbox::reports
