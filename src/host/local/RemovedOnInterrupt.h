#pragma once

#include <string>

namespace quillbox::host {

// A name on disk that SIGINT, SIGTERM or SIGHUP removes before the process ends, for as
// long as the object lives: a half-written file must not outlive an interrupted write.
// The process then exits with 128 plus the signal's number, as shells report it. A signal
// that was ignored, or handled by someone else, when the first name was made keeps that.
class RemovedOnInterrupt {
public:
    enum class Kind {
        File,
        FolderOfFiles,  // a folder and the files in it (no folders inside)
        EmptyFolder,    // removed only when nothing else is left in it, after the others
    };

    RemovedOnInterrupt(const std::string& path, Kind kind);
    ~RemovedOnInterrupt();
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;

private:
    int slot_ = -1;  // -1 when every place was taken: the name is then only removed as usual
};

}  // namespace quillbox::host
