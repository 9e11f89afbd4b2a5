/*
 * Replaces the global operator new and delete so that heap use can be counted between
 * StartCounting and StopCounting. Each block gets a header in front of it, whose first byte
 * records whether counting was on when the block was made. Free goes by that byte and not by the
 * current switch, so live falls only for blocks that had raised it. The totals are atomics, since
 * allocations can come from several threads.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace quillbox::bench {

namespace {

// A block's header: whether it was counted, and the 16 bytes that keep its payload aligned.
constexpr std::size_t kHeader = 16;
constexpr unsigned char kCounted = 1;

std::atomic<bool> counting{false};
std::atomic<std::ptrdiff_t> live{0};
std::atomic<std::ptrdiff_t> peak{0};

void NoteAllocated(std::ptrdiff_t bytes) {
    const std::ptrdiff_t now = live.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::ptrdiff_t seen = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads seen with the current peak, so the loop ends once this total is
    // stored or another thread has stored one at least as high.
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
}

// What the block gives its caller: what a plain allocation of the size would have held.
std::ptrdiff_t PayloadBytes(unsigned char* block) {
    // Goes by the size malloc reports for the block, so allocation and release count the same
    // number without the size being stored.
    return static_cast<std::ptrdiff_t>(malloc_usable_size(block) - kHeader);
}

void* Allocate(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block) return nullptr;
    const bool counted = counting.load(std::memory_order_relaxed);
    block[0] = counted ? kCounted : 0;
    if (counted) NoteAllocated(PayloadBytes(block));
    return block + kHeader;
}

void Free(void* payload) {
    if (!payload) return;
    auto* block = static_cast<unsigned char*>(payload) - kHeader;
    if (block[0] == kCounted)
        live.fetch_sub(PayloadBytes(block), std::memory_order_relaxed);
    std::free(block);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* payload = Allocate(size)) return payload;
    throw std::bad_alloc();
}

}  // namespace

void StartCounting() {
    // The totals are zeroed before the switch goes on, so that the first counted blocks are not
    // wiped out again.
    live = 0;
    peak = 0;
    counting = true;
}

AllocatedBytes CountedSoFar() { return {live.load(), peak.load()}; }

void StopCounting() { counting = false; }

}  // namespace quillbox::bench

void* operator new(std::size_t size) { return quillbox::bench::AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return quillbox::bench::AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return quillbox::bench::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return quillbox::bench::Allocate(size); }
void operator delete(void* payload) noexcept { quillbox::bench::Free(payload); }
void operator delete[](void* payload) noexcept { quillbox::bench::Free(payload); }
void operator delete(void* payload, std::size_t) noexcept { quillbox::bench::Free(payload); }
void operator delete[](void* payload, std::size_t) noexcept { quillbox::bench::Free(payload); }
void operator delete(void* payload, const std::nothrow_t&) noexcept { quillbox::bench::Free(payload); }
void operator delete[](void* payload, const std::nothrow_t&) noexcept { quillbox::bench::Free(payload); }
