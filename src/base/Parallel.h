#pragma once

#include <cstddef>
#include <functional>

namespace quillbox {

// Runs work(0) ... work(count - 1), each once, on up to one thread per processor and
// per few pieces (the caller's among them), and then(i) on the calling thread in the order of i, each as
// soon as work(i) is done: the results of work can be gathered in order while later ones
// are still being made. Returns when all are done. work must be safe to run on several
// threads at once.
void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work,
                   const std::function<void(std::size_t)>& then = {});

}  // namespace quillbox
