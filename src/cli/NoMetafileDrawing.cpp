#include "cli/PdfOutput.h"

namespace quillbox::cli {

// This quillbox-cli was built without Qt, which draws the metafiles.
site::MetafileDrawer MetafileDrawing() { return {}; }

}  // namespace quillbox::cli
