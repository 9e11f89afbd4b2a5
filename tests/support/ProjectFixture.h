#pragma once

#include "host/local/LocalFileSystem.h"
#include "project/Project.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quillbox::testing {

// Joins lines with CR LF after each, as sources are written on Windows.
inline std::string CrLf(const std::vector<std::string_view>& lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// A temporary folder of fixture files and an empty project model.
class ProjectFixture : public ::testing::Test {
protected:
    std::string write(std::string_view name, std::string_view bytes) { return folder.write(name, bytes); }

    TempFolder folder;
    host::LocalFileSystem files;
    project::Project project;
};

}  // namespace quillbox::testing
