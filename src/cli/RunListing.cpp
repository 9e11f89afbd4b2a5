/*
 * Turns the operands of a source listing into options and then prints that listing. Parsing
 * settles defaults and refuses bad operands before a project is opened. Running opens the paths in
 * one session, matches the --selected-only names against the project window's items, and gives
 * PrintLayoutOrPdf a callback that draws the listing on whatever surface it is handed. Both steps
 * report through return values: a reason as text from parsing, an exit code from running.
 */
#include "cli/RunListing.h"

#include "base/Text.h"
#include "cli/BatchSession.h"
#include "cli/CommandLine.h"
#include "cli/DesktopEncoding.h"
#include "cli/PaperChoice.h"
#include "cli/PrintLayoutOrPdf.h"
#include "printing/SourceListing.h"

#include <algorithm>
#include <iterator>
#include <ostream>

namespace quillbox::cli {

namespace {

// The names of the list, trimmed; blank ones name nothing.
std::vector<std::string> CommaSeparated(const std::string& list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The test runs after a piece is taken, so the text behind the last comma is still handled. In
    // that round end is npos and substr clips the oversized count to what is left. "a, ,b" gives
    // "a" and "b".
    for (std::size_t end = 0; end != std::string::npos; start = end + 1) {
        end = list.find(',', start);
        const std::string_view name = text::TrimBlanks(std::string_view(list).substr(start, end - start));
        if (!name.empty()) names.emplace_back(name);
    }
    return names;
}

// A file name as the project window shows it, compared ignoring case and either slash.
std::string NameKey(std::string_view name) {
    // " src/main.frm" becomes "SRC\MAIN.FRM". Both sides of a comparison must pass through here,
    // or equal names would differ.
    std::string key = text::UpperAscii(text::TrimBlanks(name));
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
}

struct FileChoice {
    std::vector<printing::FileListEntry> list;
    std::vector<std::string> unmatched;  // the selected names that no file has
};

// Keeps the order of the project window and lists unchosen files too, with their chosen mark
// false. keys, matched and selected run in parallel: index i means the same name in each.
FileChoice ChooseFiles(const BatchSession& session, const std::vector<std::string>& selected) {
    std::vector<std::string> keys;
    std::transform(selected.begin(), selected.end(), std::back_inserter(keys), NameKey);
    std::vector<bool> matched(keys.size(), false);
    FileChoice choice;
    std::vector<project::SourcePlace> listed;
    for (const BatchSession::ProjectWindowItem& item : session.projectWindowItems()) {
        // A file two projects of a group share is listed once.
        if (item.source != project::kNoSource) {
            // Items without a source skip this test, as they all carry kNoSource and would
            // otherwise collapse into one entry.
            if (std::find(listed.begin(), listed.end(), item.source) != listed.end()) continue;
            listed.push_back(item.source);
        }
        // The name is what precedes the first tab; without a tab, find gives npos and the whole
        // text is taken.
        const std::string file = NameKey(item.text.substr(0, item.text.find('\t')));
        bool chosen = false;
        // No break after a hit: with "a.bas,A.BAS" both keys must be marked, or the second would
        // be reported as unmatched.
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == file) chosen = matched[i] = true;
        choice.list.push_back({item.text, chosen, item.source});
    }
    // Reports the name as it was typed, not its upper-case key.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!matched[i]) choice.unmatched.push_back(selected[i]);
    return choice;
}

}  // namespace

std::variant<ListingCommandOptions, std::string> ParseListingOptions(const std::vector<std::string>& operands) {
    static constexpr KnownOption kOptions[] = {
        {"-o", true},         {"--layout"},        {"--header-id", true}, {"--footer-id", true},
        {"--selected-only", true}, {"--remarks-italic"}, {"--index"},   {"--project-info"},
        {"--proc-bold"},      {"--proc-large"},    {"--proc-new-page"}, {"--paper", true}, {"--encoding", true},
        {"--line-numbers"},   {"--mono"},          {"--syntax"},          {"--two-up"}};
    auto scanned = ScanArguments(operands, kOptions);
    if (const std::string* why = std::get_if<std::string>(&scanned)) return *why;
    ListingCommandOptions parsed;
    printing::PrintOptions& options = parsed.options;
    // The pointers lead into parsed.options, so parsed must stay where it is until the loop below
    // is done.
    const std::pair<std::string_view, printing::CheckValue*> flags[] = {
        {"--remarks-italic", &options.remarksItalic}, {"--index", &options.summary},
        {"--project-info", &options.projectInfo},     {"--proc-bold", &options.procFontBold},
        {"--proc-large", &options.procFontLarge},     {"--proc-new-page", &options.procNewPage},
        {"--line-numbers", &options.lineNumbers},     {"--mono", &options.monospace},
        {"--syntax", &options.syntaxStyles},         {"--two-up", &options.twoUp}};
    bool layout = false;
    parsed.encoding = DesktopEncoding();
    // PaperOption reads --paper from the scanned options itself, which is why the loop below has
    // no branch for it.
    const auto paper = PaperOption(std::get<ScannedArguments>(scanned));
    if (const std::string* why = std::get_if<std::string>(&paper)) return *why;
    parsed.paper = std::get<Paper>(paper);
    for (const auto& [name, value] : std::get<ScannedArguments>(scanned).options) {
        const std::string_view option = name;  // a structured binding is no lambda capture for clang 14
        const auto flag = std::find_if(std::begin(flags), std::end(flags), [&](auto f) { return option == f.first; });
        if (flag != std::end(flags)) {
            *flag->second = 1;
        } else if (name == "--layout") {
            layout = true;
        } else if (name == "-o") {
            parsed.pdf = FullName(value);
        } else if (name == "--header-id") {
            options.header = value;
        } else if (name == "--footer-id") {
            options.footer = value;
        } else if (name == "--encoding") {
            if (const std::optional<std::string> unknown = UnknownEncoding(value)) return *unknown;
            parsed.encoding = value;
        } else if (name == "--selected-only") {
            options.selectedPrint = 1;
            // Assigned, not appended: when the option is given twice, the later list counts.
            parsed.selectedFiles = CommaSeparated(value);
        }
    }
    parsed.paths = std::get<ScannedArguments>(scanned).operands;
    if (parsed.paths.empty()) return "at least one PATH is needed";
    if (AnyBlank(parsed.paths)) return "a PATH is empty";
    // Equal truth values mean both were given or neither, and either case is refused.
    if (layout == parsed.pdf.has_value()) return "give either -o FILE.pdf or --layout";
    return parsed;
}

int RunListing(const ListingCommandOptions& options, const PdfOpener& openPdf, std::ostream& out, std::ostream& err) {
    BatchSession session;
    for (const std::string& path : options.paths) session.open(path);
    const int loaded = session.reportFailures(err);
    // Other failures have been reported by now but do not stop the listing; their code stays in
    // loaded.
    if (session.pathUnreadable()) return loaded;
    FileChoice files = ChooseFiles(session, options.selectedFiles);
    // Decided before anything is written: a listing of fewer files never replaces one.
    for (const std::string& name : files.unmatched)
        err << "--selected-only: " << name << " is not a file of the project window\n";
    // Returns after the loop, so one run names every unmatched file.
    if (!files.unmatched.empty()) return 1;
    const printing::ListingJob job{session.project(), options.options, std::move(files.list)};
    reports::PrintState state;
    printing::ListingProgress silent;
    host::EventPump events;  // no window to repaint, no one to cancel
    const auto print = [&](host::PrintSurface& surface) {
        printing::PrintSourceListing(surface, state, job, silent, events);
    };
    // front() needs at least one path, which ParseListingOptions guarantees. Portrait applies when
    // the print options yield no orientation.
    const PdfSettings pdf{printing::ListingTitle(session.project().info.title, options.paths.front()), options.paper,
                          options.encoding,
                          printing::ListingOrientation(options.options).value_or(host::Orientation::Portrait)};
    // The larger code wins, so a failure while loading still shows when printing succeeds: 1 and 0
    // give 1.
    return std::max(loaded, PrintLayoutOrPdf(options.pdf, pdf, session.inputPaths(), openPdf, print, out, err));
}

}  // namespace quillbox::cli
