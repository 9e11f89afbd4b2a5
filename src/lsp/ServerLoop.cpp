#include "lsp/ServerLoop.h"

#include "base/StreamServers.h"
#include "lsp/MessageFraming.h"

#include <condition_variable>
#include <deque>
#include <istream>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <thread>
#include <variant>

namespace quillbox::lsp {

bool IsCancelledBy(const Json& message, const Json& cancel) {
    const auto params = cancel.find("params");
    if (params == cancel.end() || !params->is_object() || !params->contains("id")) return false;
    return message.is_object() && message.contains("method") && message.contains("id") &&
           message["id"] == (*params)["id"];
}

namespace {

// A message read and not yet handled; cancelled when the client cancelled it meanwhile.
struct QueuedMessage {
    Json message;
    bool cancelled = false;
};

struct FramingFault {
    std::string why;
};
struct InputClosed {};
using Event = std::variant<QueuedMessage, FramingFault, InputClosed, MadeDiagnostics>;

// What the threads share. The reader may outlive the loop (it waits on input after exit),
// so it holds its own reference.
struct Shared {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<Event> events;
    std::deque<DiagnosticsSnapshot> work;
    bool stopping = false;

    void post(Event event) {
        {
            const std::lock_guard lock(mutex);
            events.push_back(std::move(event));
        }
        ready.notify_all();
    }
};

// Cancels in the queue of events the request a $/cancelRequest names.
void CancelQueued(Shared& shared, const Json& cancel) {
    const std::lock_guard lock(shared.mutex);
    for (Event& event : shared.events)
        if (auto* queued = std::get_if<QueuedMessage>(&event); queued && IsCancelledBy(queued->message, cancel)) {
            queued->cancelled = true;
            return;
        }
}

void ReadMessages(std::istream& in, const std::shared_ptr<Shared>& shared) {
    MessageReader reader(in);
    for (;;) {
        FramedRead read = reader.next();
        if (std::holds_alternative<EndOfInput>(read)) break;
        if (const auto* error = std::get_if<FramingError>(&read)) {
            shared->post(FramingFault{error->why});
            continue;
        }
        Json message = Json::parse(std::get<std::string>(read), nullptr, /*allow_exceptions=*/false);
        if (message.is_discarded()) {
            shared->post(FramingFault{"the message is no JSON"});
            continue;
        }
        if (message.is_object() && message.value("method", Json()) == "$/cancelRequest") CancelQueued(*shared, message);
        shared->post(QueuedMessage{std::move(message)});
    }
    shared->post(InputClosed{});
}

// Makes the diagnostics of the snapshots in turn, from each project's model kept here; a
// newer snapshot of a project replaces one still waiting.
void MakeDiagnostics(const std::shared_ptr<Shared>& shared) {
    std::map<std::string, DiagnosticsMemory> models;  // by project path
    for (;;) {
        DiagnosticsSnapshot snapshot;
        {
            std::unique_lock lock(shared->mutex);
            shared->ready.wait(lock, [&] { return shared->stopping || !shared->work.empty(); });
            if (shared->stopping) return;
            snapshot = std::move(shared->work.front());
            shared->work.pop_front();
        }
        try {
            MadeDiagnostics made = DiagnoseProject(snapshot, models[snapshot.project.path]);
            // The index is let go before the answer goes out, so that the change the client
            // sends next need not copy it.
            snapshot = {};
            shared->post(std::move(made));
        } catch (const std::exception&) {
            // A project whose diagnostics cannot be made keeps those it had.
        }
    }
}

void Queue(Shared& shared, std::vector<DiagnosticsSnapshot> snapshots) {
    if (snapshots.empty()) return;
    {
        const std::lock_guard lock(shared.mutex);
        for (DiagnosticsSnapshot& snapshot : snapshots) {
            // What the replaced one was to do, the newer one does too.
            std::erase_if(shared.work, [&](const DiagnosticsSnapshot& waiting) {
                if (waiting.project.path != snapshot.project.path) return false;
                snapshot.checkDisk |= waiting.checkDisk;
                snapshot.reloadModel |= waiting.reloadModel;
                return true;
            });
            shared.work.push_back(std::move(snapshot));
        }
    }
    shared.ready.notify_all();
}

}  // namespace

int ServeLanguage(std::istream& in, std::ostream& out, ServerOptions options) {
    auto shared = std::make_shared<Shared>();
    LanguageServer server(std::move(options), [&out](const Json& message) {
        out << Framed(message.dump(-1, ' ', false, Json::error_handler_t::replace)) << std::flush;
    });
    std::thread reader(ReadMessages, std::ref(in), shared);
    std::thread diagnostics(MakeDiagnostics, shared);
    bool inputClosed = false;
    while (!inputClosed && !server.exitCode()) {
        Event event;
        {
            std::unique_lock lock(shared->mutex);
            shared->ready.wait(lock, [&] { return !shared->events.empty(); });
            event = std::move(shared->events.front());
            shared->events.pop_front();
        }
        if (auto* queued = std::get_if<QueuedMessage>(&event)) {
            if (queued->cancelled)
                server.refuseCancelled(queued->message);
            else
                server.handle(queued->message);
            Queue(*shared, server.takeDiagnosticsWork());
        } else if (const auto* fault = std::get_if<FramingFault>(&event)) {
            server.refuseUnreadable(fault->why);
        } else if (auto* made = std::get_if<MadeDiagnostics>(&event)) {
            server.publish(std::move(*made));
        } else {
            inputClosed = true;
        }
    }
    {
        const std::lock_guard lock(shared->mutex);
        shared->stopping = true;
    }
    shared->ready.notify_all();
    diagnostics.join();
    if (inputClosed)
        reader.join();
    else
        reader.detach();
    return server.exitCode().value_or(1);
}

namespace {

// `quillbox-cli lsp` starts the server by this name.
const bool kAdded = base::AddStreamServer("lsp", [](const std::string& encoding, std::istream& in, std::ostream& out) {
    return ServeLanguage(in, out, ServerOptions{encoding});
});

}  // namespace

}  // namespace quillbox::lsp
