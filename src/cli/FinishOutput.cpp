/*
 * Flushes before testing the stream, so that errors in still buffered output are caught.
 */
#include "cli/FinishOutput.h"

#include <ostream>

namespace quillbox::cli {

int FinishOutput(std::ostream& out, std::ostream& err, int exitCode) {
    out.flush();
    if (out) return exitCode;
    err << "quillbox-cli: standard output could not be written\n";
    return 1;
}

}  // namespace quillbox::cli
