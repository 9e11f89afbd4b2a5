/*
 * Builds a whole HTML site in one pass. WriteSite sets up the decoder and the folder, gathers the
 * tools' findings and hands them to a Writer, which makes the source pages in map order and then
 * the files shared by the site. Each page yields facts that the start page needs, so that page is
 * rendered after the loop. The first failure ends the run and goes back to the caller, so the
 * folder is committed only when every write has succeeded.
 */
#include "site/SiteWriter.h"

#include "project/Project.h"
#include "site/ProjectPages.h"
#include "site/SiteFolder.h"
#include "site/SitePages.h"
#include "site/SourcePage.h"

namespace quillbox::site {

namespace {

class Writer {
public:
    // The members are initialized in the order they are declared, not in the order listed here:
    // map_ reads inputs_, and pages_ takes map_ and decoder_, so inputs_ and decoder_ must stay
    // declared above them. The parameter inputs is moved from by then, which is why map_ is given
    // inputs_.
    Writer(const project::Project& project, const host::FileSystem& files, SiteInputs inputs,
           const SiteOptions& options, SiteProgress& progress, SiteFolder& folder, CodeDecoder decoder)
        : project_(project), files_(files), options_(options), progress_(progress), folder_(folder),
          decoder_(std::move(decoder)), inputs_(std::move(inputs)),
          map_(project, inputs_.procedureUses, inputs_.counsel), pages_(project, map_, decoder_) {}

    std::optional<Failure> write() {
        std::vector<PageFacts> facts;
        for (std::size_t page = 0; page < map_.pages().size(); ++page) {
            auto written = sourcePage(page);
            if (const Failure* failure = std::get_if<Failure>(&written)) return *failure;
            facts.push_back(std::get<PageFacts>(written));
        }
        // All six texts are built before the first of them is written.
        const std::pair<std::string_view, std::string> shared[] = {
            {kStyleSheet, std::string(StyleSheetText())},
            {kSearchScript, std::string(SearchScriptText())},
            {kSearchIndex, pages_.searchIndex(inputs_.counsel)},
            {kProceduresPage, pages_.procedureIndex()},
            {kAdvicePage, pages_.advicePage(inputs_.orphanText)},
            {kStartPage, pages_.startPage(facts, inputs_.orphanText)}};
        for (const auto& [name, bytes] : shared)
            if (std::optional<Failure> failure = folder_.write(name, bytes)) return failure;
        return folder_.commit();
    }

private:
    std::variant<PageFacts, Failure> sourcePage(std::size_t index) {
        const SourcePage& page = map_.pages()[index];
        progress_.showFile(page.fileName);
        // A file that can't be read again counts as empty: its page still shows the loaded rows,
        // but with 0 lines and no line numbers or code links.
        const std::string bytes = files_.readFile(page.path).value_or(std::string());
        // The decoder is shared by all pages, so it must be set to this file before the page's
        // text is rendered.
        decoder_.startFile(bytes);
        std::vector<ShownPicture> pictures;
        // The gathered lists may be shorter than the page list: with 3 picture entries, page index
        // 3 gets no pictures. The links below follow the same rule.
        if (index < inputs_.pictures.size()) {
            auto shown = WritePictures(files_, folder_, page, inputs_.pictures[index], options_.drawMetafile);
            if (const Failure* failure = std::get_if<Failure>(&shown)) return *failure;
            pictures = std::move(std::get<std::vector<ShownPicture>>(shown));
        }
        const std::span<const CodeLink> links =
            index < inputs_.links.size() ? std::span<const CodeLink>(inputs_.links[index]) : std::span<const CodeLink>();
        if (std::optional<Failure> failure =
                folder_.write(page.page, SourcePageHtml(project_, map_, index, links, bytes, decoder_, pictures)))
            return *failure;
        progress_.yield();
        return PageFacts{LineCount(bytes)};
    }

    const project::Project& project_;
    const host::FileSystem& files_;
    const SiteOptions& options_;
    SiteProgress& progress_;
    SiteFolder& folder_;
    CodeDecoder decoder_;
    SiteInputs inputs_;
    SiteMap map_;
    ProjectPages pages_;
};

}  // namespace

std::optional<Failure> WriteSite(const project::Project& project, const host::FileSystem& files,
                                 const SiteGatherer& gather, const SiteOptions& options, SiteProgress& progress) {
    // Checked before the folder is opened, so a refused code page leaves the folder unopened.
    auto decoder = CodeDecoder::For(options.codePage);
    if (const Failure* failure = std::get_if<Failure>(&decoder)) return *failure;
    auto folder = SiteFolder::Open(options.folder);
    if (const Failure* failure = std::get_if<Failure>(&folder)) return *failure;
    // gather runs here, after both early returns.
    return Writer(project, files, gather(project, files), options, progress, std::get<SiteFolder>(folder),
                  std::get<CodeDecoder>(std::move(decoder)))
        .write();
}

}  // namespace quillbox::site
