#pragma once

#include <cstddef>

// The heap bytes a stretch of code holds, counted by this program's own operator new and
// delete (linked into the benchmark programs that measure memory, and only those).
namespace quillbox::bench {

struct AllocatedBytes {
    std::ptrdiff_t live = 0;  // held now, above what was held when counting started
    std::ptrdiff_t peak = 0;  // the most held at once since counting started
};

// Counts from zero on, until StopCounting; a block allocated before is not counted when
// it is freed either, so only what the stretch itself allocates is seen.
void StartCounting();
AllocatedBytes CountedSoFar();
void StopCounting();

}  // namespace quillbox::bench
