#pragma once

#include <cstdint>
#include <vector>

namespace quillbox::index {

// Which files' project-wide names each file sees, for one index over the files of several
// projects: a file stands in one or more projects (a file they share in each), and a
// project sees its own files and those of the projects it sees. Made with no projects,
// every file sees every file, as in an index of one project.
class FileVisibility {
public:
    FileVisibility() = default;
    // projectsOfFile: per file, the projects (0, 1 ...) it stands in; seenBy: per project,
    // the other projects whose files it sees.
    FileVisibility(const std::vector<std::vector<std::uint32_t>>& projectsOfFile,
                   const std::vector<std::vector<std::uint32_t>>& seenBy);

    bool sees(std::uint32_t from, std::uint32_t file) const;

private:
    using Projects = std::vector<std::uint64_t>;  // a bit per project
    std::vector<Projects> holders_;               // per file: the projects it stands in
    std::vector<Projects> visible_;               // per file: the projects whose files it sees
};

}  // namespace quillbox::index
