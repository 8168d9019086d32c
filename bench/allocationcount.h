#pragma once
// Counts the allocations of the benchmark that includes this header: it
// replaces operator new and malloc (QString's buffers come from malloc) for
// the whole binary. Include it in one source file of a benchmark only.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

namespace {
// Allocations are counted while gCounting is true.
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
void Count() {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size) {
  Count();
  return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
  Count();
  return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
  Count();
  return __libc_realloc(p, size);
}
void free(void* p) {
  __libc_free(p);
}
}

void* operator new(std::size_t size) {
  Count();
  if (void* p = __libc_malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void* p) noexcept {
  __libc_free(p);
}
void operator delete[](void* p) noexcept {
  __libc_free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  __libc_free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  __libc_free(p);
}

namespace {

// What one measured run took: its time and the allocations it made.
struct TMeasured {
  double microseconds;
  long allocations;
};

template <typename F>
TMeasured Measure(F&& run) {
  gAllocations = 0;
  gCounting = true;
  const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  run();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  gCounting = false;
  return {spent.count(), gAllocations.load()};
}

}  // namespace
