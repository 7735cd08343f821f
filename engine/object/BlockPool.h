#pragma once

#include <cstddef>

namespace Engine {

// Small blocks kept on free lists once freed, for what the engine makes and frees by the
// hundred: the state behaviours of every bind of an animator, the objects' control blocks.
// One list per 16-byte size class and thread; blocks are never given back to the heap.
// Under a sanitizer every block comes from the heap, so its checks still see each one.
namespace BlockPool {

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;

}  // namespace BlockPool

// An allocator over the pool, for containers and shared control blocks.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Free(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace Engine
