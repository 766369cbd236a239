#include "platform/memory/process_heap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/memory/leak_check.h"

// madvise's request to make a range into huge pages at once (Linux 6.1), which the C library's headers may lack.
#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25
#endif

void PrepareHeapForLargeWork([[maybe_unused]] std::size_t AReserve) {
#ifndef TOVREL_ADDRESS_SANITIZER
  constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
  // Buffers up to 32 MiB (the most glibc allows) come from the heap too, rather than from fresh mappings of their own,
  // and memory freed at the heap's top is kept for what the work allocates next.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(std::min<std::size_t>(AReserve * 2, 1u << 30)));
  // The heap goes on from the next huge-page boundary: the break is moved there first (the addresses passed over are
  // never touched), so that the room gained below lies in whole huge pages from its first byte.
  const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (start != std::uintptr_t(-1) && (start & (kHugePage - 1)) != 0)
    sbrk(static_cast<std::intptr_t>(((start + kHugePage - 1) & ~(kHugePage - 1)) - start));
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
  if (before != std::uintptr_t(-1) && last > first) {
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    // The allocator has already written its bookkeeping into the first of those huge pages, so that page would stay
    // in small pages and take a fault for each one the work touches (hundreds even for a small farm). It is made a
    // huge page now, in one step; a system that cannot simply leaves it as it is.
    madvise(reinterpret_cast<void*>(first), kHugePage, MADV_COLLAPSE);
  }
#endif
}

void ReleaseResidentPages(void* AFirst, std::size_t ACount) {
  static const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(AFirst);
  const std::uintptr_t first = (start + page - 1) & ~(page - 1);
  const std::uintptr_t last = (start + ACount) & ~(page - 1);
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}
