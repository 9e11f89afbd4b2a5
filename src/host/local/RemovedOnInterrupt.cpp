#include "host/local/RemovedOnInterrupt.h"

#include <array>
#include <atomic>
#include <climits>
#include <cstring>
#include <filesystem>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace quillbox::host {

namespace {

// The handler reads these while any thread may change them, so they are fixed places of
// plain bytes with an atomic state, nothing it would have to allocate or lock.
enum State : int { kFree, kFilling, kReady };

struct Place {
    std::atomic<int> state{kFree};
    RemovedOnInterrupt::Kind kind = RemovedOnInterrupt::Kind::File;
    char path[PATH_MAX] = {};
};

std::array<Place, 64> places;

constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

// Removes the files of a folder, then the folder; only calls safe in a signal handler.
void RemoveFolderOfFiles(const char* path) {
    const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder >= 0) {
        alignas(8) char entries[4096];
        ssize_t size = 0;
        while ((size = ::getdents64(folder, entries, sizeof entries)) > 0) {
            for (ssize_t at = 0; at < size;) {
                const auto* entry = reinterpret_cast<const struct dirent64*>(entries + at);
                const bool dots = std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0;
                if (!dots) ::unlinkat(folder, entry->d_name, 0);
                at += entry->d_reclen;
            }
        }
        ::close(folder);
    }
    ::rmdir(path);
}

bool Ready(const Place& place, RemovedOnInterrupt::Kind kind) {
    return place.state.load() == kReady && place.kind == kind;
}

// The empty folders go in as many rounds as it takes for a folder to empty by its
// folders inside going first, whatever order they were named in.
void RemoveEmptyFolders() {
    for (bool removed = true; removed;) {
        removed = false;
        for (const Place& place : places)
            if (Ready(place, RemovedOnInterrupt::Kind::EmptyFolder) && ::rmdir(place.path) == 0) removed = true;
    }
}

extern "C" void RemoveAndExit(int signal) {
    for (const Place& place : places) {
        if (Ready(place, RemovedOnInterrupt::Kind::File)) ::unlink(place.path);
        if (Ready(place, RemovedOnInterrupt::Kind::FolderOfFiles)) RemoveFolderOfFiles(place.path);
    }
    RemoveEmptyFolders();
    ::_exit(128 + signal);
}

// Only where the signal still ends the process as the system does: nohup's ignored SIGHUP,
// or a handler someone else set, stays as it is.
void HandleSignals() {
    for (const int signal : kSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
        struct sigaction removing {};
        removing.sa_handler = RemoveAndExit;
        sigfillset(&removing.sa_mask);
        ::sigaction(signal, &removing, nullptr);
    }
}

}  // namespace

RemovedOnInterrupt::RemovedOnInterrupt(const std::string& path, Kind kind) {
    static std::once_flag handled;
    std::call_once(handled, HandleSignals);
    std::error_code error;
    const std::string absolute = std::filesystem::absolute(path, error).string();
    if (error || absolute.size() >= PATH_MAX) return;
    for (std::size_t i = 0; i < places.size(); ++i) {
        int expected = kFree;
        if (!places[i].state.compare_exchange_strong(expected, kFilling)) continue;
        places[i].kind = kind;
        std::memcpy(places[i].path, absolute.c_str(), absolute.size() + 1);
        places[i].state.store(kReady);
        slot_ = static_cast<int>(i);
        return;
    }
}

RemovedOnInterrupt::~RemovedOnInterrupt() {
    if (slot_ >= 0) places[static_cast<std::size_t>(slot_)].state.store(kFree);
}

}  // namespace quillbox::host
