/*
 * Replaces the process's C allocation functions with wrappers that add one to a per-thread counter
 * and pass the request on to glibc's own entry points. AllocationCount reads that counter, so a
 * caller reads it before and after some work and subtracts. It counts requests, not bytes, and
 * freeing leaves it as it is.
 */
#include "allocations.h"

#include <cstddef>

// Taking malloc itself counts what C libraries allocate as well as what new does.
extern "C" {
// The wrappers need these names: a call to malloc from inside malloc would come back to the
// wrapper without end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);
}

namespace {
thread_local std::int64_t count = 0;
}

std::int64_t bench::AllocationCount() {
    return count;
}

extern "C" {

void* malloc(std::size_t size) {
    ++count;
    return __libc_malloc(size);
}

void* calloc(std::size_t number, std::size_t size) {
    ++count;
    return __libc_calloc(number, size);
}

void* realloc(void* memory, std::size_t size) {
    ++count;
    return __libc_realloc(memory, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    ++count;
    return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    ++count;
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    ++count;
    *memory = __libc_memalign(alignment, size);
    return *memory ? 0 : 12;  // ENOMEM
}

void free(void* memory) {
    __libc_free(memory);
}
}
