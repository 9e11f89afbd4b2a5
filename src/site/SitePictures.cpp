/*
 * Cuts a form's listed pictures out of its FRX file, writes them to the picture folder and
 * reports, in list order, how the page is to show each. The FRX file is read once and every
 * picture is a view into that text. A picture that cannot be cut out still gets its caption,
 * whereas a failed write ends the whole run with that failure.
 */
#include "site/SitePictures.h"

#include "site/SitePages.h"

namespace quillbox::site {

namespace {

// The picture's bytes in the FRX file as read again; none when the file has changed
// since it was listed and no longer holds them.
std::optional<std::string_view> BytesIn(std::string_view frx, const ListedPicture& picture) {
    // The offset is tested first so that the subtraction cannot wrap, and the size is compared
    // with what is left because offset plus size could overflow. In a file of 100 bytes, offset 90
    // with size 20 fails, as only 10 remain.
    if (picture.offset > frx.size() || picture.size > frx.size() - picture.offset) return std::nullopt;
    return frx.substr(picture.offset, picture.size);
}

class PictureWriter {
public:
    // The last 5 characters are ".html": "frmMain.frm.html" gives "frmMain.frm". Page names are
    // unique, so the picture names built on them are too. The folder and the drawer are kept by
    // reference and must outlive the writer.
    PictureWriter(SiteFolder& folder, const SourcePage& page, const MetafileDrawer& draw)
        : folder_(folder), stem_(page.page.substr(0, page.page.size() - 5)), draw_(draw) {}

    // The picture as the page shows it, written beside the pages.
    std::variant<ShownPicture, Failure> show(std::string_view frx, const ListedPicture& picture) {
        // The bracket opened in the caption is closed below, once it is clear whether a size
        // follows. Positions count from 1 and are stored from 0; a position of 0 stays 0 and does
        // not wrap.
        ShownPicture shown{picture.text + " (" + picture.kindName, {}, false, picture.position == 0 ? 0 : picture.position - 1};
        // Without an extension there is nothing to write, so the entry is a caption alone.
        if (picture.extension.empty()) {
            shown.caption += ")";
            return shown;
        }
        shown.caption += ", " + std::to_string(picture.size) + " bytes)";
        const std::optional<std::string_view> bytes = BytesIn(frx, picture);
        if (!bytes) return shown;
        // The third picture of that form becomes "pictures/frmMain.frm-3." plus its extension.
        const std::string name = std::string(kPictureFolder) + "/" + stem_ + "-" + std::to_string(picture.position) + ".";
        // A metafile is drawn as PNG if a drawer is set and succeeds. Otherwise its own bytes are
        // written under its own extension, and image stays false so that the page does not treat
        // it as a displayable image.
        std::optional<std::string> png = picture.metafile && draw_ ? draw_(*bytes) : std::nullopt;
        shown.file = name + (png ? "png" : picture.extension);
        shown.image = !picture.metafile || png;
        if (std::optional<Failure> failure = folder_.write(shown.file, png ? *png : *bytes)) return *failure;
        return shown;
    }

private:
    SiteFolder& folder_;
    std::string stem_;
    const MetafileDrawer& draw_;
};

}  // namespace

std::variant<std::vector<ShownPicture>, Failure> WritePictures(const host::FileSystem& files, SiteFolder& folder,
                                                               const SourcePage& page, const FormPictures& listed,
                                                               const MetafileDrawer& draw) {
    // A form without an FRX path, or with one that cannot be read, gives an empty list and not a
    // failure.
    const std::optional<std::string> frx = listed.frxPath.empty() ? std::nullopt : files.readFile(listed.frxPath);
    if (!frx) return std::vector<ShownPicture>{};
    PictureWriter writer(folder, page, draw);
    std::vector<ShownPicture> shown;
    for (const ListedPicture& picture : listed.pictures) {
        auto written = writer.show(*frx, picture);
        if (const Failure* failure = std::get_if<Failure>(&written)) return *failure;
        shown.push_back(std::move(std::get<ShownPicture>(written)));
    }
    return shown;
}

}  // namespace quillbox::site
