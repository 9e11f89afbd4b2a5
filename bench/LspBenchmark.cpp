// The language server driven over its pipes as an editor drives it, on generated projects
// of 175 files / 82,000 lines and 500 files / 300,000 lines: the time from initialize to
// the first diagnostics, the p50 and p99 of definition, references and hover, a didChange
// of one file to its new diagnostics, and the server's peak memory beside the sources'
// bytes. Usage: quillbox_lsp_bench QUILLBOX_CLI
#include "GeneratedProject.h"

#include "base/Uri.h"
#include "host/local/LocalFileSystem.h"
#include "index/SymbolIndex.h"
#include "lsp/MessageFraming.h"
#include "project/OpenSequence.h"
#include "project/Project.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// The server as a child process, spoken to through two pipes.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& cli) {
        // In each pair, index 0 is the reading end and index 1 the writing end.
        int toServer[2], fromServer[2];
        if (pipe(toServer) != 0 || pipe(fromServer) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            // The child takes the pipes as its standard input and output and closes the ends that
            // belong to the parent. If it kept the writing end of its own input, it would never
            // see that input end.
            dup2(toServer[0], 0);
            dup2(fromServer[1], 1);
            ::close(toServer[1]);
            ::close(fromServer[0]);
            execl(cli.c_str(), cli.c_str(), "lsp", "--encoding", "Windows-1252", static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit leaves without flushing the output buffers
            // copied from the parent.
            _exit(127);
        }
        ::close(toServer[0]);
        ::close(fromServer[1]);
        // The parent has closed its copies of the child's ends by now, so reading from the server
        // meets an end of file once the server is gone.
        in_ = fdopen(toServer[1], "w");
        out_ = fdopen(fromServer[0], "r");
    }
    ~ServerProcess() {
        // Closing the input first tells the server that nothing more will come; waitpid then
        // blocks until it has ended and clears away its process entry.
        if (in_) fclose(in_);
        if (out_) fclose(out_);
        waitpid(pid_, nullptr, 0);
    }

    void send(const json& message) {
        const std::string framed = quillbox::lsp::Framed(message.dump());
        fwrite(framed.data(), 1, framed.size(), in_);
        // Without the flush the message could stay in this process's buffer while both sides wait
        // for each other.
        fflush(in_);
    }
    json receive() {
        std::size_t length = 0;
        char line[256];
        // Reads header lines up to the blank one. The number starts after the 15 characters of
        // "Content-Length:", and stoul skips the space before it. The body has no line end of its
        // own, so exactly that many bytes are read.
        while (fgets(line, sizeof line, out_) && std::string_view(line) != "\r\n")
            if (std::string_view(line).starts_with("Content-Length:")) length = std::stoul(line + 15);
        std::string body(length, '\0');
        if (fread(body.data(), 1, length, out_) != length) throw std::runtime_error("the server ended");
        return json::parse(body);
    }
    // The answer to the request, the notifications before it set aside.
    json request(int id, const std::string& method, const json& params) {
        send({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}});
        for (;;) {
            // A notification has no id, so it compares as null and is dropped. Diagnostics that
            // arrive during a request are therefore lost to later calls.
            json message = receive();
            if (message.value("id", json()) == id) return message;
        }
    }
    // The server's peak resident memory, in bytes.
    std::uint64_t peakMemory() const {
        // Linux gives the figure in kB: "VmHWM: 51200 kB" becomes 51200 * 1024 = 52,428,800 bytes.
        // It must be read while the server is running; without such a line the result is 0.
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmHWM:")) return std::stoull(line.substr(6)) * 1024;
        return 0;
    }
    void endInput() {
        fclose(in_);
        // The null keeps the destructor from closing the stream a second time.
        in_ = nullptr;
    }

private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

// Positions of resolved uses, picked at random, as {uri, line, character} (the generated
// code is ASCII: a byte column is a UTF-16 column).
std::vector<json> UsePositions(const std::string& projectPath, std::size_t count) {
    // Indexes the project in this process to learn where uses are, apart from the server being
    // measured.
    quillbox::host::LocalFileSystem files;
    quillbox::project::Project project;
    quillbox::project::OpenFile(project, files, projectPath, quillbox::project::OpenStart::NothingOpen, true);
    const quillbox::index::SymbolIndex index = quillbox::index::IndexProject(project, files);
    std::vector<json> positions;
    // The fixed seed asks for the same positions on each run over the same sources.
    std::mt19937 random(7);
    const auto& indexed = index.files();
    // Draws again after a file without references or a use without a valid target, so the project
    // must hold at least one resolved use for the loop to end. A position can be drawn twice.
    while (positions.size() < count) {
        const auto& file = indexed[random() % indexed.size()];
        if (file.references.empty()) continue;
        const auto& reference = file.references[random() % file.references.size()];
        if (!reference.target().valid()) continue;
        // The index counts lines and columns from 1, the protocol from 0.
        positions.push_back({{"textDocument", {{"uri", quillbox::uri::OfFile(*files.nameOnDisk(file.path))}}},
                             {"position", {{"line", reference.line - 1}, {"character", reference.column - 1}}}});
    }
    return positions;
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Measure(const std::string& cli, const std::string& title, const quillbox::bench::GeneratedProjectShape& shape) {
    // The process id keeps runs at the same time out of each other's folders.
    const fs::path folder = fs::temp_directory_path() /
                            ("quillbox-lsp-bench-" + std::to_string(getpid()) + "-" + std::to_string(shape.files));
    fs::remove_all(folder);
    const std::string projectPath = quillbox::bench::WriteGeneratedProject(folder, shape);
    // Writing the project and choosing the positions come before the server starts, so neither
    // counts in its times.
    const std::vector<json> positions = UsePositions(projectPath, 300);

    ServerProcess server(cli);
    const Clock::time_point start = Clock::now();
    server.send({{"jsonrpc", "2.0"},
                 {"id", 0},
                 {"method", "initialize"},
                 {"params", {{"rootUri", quillbox::uri::OfFile(folder.string())}, {"capabilities", json::object()}}}});
    server.send({{"jsonrpc", "2.0"}, {"method", "initialized"}, {"params", json::object()}});
    // Skips the answer to initialize and whatever else comes before the first diagnostics.
    while (server.receive().value("method", "") != "textDocument/publishDiagnostics") {
    }
    const double firstDiagnostics = Milliseconds(Clock::now() - start);

    int id = 1;
    std::cout << title << ": " << quillbox::bench::SourceBytes(folder) / 1024 << " KiB of sources\n";
    std::cout << "  initialize to first diagnostics: " << firstDiagnostics << " ms\n";
    for (const char* method : {"textDocument/definition", "textDocument/references", "textDocument/hover"}) {
        std::vector<double> times;
        // Each position is copied, as the context is added to it. References requests need that
        // context; the other two methods are sent it as well.
        for (json params : positions) {
            params["context"] = {{"includeDeclaration", true}};
            const Clock::time_point asked = Clock::now();
            server.request(id++, method, params);
            times.push_back(Milliseconds(Clock::now() - asked));
        }
        std::cout << "  " << method << ": p50 " << Percentile(times, 0.5) << " ms, p99 " << Percentile(times, 0.99)
                  << " ms\n";
    }

    // Each change adds a Sub nothing calls: the file's diagnostics gain a finding.
    const std::string uri = positions.front()["textDocument"]["uri"];
    const fs::path changed = *quillbox::host::LocalFileSystem().nameOnDisk(uri.substr(7));
    // The edits below change only this text and what the server is told; the file on disk stays as
    // it was.
    std::string text = ReadAll(changed);
    server.send({{"jsonrpc", "2.0"},
                 {"method", "textDocument/didOpen"},
                 {"params", {{"textDocument", {{"uri", uri}, {"languageId", "vb"}, {"version", 1}, {"text", text}}}}}});
    std::vector<double> changes;
    // Twenty changes, versions 2 to 21, each sending the whole text, which grows by one Sub every
    // time.
    for (int version = 2; version < 22; ++version) {
        text += "Private Sub Unused" + std::to_string(version) + "()\r\nEnd Sub\r\n";
        const Clock::time_point sent = Clock::now();
        server.send({{"jsonrpc", "2.0"},
                     {"method", "textDocument/didChange"},
                     {"params",
                      {{"textDocument", {{"uri", uri}, {"version", version}}},
                       {"contentChanges", json::array({{{"text", text}}})}}}});
        // Waiting for the newest name passes over diagnostics still on their way from an earlier
        // change. Versions only rise, so Unused2 is not mistaken for Unused20, which has not been
        // sent yet.
        const std::string added = "Unused" + std::to_string(version);
        for (;;) {
            const json message = server.receive();
            if (message.value("method", "") == "textDocument/publishDiagnostics" && message["params"]["uri"] == uri &&
                message.dump().find(added) != std::string::npos)
                break;
        }
        changes.push_back(Milliseconds(Clock::now() - sent));
    }
    std::cout << "  didChange to its new diagnostics: p50 " << Percentile(changes, 0.5) << " ms, max "
              << Percentile(changes, 1.0) << " ms\n";
    const std::uint64_t peak = server.peakMemory();
    std::cout << "  peak memory: " << peak / (1024 * 1024) << " MiB, "
              << static_cast<double>(peak) / static_cast<double>(quillbox::bench::SourceBytes(folder))
              << " times the sources\n";
    // The protocol wants the answer to shutdown before exit is sent. The server's destructor waits
    // for the process at the end of this function.
    server.request(id++, "shutdown", nullptr);
    server.send({{"jsonrpc", "2.0"}, {"method", "exit"}});
    server.endInput();
    fs::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quillbox_lsp_bench QUILLBOX_CLI\n";
        return 2;
    }
    // Writing to a server that has died would otherwise kill this process by signal; now the write
    // fails and the next receive throws. The setting carries over through execl, so the server
    // starts with the signal ignored too.
    signal(SIGPIPE, SIG_IGN);
    // 175 files of 469 lines make about 82,000; the empty shape below is the default of 500 files
    // with 600 lines.
    Measure(argv[1], "175 files, 82,000 lines", {175, 469, 30});
    Measure(argv[1], "500 files, 300,000 lines", {});
    return 0;
}
