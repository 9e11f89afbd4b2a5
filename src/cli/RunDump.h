#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quillbox::cli {

class BatchSession;

// dump PATH...: opens the paths in turn in session, a fresh one, and prints the project
// model as one JSON document. The exit code: 0 done, 1 an input could not be read or the
// output not written.
int RunDump(BatchSession& session, const std::vector<std::string>& paths, std::ostream& out, std::ostream& err);

}  // namespace quillbox::cli
