#pragma once

#include "lsp/Diagnostics.h"
#include "lsp/ProjectDiscovery.h"
#include "lsp/ProtocolPositions.h"
#include "lsp/Workspace.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quillbox::lsp {

// The JSON-RPC error codes the server answers with.
enum ErrorCode {
    kParseError = -32700,
    kInvalidRequest = -32600,
    kMethodNotFound = -32601,
    kInvalidParams = -32602,
    kInternalError = -32603,
    kServerNotInitialized = -32002,
    kRequestCancelled = -32800,
};

struct ServerOptions {
    std::string encoding = "Windows-1252";  // of code that is not UTF-8, unless the client names one
};

// The protocol's side of the server: each message in turn, through one table of methods
// that call the features. The diagnostics are made elsewhere (takeDiagnosticsWork hands out
// what to make them from) and come back through publish.
class LanguageServer {
public:
    using Send = std::function<void(const Json& message)>;

    LanguageServer(ServerOptions options, Send send);

    void handle(const Json& message);
    // The answer to a request the client cancelled before it was handled.
    void refuseCancelled(const Json& request);
    // The answer to a message that was no JSON, or whose headers were refused.
    void refuseUnreadable(const std::string& why);

    // Set once the client sent exit: 0 after a shutdown, 1 without one.
    std::optional<int> exitCode() const { return exitCode_; }

    // What to make the diagnostics of each project from whose files changed since the last call.
    std::vector<DiagnosticsSnapshot> takeDiagnosticsWork();
    // Publishes the diagnostics of the files whose diagnostics are not the ones published last:
    // those of their code with check's last findings.
    void publish(MadeDiagnostics made);

    Workspace& workspace() { return *workspace_; }

private:
    using Method = std::function<Json(const Json& params)>;
    using FileMethod = std::function<Json(const FileAt& at, const Json& params)>;

    void buildMethodTable();
    void onFile(const std::string& method, Json empty, FileMethod answer);
    void answer(const Json& id, const std::string& method, const Json& params);
    void notify(const std::string& method, const Json& params);
    void respondError(const Json& id, int code, const std::string& message);

    Json initialize(const Json& params);
    void didOpen(const Json& params);
    void didChange(const Json& params);
    void didClose(const Json& params);
    void didChangeWatchedFiles(const Json& params);
    void changed(const std::string& path, bool onDisk);
    std::optional<FileAt> fileOf(const Json& params);
    std::optional<std::string> pathOf(const Json& params) const;
    std::size_t numberOf(const ServedProject& project);
    Json callsOf(const Json& params, bool incoming);

    ServerOptions options_;
    Send send_;
    PositionEncoding units_ = PositionEncoding::Utf16;
    std::unique_ptr<Workspace> workspace_;
    std::map<std::string, Method> requests_;
    std::map<std::string, std::string> openTexts_;  // the client's text of each open document, by path
    struct Changes {
        bool disk = false;         // a file changed on disk: check runs again
        bool projectFile = false;  // its project file (or a group's project) changed: the model loads anew
    };
    std::map<std::string, Changes> changedProjects_;  // by path
    std::map<std::string, Json> published_;
    std::map<std::string, ProjectDiagnostics> diskFindings_;  // check's last, by project
    bool initialized_ = false;
    bool shutDown_ = false;
    std::optional<int> exitCode_;
};

}  // namespace quillbox::lsp
