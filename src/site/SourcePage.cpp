#include "site/SourcePage.h"

#include "base/Text.h"
#include "project/LineReader.h"
#include "project/Project.h"
#include "project/SourceReader.h"
#include "site/CodeLine.h"
#include "site/ControlTree.h"
#include "site/FormDescription.h"
#include "site/HtmlText.h"
#include "site/SiteFrame.h"
#include "site/SitePages.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

namespace quillbox::site {

namespace {

using project::RowNumber;

constexpr std::size_t kShownReferences = 50;

// The lines are views, not copies, so the bytes they were read from must outlive the result.
std::vector<std::string_view> LinesOf(std::string_view bytes) {
    std::vector<std::string_view> lines;
    project::LineReader reader(bytes);
    while (!reader.atEnd()) lines.push_back(reader.next());
    return lines;
}

// Numbers the rows' code lines with the file lines the reader took them from, as the file
// on disk still holds them: a line the file holds otherwise now has no number, and no link,
// since the links' columns are those of the file.
class FileLines {
public:
    explicit FileLines(std::string_view bytes) : lines_(LinesOf(bytes)) {}

    // The code line's number, 0 for none.
    std::uint32_t numberOf(std::string_view line, std::uint32_t fileLine) const {
        return fileLine == 0 || fileLine > lines_.size() || lines_[fileLine - 1] != line ? 0 : fileLine;
    }

private:
    std::vector<std::string_view> lines_;
};

// The links of one line among a page's links, which are in file order.
std::span<const CodeLink> LinksOn(std::span<const CodeLink> links, std::uint32_t line) {
    const auto [first, last] = std::equal_range(links.begin(), links.end(), CodeLink{line, 0, 0, {}, {}},
                                                [](const CodeLink& a, const CodeLink& b) { return a.line < b.line; });
    return {first, last};
}

// A line's number is the target of #L55 and a link to itself; the style marks the whole
// line of the target. No element wraps the line: dense code has many short ones.
void AppendLineNumber(std::string& html, std::size_t number) {
    if (number == 0) {
        html += "<span class=\"ln\">&#160;</span>";
        return;
    }
    const std::string digits = std::to_string(number);
    html += "<a id=\"L" + digits + "\" href=\"#L" + digits + "\">" + digits + "</a>";
}

class PageWriter {
public:
    PageWriter(const project::Project& project, const SiteMap& map, std::size_t page, std::span<const CodeLink> links,
               const CodeDecoder& decoder, const SiteFrame& frame)
        : table_(project.procedures), map_(map), index_(page), page_(map.pages()[page]), links_(links), decoder_(decoder),
          frame_(frame) {}

    std::string write(std::string_view fileBytes, const std::vector<ShownPicture>& pictures) {
        const std::string name = decoder_.textAsUtf8(page_.fileName);
        html_ = frame_.pageStart(name, name, {{KindOfSource(page_.fileName), "index.html#files"}, {name, {}}});
        summary(fileBytes);
        if (project::IsFormRuleFile(page_.fileName)) controls(fileBytes, pictures);
        picturesSection(pictures);
        FileLines lines(fileBytes);
        for (const RowNumber row : page_.rows) rowSection(row, lines);
        usesSection();
        html_ += SiteFrame::PageEnd();
        return std::move(html_);
    }

private:
    void text(std::string_view bytes) { decoder_.appendHtml(html_, bytes); }

    // A text that stands on its own (a path, a file name, the name of another file's
    // procedure): read by its own bytes, not by the rule of the page's file.
    void ownText(std::string_view bytes) { AppendEscaped(html_, decoder_.textAsUtf8(bytes)); }


    void summary(std::string_view fileBytes) {
        std::size_t procedures = 0;
        for (const RowNumber row : page_.rows) procedures += SiteMap::IsProcedure(table_.row(row)) ? 1 : 0;
        html_ += "<p class=\"summary\">" + std::string(KindOfSource(page_.fileName)) + ", " +
                 std::to_string(LineCount(fileBytes)) + " lines, " + std::to_string(procedures) + " procedures. ";
        ownText(page_.shownPath);
        html_ += "</p>\n";
        if (page_.rows.empty()) html_ += "<p>No code of this file is loaded.</p>\n";
    }

    void controls(std::string_view fileBytes, const std::vector<ShownPicture>& pictures) {
        const std::optional<DescribedControl> form = ReadFormDescription(fileBytes);
        if (!form) return;
        ownObject_ = OwnEventObject(page_.fileName, *form);
        AppendControlTree(html_, *form, {map_, table_, page_, decoder_, pictures});
    }

    void picturesSection(const std::vector<ShownPicture>& pictures) {
        if (pictures.empty()) return;
        html_ += "<section id=\"pictures\">\n<h2>Pictures</h2>\n";
        for (const ShownPicture& picture : pictures) {
            html_ += "<figure>";
            // Three cases: an image is shown in place, another written file is linked from its
            // caption, and a picture without a file leaves the bare caption. The opening and
            // closing link tests below must stay the same, or the tag is left unbalanced.
            if (picture.image) html_ += "<img src=\"" + Escaped(picture.file) + "\" alt=\"" + Escaped(picture.caption) + "\">";
            html_ += "<figcaption>";
            if (!picture.file.empty() && !picture.image) html_ += "<a href=\"" + Escaped(picture.file) + "\">";
            AppendEscaped(html_, picture.caption);
            if (!picture.file.empty() && !picture.image) html_ += "</a>";
            html_ += "</figcaption></figure>\n";
        }
        html_ += "</section>\n";
    }

    void rowSection(RowNumber row, const FileLines& lines) {
        const project::ProcedureRow& shown = table_.row(row);
        html_ += "<section id=\"" + map_.anchorOf(row) + "\">\n<h2>";
        text(text::TrimBlanks(shown.name));
        html_ += "</h2>\n";
        // A mark sits at the line of its item's name; one of no known line, or of a line
        // the file no longer holds, at the top.
        std::vector<const AdviceItem*> atLines;
        for (const std::size_t i : map_.adviceOn(row)) {
            const AdviceItem& item = map_.advice()[i];
            if (item.line != 0 && numbered(shown, lines, item.line)) {
                atLines.push_back(&item);
                continue;
            }
            html_ += "<p class=\"advice\" id=\"" + item.id + "\">";
            mark(item);
            html_ += "</p>\n";
        }
        if (SiteMap::IsProcedure(shown)) {
            references("Called from", map_.referrersOf(row), eventCaller(row));
            references("Calls", map_.calleesOf(row));
        }
        code(row, lines, atLines);
        html_ += "</section>\n";
    }

    // Each name declared outside procedures has the list of its uses, which the link of its
    // declaration opens: "N references", then the lines of each file that uses it.
    void usesSection() {
        const std::span<const DeclaredName> declared = map_.declaredOn(index_);
        if (declared.empty()) return;
        html_ += "<section id=\"uses\">\n";
        for (const DeclaredName& name : declared) {
            html_ += "<div id=\"" + UsesId(name.line, name.column) + "\">\n<p><a href=\"#L" + std::to_string(name.line) +
                     "\">";
            text(name.name);
            html_ += "</a>: " + std::to_string(name.uses.size()) + (name.uses.size() == 1 ? " reference" : " references") +
                     "</p>\n";
            useLines(name.uses);
            html_ += "</div>\n";
        }
        html_ += "</section>\n";
    }

    // The lines of the uses by file, each line once; the lines beyond the first
    // kShownReferences folded under "show all N".
    void useLines(const std::vector<SourceLine>& uses) {
        std::vector<SourceLine> lines;
        for (const SourceLine& use : uses)
            if (use.source < map_.pages().size() &&
                (lines.empty() || lines.back().source != use.source || lines.back().line != use.line))
                lines.push_back(use);
        const auto fold = lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), kShownReferences));
        useLines(lines.begin(), fold);
        if (fold == lines.end()) return;
        html_ += "<details><summary>show all " + std::to_string(lines.size()) + " lines</summary>\n";
        useLines(fold, lines.end());
        html_ += "</details>\n";
    }

    void useLines(std::vector<SourceLine>::const_iterator first, std::vector<SourceLine>::const_iterator last) {
        for (auto it = first; it != last; ++it) {
            const bool newFile = it == first || std::prev(it)->source != it->source;
            if (newFile) {
                if (it != first) html_ += "</p>\n";
                html_ += "<p>";
                ownText(map_.pages()[it->source].fileName);
                html_ += ": ";
            } else {
                html_ += ", ";
            }
            const std::string number = std::to_string(it->line);
            if (map_.rowAt(*it) == 0) {
                html_ += number;
                continue;
            }
            const std::string page = it->source == index_ ? std::string() : map_.pages()[it->source].page;
            html_ += "<a href=\"" + Escaped(page) + "#L" + number + "\">" + number + "</a>";
        }
        if (first != last) html_ += "</p>\n";
    }

    // "the Click event of cmdAdd", the object linked to its declaration; "the Load event of
    // Form" for the events of the form itself; empty for a procedure that handles no event.
    std::string eventCaller(RowNumber row) const {
        std::string html;
        const auto event = [&](std::string_view name, std::string_view objectHtml) {
            html = "the " + Escaped(decoder_.textAsUtf8(name)) + " event of " + std::string(objectHtml);
        };
        if (const EventHandler* handler = map_.handlerOf(row); handler && handler->objectLine.source < map_.pages().size()) {
            const std::string page = handler->objectLine.source == index_ ? std::string() : map_.pages()[handler->objectLine.source].page;
            event(handler->event, "<a href=\"" + Escaped(page) + "#L" + std::to_string(handler->objectLine.line) + "\">" +
                                      Escaped(decoder_.textAsUtf8(handler->object)) + "</a>");
        } else if (!ownObject_.empty()) {
            const std::string_view name = SiteMap::CalledName(table_.row(row));
            if (name.size() > ownObject_.size() + 1 && text::StartsWithIgnoringCase(name, ownObject_ + "_"))
                event(name.substr(ownObject_.size() + 1), Escaped(decoder_.textAsUtf8(ownObject_)));
        }
        return html;
    }

    // A long list shows its first kShownReferences and folds the rest away, so that the
    // pages of a huge project stay small to open. An event procedure's list starts with the
    // event that calls it (caller, as HTML).
    void references(std::string_view label, const std::vector<std::uint32_t>& rows, const std::string& caller = {}) {
        std::vector<std::uint32_t> shown;
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(shown),
                     [this](std::uint32_t row) { return map_.pageOf(row) != SiteMap::kNoPage; });
        const bool folded = shown.size() > kShownReferences;
        html_ += std::string(folded ? "<div" : "<p") + " class=\"refs\">" + std::string(label) + ": " + caller;
        if (!caller.empty() && !shown.empty()) html_ += ", ";
        if (shown.empty() && caller.empty()) html_ += "none";
        const auto fold = shown.begin() + static_cast<std::ptrdiff_t>(std::min(shown.size(), kShownReferences));
        referenceLinks(shown.begin(), fold);
        if (folded) {
            html_ += "\n<details><summary>show all " + std::to_string(shown.size()) + "</summary>";
            referenceLinks(fold, shown.end());
            html_ += "</details>\n</div>\n";
        } else {
            html_ += "</p>\n";
        }
    }

    void referenceLinks(std::vector<std::uint32_t>::const_iterator first, std::vector<std::uint32_t>::const_iterator last) {
        for (auto it = first; it != last; ++it) {
            const project::ProcedureRow& row = table_.row(*it);
            if (it != first) html_ += ", ";
            html_ += "<a href=\"" + Escaped(map_.hrefOf(*it)) + "\">";
            ownText(row.fileName);
            html_ += ": ";
            ownText(SiteMap::ShownName(row));
            html_ += "</a>";
        }
    }

    // "CodeCounsel: local variable i of Main is not used; it can be removed."
    void mark(const AdviceItem& item) {
        html_ += "CodeCounsel: " + Escaped(text::LowerAscii(item.what.substr(0, 1)) + item.what.substr(1)) + " ";
        text(item.name);
        if (!item.procedure.empty()) {
            html_ += " of ";
            text(item.procedure);
        }
        html_ += " is not used; it can be removed.";
    }

    static bool numbered(const project::ProcedureRow& row, const FileLines& lines, std::uint32_t fileLine) {
        project::LineReader reader(row.code);
        for (std::uint32_t i = 0; !reader.atEnd(); ++i) {
            const std::string_view line = reader.next();
            if (row.lines.fileLine(i) == fileLine) return lines.numberOf(line, fileLine) != 0;
        }
        return false;
    }

    void code(RowNumber row, const FileLines& lines, const std::vector<const AdviceItem*>& marks) {
        html_ += "<pre class=\"code\">";
        const project::ProcedureRow& shown = table_.row(row);
        CodeLineState state;
        project::LineReader reader(shown.code);
        for (std::uint32_t i = 0; !reader.atEnd(); ++i) {
            const std::string_view line = reader.next();
            const std::uint32_t number = lines.numberOf(line, shown.lines.fileLine(i));
            AppendLineNumber(html_, number);
            const std::span<const CodeLink> links = number == 0 ? std::span<const CodeLink>() : LinksOn(links_, number);
            AppendCodeLine(html_, line, state, {map_, row, links, decoder_});
            for (const AdviceItem* item : marks) {
                if (number == 0 || item->line != number) continue;
                html_ += "<span class=\"advice\" id=\"" + item->id + "\">";
                mark(*item);
                html_ += "</span>";
            }
            html_ += '\n';
        }
        html_ += "</pre>\n";
    }

    const project::ProcedureTable& table_;
    const SiteMap& map_;
    std::size_t index_;
    const SourcePage& page_;
    std::span<const CodeLink> links_;
    const CodeDecoder& decoder_;
    const SiteFrame& frame_;
    std::string ownObject_;  // Form, UserControl ...: the object of the file's own events
    std::string html_;
};

}  // namespace

std::span<const SourceKind> SourceKinds() {
    static constexpr SourceKind kKinds[] = {{".frm", "Form", "Forms"},
                                            {".bas", "Module", "Modules"},
                                            {".cls", "Class", "Classes"},
                                            {".ctl", "User control", "User controls"},
                                            {".dob", "User document", "User documents"},
                                            {".pag", "Property page", "Property pages"},
                                            {".dsr", "Designer", "Designers"},
                                            {"", "Source", "Other sources"}};
    return kKinds;
}

std::string_view KindOfSource(std::string_view fileName) {
    const std::string_view extension = text::LastChars(fileName, 4);
    for (const SourceKind& kind : SourceKinds())
        if (kind.extension.empty() || text::EqualsIgnoringCase(extension, kind.extension)) return kind.name;
    return {};
}

std::size_t LineCount(std::string_view bytes) {
    std::size_t count = 0;
    // Counts with the reader that FileLines uses, so the total in the summary follows the same
    // idea of a line as the numbers beside the code.
    for (project::LineReader reader(bytes); !reader.atEnd(); reader.next()) ++count;
    return count;
}

std::string SourcePageHtml(const project::Project& project, const SiteMap& map, std::size_t page,
                           std::span<const CodeLink> links, std::string_view fileBytes, const CodeDecoder& decoder,
                           const std::vector<ShownPicture>& pictures, const SiteFrame& frame) {
    return PageWriter(project, map, page, links, decoder, frame).write(fileBytes, pictures);
}

}  // namespace quillbox::site
