// Heap bytes allocated and not yet freed by this process, for memory figures of benchmarks: the
// program's operator new and delete count every allocation. Include in one source file of a
// benchmark program only.
#pragma once
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long long> gLiveBytes{0};

void* operator new(std::size_t n) {
  void* p = std::malloc(n + 16);
  if (!p) throw std::bad_alloc();
  *static_cast<std::size_t*>(p) = n;
  gLiveBytes += static_cast<long long>(n);
  return static_cast<char*>(p) + 16;
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  if (!p) return;
  char* base = static_cast<char*>(p) - 16;
  gLiveBytes -= static_cast<long long>(*reinterpret_cast<std::size_t*>(base));
  std::free(base);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#pragma GCC diagnostic pop
