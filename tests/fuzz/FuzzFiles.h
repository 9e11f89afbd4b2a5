#pragma once

#include "host/FileSystem.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quillbox::fuzz {

// The files of one fuzz input, in memory: the project file under its own path, and
// the one source under every other name asked for. Writes go nowhere.
class FuzzFiles final : public host::FileSystem {
public:
    FuzzFiles(std::string projectPath, std::string_view project, std::string_view source)
        : projectPath_(std::move(projectPath)), project_(project), source_(source) {}

    std::optional<std::string> readFile(std::string_view path) const override {
        return std::string(path == projectPath_ ? project_ : source_);
    }
    bool exists(std::string_view) const override { return true; }
    std::optional<std::uint64_t> exactRegularFileSize(std::string_view) const override { return std::nullopt; }
    std::optional<Failure> writeFileFrom(std::string_view, const std::function<void(ByteSink&)>&) override {
        return std::nullopt;
    }
    std::optional<Failure> writeAt(std::string_view, std::uint64_t, std::string_view) override { return std::nullopt; }
    std::optional<Failure> createFolder(std::string_view) override { return std::nullopt; }

private:
    std::string projectPath_;
    std::string_view project_;
    std::string_view source_;
};

// The file name a fuzz input's first byte picks: F a form, C a class, else a module.
inline std::string SourceNameFor(char kind) {
    return kind == 'F' ? "Fuzz.frm" : kind == 'C' ? "Fuzz.cls" : "Fuzz.bas";
}

}  // namespace quillbox::fuzz
