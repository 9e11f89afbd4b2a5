/*
 * Parses the operands of the site command and writes the site of the opened paths into a folder.
 * The parser returns either complete options or the text of what is wrong. The run tests the
 * encoding before it loads anything, opens the paths together or in turn, and settles the code
 * page from the loaded sources before it calls WriteSite. Its result is the status of the load
 * unless the encoding or the writing fails.
 */
#include "cli/RunSite.h"

#include "base/Text.h"
#include "cli/BatchSession.h"
#include "cli/CommandLine.h"
#include "cli/DesktopEncoding.h"
#include "compose/GatherSiteInputs.h"
#include "project/GroupFile.h"
#include "project/PathKind.h"
#include "site/CodeDecoder.h"
#include "site/CodePageOfProject.h"
#include "site/SiteWriter.h"

#include <algorithm>
#include <ostream>

namespace quillbox::cli {

std::variant<SiteCommandOptions, std::string> ParseSiteOptions(const std::vector<std::string>& operands) {
    static constexpr KnownOption kOptions[] = {{"-o", true}, {"--encoding", true}};
    auto scanned = ScanArguments(operands, kOptions);
    if (const std::string* why = std::get_if<std::string>(&scanned)) return *why;
    SiteCommandOptions parsed;
    parsed.encoding = DesktopEncoding();
    bool folderGiven = false;
    for (const auto& [name, value] : std::get<ScannedArguments>(scanned).options) {
        // This stands before the options are told apart, so a value of blanks alone is refused for
        // both.
        if (text::TrimBlanks(value).empty()) return name + " needs a value";
        if (name == "-o") {
            if (value == kStandardOutput) return "-o wants the site's folder: a site of many files cannot go to standard output";
            parsed.folder = FullName(value);
            folderGiven = true;
        } else if (const std::optional<std::string> unknown = UnknownEncoding(value)) {
            return *unknown;
        } else {
            parsed.encoding = value;
            // Recorded apart from the encoding itself, which has a default: this flag is what
            // stops RunSite from guessing a code page.
            parsed.encodingGiven = true;
        }
    }
    parsed.paths = std::get<ScannedArguments>(scanned).operands;
    if (AnyBlank(parsed.paths)) return "a PATH is empty";
    if (parsed.paths.empty()) return "at least one PATH is needed";
    if (!folderGiven) return "give the site's folder with -o DIR";
    return parsed;
}

namespace {

// Several projects or groups make one site of them all.
bool OneSiteOfProjects(const std::vector<std::string>& paths) {
    // One path alone is not joined, and a single source among the paths is enough to have them all
    // opened in turn.
    return paths.size() > 1 && std::all_of(paths.begin(), paths.end(), [](const std::string& path) {
               return project::KindOfFile(path) == project::FileKind::ProjectFile || project::IsGroupFilePath(path);
           });
}

}  // namespace

int RunSite(BatchSession& session, const SiteCommandOptions& options, const site::MetafileDrawer& draw, std::ostream& err) {
    // The decoder is made only to learn whether the encoding can be had, and is dropped again.
    if (auto decoder = site::CodeDecoder::For(options.encoding); std::holds_alternative<Failure>(decoder)) {
        err << "quillbox-cli: site: " << std::get<Failure>(decoder).message << '\n';
        return 1;
    }
    if (OneSiteOfProjects(options.paths)) session.openTogether(options.paths);
    else
        for (const std::string& path : options.paths) session.open(path);
    if (session.pathUnreadable()) return session.reportFailures(err);
    const int loaded = session.reportFailures(err);
    site::SiteProgress silent;
    site::SiteOptions siteOptions{options.folder, options.encoding, draw};
    // The guess needs the loaded sources, so it comes after the opening. An encoding that was
    // given is kept without asking.
    if (!options.encodingGiven) {
        if (const std::optional<std::string> guessed = site::GuessedCodePage(session.project(), session.files())) {
            err << "quillbox-cli: site: the code reads as " << *guessed << " and is shown so; --encoding NAME reads it otherwise\n";
            siteOptions.codePage = *guessed;
        }
    }
    if (const std::optional<Failure> failure =
            site::WriteSite(session.project(), session.files(), compose::GatherSiteInputs, siteOptions, silent)) {
        err << failure->message << '\n';
        return 1;
    }
    return loaded;
}

}  // namespace quillbox::cli
