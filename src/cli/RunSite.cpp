#include "cli/RunSite.h"

#include "base/Text.h"
#include "cli/BatchSession.h"
#include "host/local/LocalFileSystem.h"
#include "site/CodeDecoder.h"
#include "site/SiteWriter.h"

#include <ostream>

namespace quillbox::cli {

std::variant<SiteCommandOptions, std::string> ParseSiteOptions(const std::vector<std::string>& operands) {
    SiteCommandOptions parsed;
    bool folderGiven = false;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const std::string& word = operands[i];
        if (word != "-o" && word != "--encoding") {
            if (!word.empty() && word.front() == '-' && word != "-") return "unknown option '" + word + "'";
            if (text::TrimBlanks(word).empty()) return "a PATH is empty";
            parsed.paths.push_back(word);
            continue;
        }
        if (i + 1 == operands.size()) return word + " needs a value";
        const std::string& value = operands[++i];
        if (text::TrimBlanks(value).empty()) return word + " needs a value";
        if (word == "-o") {
            parsed.folder = value;
            folderGiven = true;
        } else {
            parsed.encoding = value;
        }
    }
    if (parsed.paths.empty()) return "at least one PATH is needed";
    if (!folderGiven) return "give the site's folder with -o DIR";
    return parsed;
}

int RunSite(BatchSession& session, const SiteCommandOptions& options, std::ostream& err) {
    if (auto decoder = site::CodeDecoder::For(options.encoding); std::holds_alternative<Failure>(decoder)) {
        err << "quillbox-cli: site: " << std::get<Failure>(decoder).message << '\n';
        return 2;
    }
    for (const std::string& path : options.paths) session.open(path);
    if (session.pathUnreadable()) return session.reportFailures(err);
    const int loaded = session.reportFailures(err);
    host::LocalFileSystem files;
    site::SiteProgress silent;
    const site::SiteOptions siteOptions{options.folder, options.encoding, {}};
    if (const std::optional<Failure> failure = site::WriteSite(session.project(), files, siteOptions, silent)) {
        err << failure->message << '\n';
        return 1;
    }
    return loaded;
}

}  // namespace quillbox::cli
