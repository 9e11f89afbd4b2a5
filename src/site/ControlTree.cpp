/*
 * Writes a form and the controls inside it as nested HTML lists, walking the tree depth first and
 * appending to one string. Each control's item is complete, from type and name through events and
 * properties to its children, before the next one begins. Text from the source passes through the
 * decoder, which also escapes it; link addresses and picture captions are only escaped.
 */
#include "site/ControlTree.h"

#include "base/Text.h"
#include "site/HtmlText.h"

#include <array>
#include <charconv>
#include <utility>

namespace quillbox::site {

namespace {

// Holds references to the output and the place, so it must not outlive them; AppendControlTree
// uses it as a temporary.
class TreeWriter {
public:
    TreeWriter(std::string& html, const ControlTreePlace& place) : html_(html), place_(place) {}

    // The event object is passed apart from the name because a form's own events do not use its
    // name: frmMain has Form_Load, while its button cmdOK has cmdOK_Click. The recursion goes as
    // deep as the tree, which ReadFormDescription keeps to 64 levels.
    void control(const DescribedControl& control, std::string_view eventObject) {
        html_ += "<li id=\"L" + std::to_string(control.line) + "\"><span class=\"type\">";
        if (const std::optional<std::string> userControl = place_.map.userControlPage(control.type)) link(*userControl, control.type);
        else text(control.type);
        html_ += "</span> ";
        text(control.name);
        // Elements of a control array share one name, so each lists the same event procedures;
        // element 2 of cmdKey shows as cmdKey(2).
        if (control.index) html_ += "(" + std::to_string(*control.index) + ")";
        events(eventObject);
        properties(control);
        if (!control.children.empty()) {
            html_ += "\n<ul class=\"tree\">\n";
            // The parameter hides the method of the same name, hence this->.
            for (const DescribedControl& child : control.children) this->control(child, child.name);
            html_ += "</ul>\n";
        }
        html_ += "</li>\n";
    }

private:
    // The properties the form description gives a control, a picture's value linked to the
    // picture it names in the FRX file.
    void properties(const DescribedControl& control) {
        if (control.properties.empty()) return;
        html_ += "\n<details class=\"properties\"><summary>" + std::to_string(control.properties.size()) +
                 (control.properties.size() == 1 ? " property" : " properties") + "</summary>\n<table>\n";
        for (const auto& [name, value] : control.properties) {
            html_ += "<tr><td>";
            text(name);
            html_ += "</td><td>";
            // A value that names no picture stays plain text; a picture with a file gets a link
            // and its caption, one without a file the caption alone.
            const ShownPicture* picture = pictureNamedBy(value);
            if (picture && !picture->file.empty()) link(picture->file, value);
            else text(value);
            if (picture) html_ += ": " + Escaped(picture->caption);
            html_ += "</td></tr>\n";
        }
        html_ += "</table>\n</details>";
    }

    // The picture of a value "FILE.frx":0000 ($"FILE.frx":0000 too): the one at that offset
    // of the page's FRX file.
    const ShownPicture* pictureNamedBy(std::string_view value) const {
        // The last colon counts, so one inside the quoted file name does no harm. For
        // "Main.frx":01A4 the digits 01A4 are read as hexadecimal, offset 420.
        const std::size_t colon = value.rfind(':');
        if (colon == std::string_view::npos || colon == 0 || value[colon - 1] != '"' || colon + 1 == value.size()) return nullptr;
        std::uint64_t offset = 0;
        const std::string_view digits = value.substr(colon + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), offset, 16);
        // from_chars stops quietly at the first character that is no hex digit, so 01A4x is
        // refused only because end falls short.
        if (error != std::errc() || end != digits.data() + digits.size()) return nullptr;
        for (const ShownPicture& picture : place_.pictures)
            if (picture.offset == offset) return &picture;
        return nullptr;
    }

    // The event procedures of one object: OBJECT_Event, in row order.
    void events(std::string_view object) {
        // An object without a name would otherwise look for procedures that start with a bare
        // underscore.
        if (object.empty()) return;
        // The underscore keeps cmdOK from claiming cmdOKAll_Click.
        const std::string prefix = std::string(object) + "_";
        // Written before each link, so an object without event procedures gets no colon: "cmdOK:
        // cmdOK_Click, cmdOK_GotFocus".
        const char* separator = ": ";
        for (const project::RowNumber row : place_.page.rows) {
            const std::string_view name = SiteMap::CalledName(place_.table.row(row));
            if (!SiteMap::IsProcedure(place_.table.row(row)) || !text::StartsWithIgnoringCase(name, prefix)) continue;
            html_ += separator;
            link("#" + place_.map.anchorOf(row), name);
            separator = ", ";
        }
    }

    // Shares its name with the namespace; before "::" the compiler looks past functions, so
    // text::StartsWithIgnoringCase still finds the namespace.
    void text(std::string_view bytes) { place_.decoder.appendHtml(html_, bytes); }

    void link(const std::string& href, std::string_view bytes) {
        html_ += "<a href=\"" + Escaped(href) + "\">";
        text(bytes);
        html_ += "</a>";
    }

    std::string& html_;
    const ControlTreePlace& place_;
};

}  // namespace

std::string_view OwnEventObject(std::string_view fileName, const DescribedControl& form) {
    // The result can be a view into form.name and is then valid only as long as form is.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kObjects{
        {{".ctl", "UserControl"}, {".dob", "UserDocument"}, {".pag", "PropertyPage"}, {".dsr", ""}}};
    const std::string_view extension = text::LastChars(fileName, 4);
    for (const auto& [ending, object] : kObjects)
        if (text::EqualsIgnoringCase(extension, ending)) return object.empty() ? std::string_view(form.name) : object;
    // Other extensions leave the choice to the control's type: VB.MDIForm gives MDIForm, VB.Form
    // gives Form.
    return text::ContainsIgnoringCase(form.type, "MDIForm") ? "MDIForm" : "Form";
}

void AppendControlTree(std::string& html, const DescribedControl& form, const ControlTreePlace& place) {
    html += "<section id=\"controls\">\n<h2>Controls</h2>\n<ul class=\"tree\">\n";
    TreeWriter(html, place).control(form, OwnEventObject(place.page.fileName, form));
    html += "</ul>\n</section>\n";
}

}  // namespace quillbox::site
