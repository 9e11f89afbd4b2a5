#pragma once

#include "cli/BatchSession.h"
#include "host/local/LocalFileSystem.h"
#include "index/SymbolIndex.h"
#include "project/RootedPaths.h"
#include "support/ProjectFixture.h"
#include "support/TempFolder.h"
#include "xref/UseSites.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillbox::testing {

// Sources written into a temporary folder, a project of them opened as the batch front
// end opens it, and the linker's documents of it.
class LinkerDocumentFixture : public ::testing::Test {
protected:
    void write(std::string_view name, const std::vector<std::string_view>& lines) { folder.write(name, CrLf(lines)); }
    void open(std::string_view name) { session.open((folder.path() / name).string()); }

    // The document's bytes, or why it has none.
    std::variant<std::string, Failure> document(xref::LinkerFormat format, const xref::CallGraphScope& scope = {}) {
        const project::Project& project = session.project();
        auto made = xref::LinkerDocument(project, index::IndexProject(project, files),
                                         project::ProjectRootedPaths(files, project), format, scope);
        if (const Failure* failure = std::get_if<Failure>(&made)) return *failure;
        StringSink sink;
        std::get<reports::ReportWriter>(made)(sink);
        return sink.text();
    }

    std::string text(xref::LinkerFormat format, const xref::CallGraphScope& scope = {}) {
        auto made = document(format, scope);
        if (const Failure* failure = std::get_if<Failure>(&made)) ADD_FAILURE() << failure->message;
        return std::holds_alternative<std::string>(made) ? std::get<std::string>(made) : std::string();
    }

    TempFolder folder;
    host::LocalFileSystem files;
    cli::BatchSession session;
};

}  // namespace quillbox::testing
