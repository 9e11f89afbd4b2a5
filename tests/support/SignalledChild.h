#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace quillbox::testing {

// Runs work in a child process, which calls ready once it is mid-way (its files open,
// nothing committed) and is then sent signal; the child's wait status, or -1 when no
// child could be made or it ended before it was ready.
inline int StatusAfterSignal(const std::function<void(const std::function<void()>& ready)>& work, int signal) {
    int pipe[2];
    if (::pipe(pipe) != 0) return -1;
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::close(pipe[0]);
        work([&] {
            const char byte = 1;
            if (::write(pipe[1], &byte, 1) == 1)
                while (true) ::pause();
        });
        ::_exit(99);  // work ended without being ready
    }
    ::close(pipe[1]);
    char byte = 0;
    const bool ready = ::read(pipe[0], &byte, 1) == 1;
    ::close(pipe[0]);
    if (ready) ::kill(child, signal);
    int status = 0;
    ::waitpid(child, &status, 0);
    return ready ? status : -1;
}

}  // namespace quillbox::testing
