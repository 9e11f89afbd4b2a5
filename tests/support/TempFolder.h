#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quillbox::testing {

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes bytes to the relative path (creating its folders) and returns the full path.
    std::string write(std::string_view relative, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

// The bytes of a file, read as they are; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

}  // namespace quillbox::testing
