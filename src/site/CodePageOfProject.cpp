#include "site/CodePageOfProject.h"

#include "base/CodePageGuess.h"
#include "base/Utf8.h"
#include "project/Project.h"

#include <string_view>
#include <vector>

namespace quillbox::site {

std::optional<std::string> GuessedCodePage(const project::Project& project, const host::FileSystem& files) {
    std::vector<std::string> texts;
    texts.reserve(project.loadedSources.size());
    // A file that is valid UTF-8 is read as UTF-8 whatever the code page: only the others tell it.
    for (const project::LoadedSource& source : project.loadedSources)
        if (std::optional<std::string> bytes = files.readFile(source.path); bytes && !text::IsValidUtf8(*bytes))
            texts.push_back(std::move(*bytes));
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return text::GuessEastAsianCodePage(views);
}

}  // namespace quillbox::site
