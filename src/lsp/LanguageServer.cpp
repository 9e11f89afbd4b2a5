/*
 * Takes the client's JSON-RPC messages and sends back answers and diagnostics. handle tells
 * requests from notifications; requests are looked up in a table built by the constructor, and
 * notifications change the open texts or reload files. Each such change marks the projects it
 * touches, takeDiagnosticsWork turns the marks into snapshots, and publish takes the finished
 * diagnostics and sends the lists that differ from the last ones sent. Until initialize has
 * succeeded, other requests are refused and notifications but exit are dropped.
 */
#include "lsp/LanguageServer.h"

#include "base/NameAndVersion.h"
#include "base/Uri.h"
#include "lsp/DocumentChanges.h"
#include "lsp/Features.h"

#include <algorithm>

namespace quillbox::lsp {

namespace {

// A request the server cannot answer as asked: its error code and why.
struct Refusal {
    int code;
    std::string message;
};

// A missing member, or an object that is none, gives a shared null, so calls can be nested without
// a test at each step. Otherwise the result is a reference into the object and must not outlive
// it.
const Json& Member(const Json& object, const char* name) {
    static const Json kNone;
    if (!object.is_object()) return kNone;
    const auto found = object.find(name);
    return found == object.end() ? kNone : *found;
}

// A missing member and one of another type both give the empty string, so callers cannot tell
// these from a text that is empty.
std::string StringMember(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// The folders of initialize: its workspace folders, else its root.
std::vector<std::string> WorkspaceFolders(const Json& params) {
    std::vector<std::string> folders;
    const Json& listed = Member(params, "workspaceFolders");
    if (listed.is_array())
        for (const Json& folder : listed)
            if (std::optional<std::string> path = PathOfUri(StringMember(folder, "uri"))) folders.push_back(*path);
    // Tests the folders found, not whether a list was sent: a list in which no entry gives a path
    // falls back to the root as well.
    if (folders.empty())
        if (std::optional<std::string> path = PathOfUri(StringMember(params, "rootUri"))) folders.push_back(*path);
    if (folders.empty() && !StringMember(params, "rootPath").empty())
        folders.push_back(StringMember(params, "rootPath"));
    return folders;
}

bool OffersUtf8(const Json& params) {
    const Json& offered = Member(Member(Member(params, "capabilities"), "general"), "positionEncodings");
    return offered.is_array() && std::find(offered.begin(), offered.end(), "utf-8") != offered.end();
}

Json Capabilities(PositionEncoding units) {
    // The protocol's number for changes sent as ranges; ApplyChange takes these and whole texts
    // alike.
    constexpr int kIncremental = 2;
    Json legend = {{"tokenTypes", SemanticTokenTypes()}, {"tokenModifiers", Json::array()}};
    return {{"positionEncoding", units == PositionEncoding::Utf8 ? "utf-8" : "utf-16"},
            {"textDocumentSync", {{"openClose", true}, {"change", kIncremental}}},
            {"documentSymbolProvider", true},
            {"workspaceSymbolProvider", true},
            {"definitionProvider", true},
            {"referencesProvider", true},
            {"documentHighlightProvider", true},
            {"hoverProvider", true},
            {"callHierarchyProvider", true},
            {"semanticTokensProvider", {{"legend", legend}, {"full", true}}},
            {"foldingRangeProvider", true}};
}

}  // namespace

// The workspace reads the encoding from the member, since the parameter has been moved from by
// then. Members are set up in the order of their declaration, so options_ has to be declared
// before workspace_.
LanguageServer::LanguageServer(ServerOptions options, Send send)
    : options_(std::move(options)),
      send_(std::move(send)),
      workspace_(std::make_unique<Workspace>(options_.encoding)) {
    // The table's functions hold this server's address, so they would not follow it if it were
    // copied or moved.
    buildMethodTable();
}

// Registers a request about one document. When the parameters name no served file the client gets
// the given empty result, not an error.
void LanguageServer::onFile(const std::string& method, Json empty, FileMethod answer) {
    requests_[method] = [this, empty = std::move(empty), answer = std::move(answer)](const Json& params) {
        const std::optional<FileAt> at = fileOf(params);
        return at ? answer(*at, params) : empty;
    };
}

void LanguageServer::buildMethodTable() {
    requests_["initialize"] = [this](const Json& params) { return initialize(params); };
    // Only sets the flag: this request is still answered, with null, and answer refuses those
    // after it.
    requests_["shutdown"] = [this](const Json&) {
        shutDown_ = true;
        return Json();
    };
    // The two empty results: null for requests that give one thing, an empty array for those that
    // give a list.
    const Json none;
    const Json nothing = Json::array();
    onFile("textDocument/definition", none,
           [this](const FileAt& at, const Json& params) { return Definition(at, Member(params, "position"), units_); });
    onFile("textDocument/references", nothing, [this](const FileAt& at, const Json& params) {
        // Comparing with true makes a missing or non-boolean member count as false, where reading
        // it as a bool would throw.
        const bool withDeclaration = Member(Member(params, "context"), "includeDeclaration") == true;
        return References(at, Member(params, "position"), withDeclaration, units_);
    });
    onFile("textDocument/documentHighlight", nothing, [this](const FileAt& at, const Json& params) {
        return DocumentHighlight(at, Member(params, "position"), units_);
    });
    onFile("textDocument/hover", none,
           [this](const FileAt& at, const Json& params) { return Hover(at, Member(params, "position"), units_); });
    onFile("textDocument/documentSymbol", nothing,
           [this](const FileAt& at, const Json&) { return DocumentSymbols(at, units_); });
    onFile("textDocument/semanticTokens/full", Json{{"data", Json::array()}},
           [this](const FileAt& at, const Json&) { return SemanticTokens(at, units_); });
    onFile("textDocument/foldingRange", nothing, [](const FileAt& at, const Json&) { return FoldingRanges(at); });
    onFile("textDocument/prepareCallHierarchy", none, [this](const FileAt& at, const Json& params) {
        // The project's number goes out with the item and comes back in the calls requests, where
        // callsOf looks the project up by it.
        return PrepareCallHierarchy(at, Member(params, "position"), units_, numberOf(*at.project));
    });
    requests_["callHierarchy/incomingCalls"] = [this](const Json& params) { return callsOf(params, true); };
    requests_["callHierarchy/outgoingCalls"] = [this](const Json& params) { return callsOf(params, false); };
    requests_["workspace/symbol"] = [this](const Json& params) {
        return WorkspaceSymbols(*workspace_, StringMember(params, "query"), units_);
    };
}

void LanguageServer::handle(const Json& message) {
    if (!message.is_object() || Member(message, "jsonrpc") != "2.0") {
        // Without an id in the message, Member gives null, and the error goes out with that as its
        // id.
        respondError(Member(message, "id"), kInvalidRequest, "not a JSON-RPC 2.0 message");
        return;
    }
    const Json& method = Member(message, "method");
    if (!method.is_string()) return;  // a response to us: the server asks nothing
    const Json& params = Member(message, "params");
    // The presence of an id alone makes a request, so even an id of null gets an answer.
    if (message.contains("id"))
        answer(message["id"], method.get<std::string>(), params);
    else
        notify(method.get<std::string>(), params);
}

void LanguageServer::answer(const Json& id, const std::string& method, const Json& params) {
    if (!initialized_ && method != "initialize")
        return respondError(id, kServerNotInitialized, "initialize comes first");
    // Stands after the test for initialize and applies to every method, so a second shutdown is
    // refused too.
    if (shutDown_) return respondError(id, kInvalidRequest, "the server was shut down");
    const auto found = requests_.find(method);
    if (found == requests_.end()) return respondError(id, kMethodNotFound, "no method " + method);
    // The order of the handlers matters. Refusal derives from nothing and needs its own, and
    // Json::exception derives from std::exception, so it must come first for malformed parameters
    // to be told from internal errors.
    try {
        send_({{"jsonrpc", "2.0"}, {"id", id}, {"result", found->second(params)}});
    } catch (const Refusal& refusal) {
        respondError(id, refusal.code, refusal.message);
    } catch (const Json::exception& error) {
        respondError(id, kInvalidParams, error.what());
    } catch (const std::exception& error) {
        respondError(id, kInternalError, error.what());
    }
}

void LanguageServer::notify(const std::string& method, const Json& params) {
    // Handled before the test for initialize, so the client can end the server at any time. The
    // exit code is 0 only if shutdown came first.
    if (method == "exit") {
        exitCode_ = shutDown_ ? 0 : 1;
        return;
    }
    if (!initialized_) return;
    try {
        // A method that matches none of these is passed over in silence, since a notification gets
        // no error.
        if (method == "textDocument/didOpen")
            didOpen(params);
        else if (method == "textDocument/didChange")
            didChange(params);
        else if (method == "textDocument/didClose")
            didClose(params);
        else if (method == "workspace/didChangeWatchedFiles")
            didChangeWatchedFiles(params);
    } catch (const std::exception&) {
        // A notification has no answer: one the server cannot follow changes nothing.
    }
}

void LanguageServer::respondError(const Json& id, int code, const std::string& message) {
    send_({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
}

// Answers a request without running it: only its id is used, as the client still waits for a
// response to that id.
void LanguageServer::refuseCancelled(const Json& request) {
    respondError(Member(request, "id"), kRequestCancelled, "the request was cancelled");
}

void LanguageServer::refuseUnreadable(const std::string& why) {
    // The id is null because it cannot be known for a message that could not be read.
    respondError(nullptr, kParseError, why);
}

Json LanguageServer::initialize(const Json& params) {
    if (initialized_) throw Refusal{kInvalidRequest, "initialize came before"};
    const std::string encoding = StringMember(Member(params, "initializationOptions"), "encoding");
    // The client's encoding wins over the one from the options. The workspace is replaced whole,
    // so this has to come before its folders are loaded.
    if (!encoding.empty()) workspace_ = std::make_unique<Workspace>(encoding);
    // Has to be settled before Capabilities tells the client which units its positions are in; all
    // later requests count in them. UTF-16 is what the protocol assumes when nothing else is
    // agreed.
    units_ = OffersUtf8(params) ? PositionEncoding::Utf8 : PositionEncoding::Utf16;
    workspace_->load(WorkspaceFolders(params));
    // Marks each project for a disk check and a model load, so the first diagnostics are made
    // without waiting for a change.
    for (const auto& project : workspace_->projects()) changedProjects_[project->path] = {true, true};
    // Set only after loading: if that throws, the client gets an error and may send initialize
    // again.
    initialized_ = true;
    return {{"capabilities", Capabilities(units_)},
            {"serverInfo", {{"name", "quillbox"}, {"version", NameAndVersion()}}}};
}

std::optional<std::string> LanguageServer::pathOf(const Json& params) const {
    return PathOfUri(StringMember(Member(params, "textDocument"), "uri"));
}

std::optional<FileAt> LanguageServer::fileOf(const Json& params) {
    const std::optional<std::string> path = pathOf(params);
    return path ? workspace_->locate(*path) : std::nullopt;
}

// Finds the project by its address, so it must be the workspace's own object and not a copy. One
// that is not there gives the number of projects.
std::size_t LanguageServer::numberOf(const ServedProject& project) {
    const auto& projects = workspace_->projects();
    return static_cast<std::size_t>(
        std::find_if(projects.begin(), projects.end(), [&](const auto& served) { return served.get() == &project; }) -
        projects.begin());
}

Json LanguageServer::callsOf(const Json& params, bool incoming) {
    const Json& data = Member(Member(params, "item"), "data");
    const auto& projects = workspace_->projects();
    // A missing or unusable number becomes the count of projects, which the next line turns away:
    // with two projects it is 2, and the answer is an empty list.
    const std::size_t number = CountOf(Member(data, "project")).value_or(projects.size());
    if (number >= projects.size()) return Json::array();
    ServedProject& project = *projects[number];
    // Reading a number from null throws, so an item without these members ends as an
    // invalid-parameters error in answer.
    const index::SymbolId symbol{Member(data, "file").get<std::uint32_t>(), Member(data, "local").get<std::uint32_t>()};
    // The item may be older than the index, so its numbers can lie past the end. The file is
    // tested first, because the second test uses it as an index.
    if (symbol.file >= project.index->files().size() ||
        symbol.local >= project.index->files()[symbol.file].symbols.size())
        return Json::array();
    return incoming ? IncomingCalls(project, number, symbol, units_) : OutgoingCalls(project, number, symbol, units_);
}

void LanguageServer::didOpen(const Json& params) {
    const std::optional<std::string> path = pathOf(params);
    if (!path) return;
    openTexts_[*path] = StringMember(Member(params, "textDocument"), "text");
    workspace_->setOpenText(*path, openTexts_[*path]);
    published_.erase(*path);  // a client may have dropped what came before the file was open
    // The disk has not changed, so the code's diagnostics are made anew and check's stay.
    changed(*path, false);
}

void LanguageServer::didChange(const Json& params) {
    const std::optional<std::string> path = pathOf(params);
    // A document that was not opened has no text here for the ranges to refer to.
    if (!path || !openTexts_.contains(*path)) return;
    std::string& text = openTexts_[*path];
    const Json& changes = Member(params, "contentChanges");
    if (!changes.is_array()) return;
    // Each change applies to the result of the one before, so the order must be kept: after a
    // first change inserts a line at the top, the second one's line numbers already count it.
    for (const Json& change : changes) ApplyChange(text, change, units_);
    workspace_->setOpenText(*path, text);
    changed(*path, false);
}

void LanguageServer::didClose(const Json& params) {
    const std::optional<std::string> path = pathOf(params);
    // erase gives 0 for a document that was not open, and then there is nothing to close.
    if (!path || !openTexts_.erase(*path)) return;
    workspace_->closeText(*path);
    changed(*path, false);
}

void LanguageServer::didChangeWatchedFiles(const Json& params) {
    const Json& changes = Member(params, "changes");
    if (!changes.is_array()) return;
    for (const Json& change : changes)
        if (std::optional<std::string> path = PathOfUri(StringMember(change, "uri"))) {
            // Reloading comes before marking, so that the projects are compared with the path as
            // they stand after it.
            workspace_->reloadFromDisk(*path);
            changed(*path, true);
        }
}

// The projects that serve the file, or whose project file it is, make their diagnostics anew
// (check's too when the file changed on disk).
void LanguageServer::changed(const std::string& path, bool onDisk) {
    for (const auto& project : workspace_->projects()) {
        const bool projectFile = project->path == path || project->reads(path);
        if (!projectFile &&
            std::find(project->filePaths.begin(), project->filePaths.end(), path) == project->filePaths.end())
            continue;
        // Creates the entry if there is none. Even with both flags false it is enough to have the
        // project's code diagnosed again.
        Changes& changes = changedProjects_[project->path];
        // Flags are only added until the work is taken: an edit after a change on disk must not
        // cancel the check still due.
        changes.disk |= onDisk;
        // The model is loaded anew only for a project file changed on disk, not for one edited in
        // the client.
        changes.projectFile |= projectFile && onDisk;
    }
}

std::vector<DiagnosticsSnapshot> LanguageServer::takeDiagnosticsWork() {
    std::vector<DiagnosticsSnapshot> work;
    for (const auto& [path, changes] : changedProjects_)
        for (const auto& project : workspace_->projects())
            if (project->path == path) {
                // Must come before the reset below: the copy in the snapshot then holds the model,
                // which the kept model can take over instead of loading it again.
                work.push_back({*project, workspace_->files().texts(), units_, changes.disk, changes.projectFile});
                project->model.reset();  // the snapshot hands it over
            }
    // The marks now live in the snapshots; changes from here on count towards the next batch.
    changedProjects_.clear();
    return work;
}

void LanguageServer::publish(MadeDiagnostics made) {
    // Check's last findings are kept by project, so a run that did not check the disk shows them
    // again beside the new ones for the code.
    ProjectDiagnostics& disk = diskFindings_[made.project];
    if (made.disk) disk = std::move(*made.disk);
    ProjectDiagnostics& lists = made.code;
    for (const auto& [path, found] : disk) {
        Json& list = lists[path];
        // A path that only check names, such as the project file, has no list from the code yet,
        // and inserting needs an array.
        if (list.is_null()) list = Json::array();
        list.insert(list.end(), found.begin(), found.end());
    }
    for (auto& [path, list] : lists) {
        Json& last = published_[path];
        if (last.is_null()) last = Json::array();  // nothing published is as good as none found
        // Only lists that differ are sent. A file that had two findings and now has none differs,
        // so its empty list goes out and clears them in the client.
        if (last == list) continue;
        // Moved before sending, so the message is built from the kept list and both are the same.
        last = std::move(list);
        send_({{"jsonrpc", "2.0"},
               {"method", "textDocument/publishDiagnostics"},
               {"params", {{"uri", uri::OfFile(path)}, {"diagnostics", last}}}});
    }
}

}  // namespace quillbox::lsp
