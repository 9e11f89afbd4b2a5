#pragma once

#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace quillbox::testing {

struct Outcome {
    int exitCode;
    std::string out, err;
};

// Runs a shell command line, its output caught in the folder.
inline Outcome RunShell(const TempFolder& folder, const std::string& commandLine) {
    const std::filesystem::path out = folder.path() / "stdout", err = folder.path() / "stderr";
    const std::string command = commandLine + " > '" + out.string() + "' 2> '" + err.string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileBytes(out), ReadFileBytes(err)};
}

// Runs quillbox-cli with the arguments (shell words).
inline Outcome RunCli(const TempFolder& folder, const std::string& arguments) {
    return RunShell(folder, std::string(QUILLBOX_CLI) + " " + arguments);
}

inline const std::string kSampleProject = std::string("'") + QUILLBOX_EXAMPLES_DIR + "/StockKeeper.vbp'";

}  // namespace quillbox::testing
