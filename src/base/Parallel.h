#pragma once

#include <cstddef>
#include <functional>

namespace quillbox {

// Runs work(0) ... work(count - 1), each once, on up to one thread per processor and
// per few pieces (the caller's among them), and returns when all are done. work must be
// safe to run on several threads at once; the order of the calls is unspecified.
void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

// The processors this process may run on.
std::size_t ProcessorsToUse();

// Runs work(0) ... work(threads - 1) at once, each on a thread of its own (work(0) on the
// caller's), and returns when all are done.
void RunOnThreads(std::size_t threads, const std::function<void(std::size_t)>& work);

}  // namespace quillbox
