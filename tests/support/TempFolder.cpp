/*
 * Gives tests a folder of their own on disk and moves bytes in and out of it unchanged.
 */
#include "support/TempFolder.h"

#include <fstream>
#include <random>
#include <sstream>

namespace quillbox::testing {

TempFolder::TempFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("quillbox-test-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error code, remove_all reports a failure there rather than throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path target = path_ / std::string(relative);
    std::filesystem::create_directories(target.parent_path());
    // Binary mode keeps CR LF as given. The stream is a temporary, so the file is closed before
    // its path is returned.
    std::ofstream(target, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return target.string();
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace quillbox::testing
