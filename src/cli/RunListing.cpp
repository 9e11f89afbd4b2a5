#include "cli/RunListing.h"

#include "cli/BatchSession.h"
#include "cli/PrintLayoutOrPdf.h"
#include "printing/SourceListing.h"

#include <algorithm>
#include <ostream>

namespace quillbox::cli {

namespace {

std::vector<std::string> CommaSeparated(const std::string& list) {
    std::vector<std::string> names;
    if (list.empty()) return names;
    std::size_t start = 0;
    for (std::size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1)
        names.push_back(list.substr(start, comma - start));
    names.push_back(list.substr(start));
    return names;
}

std::vector<printing::FileListEntry> FileList(const BatchSession& session, const std::vector<std::string>& selected) {
    std::vector<printing::FileListEntry> list;
    for (const std::string& item : session.projectWindowItems()) {
        const std::string file = item.substr(0, item.find('\t'));
        list.push_back({item, std::find(selected.begin(), selected.end(), file) != selected.end()});
    }
    return list;
}

}  // namespace

std::variant<ListingCommandOptions, std::string> ParseListingOptions(const std::vector<std::string>& operands) {
    ListingCommandOptions parsed;
    printing::PrintOptions& options = parsed.options;
    bool layout = false;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const std::string& word = operands[i];
        const std::pair<const char*, printing::CheckValue*> flags[] = {
            {"--remarks-italic", &options.remarksItalic}, {"--index", &options.summary},
            {"--project-info", &options.projectInfo}, {"--proc-bold", &options.procFontBold},
            {"--proc-large", &options.procFontLarge}, {"--proc-new-page", &options.procNewPage}};
        if (word == "--layout") {
            layout = true;
            continue;
        }
        const auto flag = std::find_if(std::begin(flags), std::end(flags), [&](auto f) { return word == f.first; });
        if (flag != std::end(flags)) {
            *flag->second = 1;
            continue;
        }
        const bool takesValue = word == "-o" || word == "--header-id" || word == "--footer-id" || word == "--selected-only";
        if (!takesValue) {
            if (!word.empty() && word.front() == '-' && word != "-") return "unknown option '" + word + "'";
            parsed.paths.push_back(word);
            continue;
        }
        if (i + 1 == operands.size()) return word + " needs a value";
        const std::string& value = operands[++i];
        if (word == "-o") {
            parsed.pdf = value;
        } else if (word == "--header-id") {
            options.header = value;
        } else if (word == "--footer-id") {
            options.footer = value;
        } else {
            options.selectedPrint = 1;
            parsed.selectedFiles = CommaSeparated(value);
        }
    }
    if (parsed.paths.empty()) return "at least one PATH is needed";
    if (layout == parsed.pdf.has_value()) return "give either -o FILE.pdf or --layout";
    return parsed;
}

int RunListing(const ListingCommandOptions& options, const PdfOpener& openPdf, std::ostream& out, std::ostream& err) {
    BatchSession session;
    for (const std::string& path : options.paths) session.open(path);
    if (session.pathUnreadable()) return session.reportFailures(err);
    session.reportNotices(err);
    const printing::ListingJob job{session.project(), options.options, FileList(session, options.selectedFiles)};
    reports::PrintState state;
    printing::ListingProgress silent;
    host::EventPump events;  // no window to repaint, no one to cancel
    const auto print = [&](host::PrintSurface& surface) {
        printing::PrintSourceListing(surface, state, job, silent, events);
    };
    return PrintLayoutOrPdf(options.pdf, session.inputPaths(), openPdf, print, out, err);
}

}  // namespace quillbox::cli
