/*
 * Sets up what a tool's test needs before the tool is built: a shown parent window, a project read
 * from disk and source windows with given code.
 */
#include "support/ToolFixture.h"

#include "project/OpenSequence.h"
#include "shell/ClientArea.h"
#include "shell/SourceWindow.h"

#include <QMdiArea>

namespace quillbox::testing {

ToolFixture::ToolFixture() { host.parentWindow().show(); }

void ToolFixture::load(const std::string& path) {
    const project::OpenOutcome outcome = project::OpenFile(project, files, path, project::OpenStart::NothingOpen, false);
    // A failed assertion leaves only this method; the test that called load goes on running.
    ASSERT_FALSE(outcome.failure) << outcome.failure->message;
}

shell::SourceWindow& ToolFixture::showCode(const std::string& caption, std::string_view code) {
    shell::SourceWindow& window = host.addSourceWindow(caption);
    window.setCode(code);
    window.show();
    host.mdiArea().setActiveSubWindow(&window);
    return window;
}

}  // namespace quillbox::testing
