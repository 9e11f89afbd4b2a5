/*
 * Checks a generated site's inner links by pattern matching on the raw text, with no HTML parser.
 * Checker walks the folder, pulls link targets out of each .html page and two script lists, and
 * tests them one at a time against the files on disk. Faults gather as text lines in the checker,
 * so one run reports them together instead of stopping at the first.
 */
#include "support/SiteLinks.h"

#include "support/TempFolder.h"

#include <algorithm>
#include <regex>
#include <set>

namespace quillbox::testing {

namespace {

namespace fs = std::filesystem;

// &amp; comes last so that the & it yields cannot start another entity: "&amp;lt;" ends as "&lt;",
// not "<".
std::string Unescaped(std::string value) {
    for (const auto& [entity, character] : {std::pair{"&quot;", "\""}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
        for (std::size_t at; (at = value.find(entity)) != std::string::npos;) value.replace(at, std::string(entity).size(), character);
    }
    return value;
}

// The pattern must have a first group, as that is what gets collected. Repeats are kept, which the
// check for doubled ids in run() relies on.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back(Unescaped((*it)[1].str()));
    return found;
}

class Checker {
public:
    explicit Checker(fs::path site) : site_(fs::weakly_canonical(site)) {}

    std::vector<std::string> run() {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(site_)) {
            if (entry.path().extension() != ".html") continue;
            const std::string html = ReadFileBytes(entry.path());
            const std::vector<std::string> ids = IdsOf(html);
            const std::set<std::string> unique(ids.begin(), ids.end());
            if (unique.size() != ids.size()) faults_.push_back(entry.path().string() + ": an id is given twice");
            static const std::regex kTargets("(?:href|src)=\"([^\"]*)\"");
            for (const std::string& target : Matches(html, kTargets)) check(entry.path(), target);
        }
        // Takes only a quoted page name that closes an array: ["Stock","a.html#b"] gives a.html#b.
        // These are resolved as if linked from index.html, so from the site's root.
        static const std::regex kIndexed("\"([^\"\\s]+\\.html(?:#[^\"]*)?)\"\\]");
        for (const char* list : {"search-index.js", "files.js"})
            for (const std::string& target : Matches(ReadFileBytes(site_ / list), kIndexed)) check(site_ / "index.html", target);
        return faults_;
    }

private:
    void check(const fs::path& page, const std::string& target) {
        const std::size_t hash = target.find('#');
        const std::string file = target.substr(0, hash);
        // A colon anywhere counts as leaving, even one after the #.
        if (target.find(':') != std::string::npos || target.starts_with("/")) {
            faults_.push_back(page.string() + ": " + target + " leaves the site");
            return;
        }
        // A bare "#top" has no file part and means the page itself.
        const fs::path resolved = fs::weakly_canonical(file.empty() ? page : page.parent_path() / file);
        // The added slash keeps a sibling out: /out/site2/a.html does not start with /out/site/.
        if (!resolved.string().starts_with(site_.string() + "/")) {
            faults_.push_back(page.string() + ": " + target + " leaves the site");
        } else if (!fs::is_regular_file(resolved)) {
            faults_.push_back(page.string() + ": " + target + " names no file");
        } else if (hash != std::string::npos) {
            const std::vector<std::string> ids = IdsOf(ReadFileBytes(resolved));
            if (std::find(ids.begin(), ids.end(), target.substr(hash + 1)) == ids.end())
                faults_.push_back(page.string() + ": " + target + " names no id of its page");
        }
    }

    fs::path site_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> IdsOf(const std::string& html) {
    // The leading whitespace keeps attributes such as data-id from matching.
    static const std::regex kIds("\\sid=\"([^\"]*)\"");
    return Matches(html, kIds);
}

std::vector<std::string> BrokenLinks(const std::filesystem::path& site) { return Checker(site).run(); }

}  // namespace quillbox::testing
