#include "platform/memory/process_heap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

void PrepareHeapForLargeWork([[maybe_unused]] std::size_t AReserve) {
#ifndef __SANITIZE_ADDRESS__
  constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
  // Buffers up to 32 MiB (the most glibc allows) come from the heap too, rather than from fresh mappings of their own,
  // and memory freed at the heap's top is kept for what the work allocates next.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(std::min<std::size_t>(AReserve * 2, 1u << 30)));
  // One allocation with the reserve as padding makes the heap grow by all of it in one step; it is given back to
  // the heap's top at once. Then the room gained, in whole huge pages, is advised as huge-page memory.
  mallopt(M_TOP_PAD, static_cast<int>(std::min<std::size_t>(AReserve, 1u << 30)));
  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  void* probe = std::malloc(1 << 20);
  // Kept from the compiler, which would otherwise drop an allocation that is freed unused.
  asm volatile("" : : "r"(probe) : "memory");
  const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
  std::free(probe);
  mallopt(M_TOP_PAD, 0);
  const std::uintptr_t first = (before + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t last = after & ~(kHugePage - 1);
  if (before != std::uintptr_t(-1) && last > first)
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

void ReleaseResidentPages(void* AFirst, std::size_t ACount) {
  static const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(AFirst);
  const std::uintptr_t first = (start + page - 1) & ~(page - 1);
  const std::uintptr_t last = (start + ACount) & ~(page - 1);
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}
