#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

namespace quorin {

/// Storage for a vector of plain values that starts zeroed and holds memory only where it is written: a
/// large block is mapped straight from the system, whose pages are given zeroed on their first write, and
/// the vector's elements are left as they come, all bytes zero, rather than written over once more. A
/// texture's copy that is filled a few rows at a time, such as a page of glyphs, then costs its rows.
template <class T>
class ZeroedAllocator {
public:
    using value_type = T;

    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        void* block = nullptr;
        if (IsMapped(bytes)) {
            block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (block == MAP_FAILED)
                throw std::bad_alloc();
        } else if (!(block = std::calloc(count, sizeof(T)))) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(block);
    }
    void deallocate(T* block, std::size_t count) noexcept {
        if (IsMapped(count * sizeof(T)))
            munmap(block, count * sizeof(T));
        else
            std::free(block);
    }

    /// An element made without a value is the zero bytes already there.
    template <class U>
    void construct(U* /*element*/) noexcept {}
    template <class U, class... Arguments>
    void construct(U* element, Arguments&&... arguments) {
        ::new (static_cast<void*>(element)) U(std::forward<Arguments>(arguments)...);
    }

    template <class U>
    bool operator==(const ZeroedAllocator<U>& /*other*/) const noexcept {
        return true;
    }

private:
    static constexpr std::size_t kMappedBytes = 64 * 1024;
    static bool IsMapped(std::size_t bytes) { return bytes >= kMappedBytes; }
};

} // namespace quorin
