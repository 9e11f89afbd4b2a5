#pragma once

#include "base/Failure.h"
#include "host/FileSystem.h"
#include "site/SiteFolder.h"
#include "site/SiteInputs.h"
#include "site/SourcePage.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillbox::site {

// A metafile's bytes drawn as PNG bytes, or nothing when it cannot be drawn.
using MetafileDrawer = std::function<std::optional<std::string>(std::string_view metafile)>;

// Writes the listed pictures of a form's FRX file, read again through files, into the
// picture folder: icons, cursors, bitmaps, GIF and JPEG pictures as they are, metafiles
// as PNG when draw is given and draws them, else as they are for download. Returns what
// the page shows, none without an FRX file, or the failure of a write.
std::variant<std::vector<ShownPicture>, Failure> WritePictures(const host::FileSystem& files, SiteFolder& folder,
                                                               const SourcePage& page, const FormPictures& listed,
                                                               const MetafileDrawer& draw);

}  // namespace quillbox::site
