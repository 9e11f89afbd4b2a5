#pragma once

#include <iosfwd>
#include <string>

namespace quillbox::cli {

class BatchSession;

// stats PATH: opens path in session, a fresh one, and prints the project information. The
// exit code: 0 done, 1 the path could not be read or the output not written.
int RunStats(BatchSession& session, const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace quillbox::cli
