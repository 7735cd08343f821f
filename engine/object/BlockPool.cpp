/*
 * Serves small blocks from per-thread free lists and turns to operator new when the list is empty
 * or the size is outside the pool. The size alone picks the list, so Free must be given a size of
 * the same class as the one passed to Allocate.
 */
#include "engine/object/BlockPool.h"

#include <array>
#include <new>

namespace Engine::BlockPool {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool Pooled = false;
#else
constexpr bool Pooled = true;
#endif

constexpr std::size_t Granule = 16;
constexpr std::size_t Classes = 48;  // blocks up to 768 bytes

struct FreeBlock {
    FreeBlock* next;
};

thread_local std::array<FreeBlock*, Classes> freeLists{};

// 0 for sizes the pool does not keep.
std::size_t ClassOf(std::size_t size) {
    // 40 bytes give (40 + 15) / 16 = 3, so list 2 and a 48-byte block.
    const std::size_t k = (size + Granule - 1) / Granule;
    return Pooled && k > 0 && k <= Classes ? k : 0;
}

}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t k = ClassOf(size);
    if (k == 0) return ::operator new(size);
    FreeBlock*& head = freeLists[k - 1];
    if (FreeBlock* block = head) {
        head = block->next;
        return block;
    }
    return ::operator new(k * Granule);
}

void Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t k = ClassOf(size);
    if (k == 0) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = freeLists[k - 1];
    // The link is written into the freed block itself, so the lists need no memory of their own.
    head = ::new (block) FreeBlock{head};
}

}  // namespace Engine::BlockPool
