#pragma once

#include <cstddef>

// Readies the process's heap for one large piece of work, such as reading a farm file of tens of megabytes into its
// tree. The first touch of each fresh page of memory costs a page fault, and a large tree touches tens of thousands of
// pages; here the heap moves on to a huge-page boundary, its next AReserve bytes (address space, not memory yet) are
// set aside at once and asked to be backed by huge pages where the system allows, so that a fault brings in 2 MiB
// instead of 4 KiB, and the first of those huge pages is brought in at once (a small farm's whole tree fits in it).
// Memory that is never touched is never used. Call it once, at start-up, before the work allocates. A build with AddressSanitizer
// (which brings its own allocator) and a system that refuses any step simply go on with the ordinary heap.
void PrepareHeapForLargeWork(std::size_t AReserve);

// Gives the whole pages of memory within [AFirst, AFirst + ACount) back to the system; the part of a page at either
// end stays. The memory stays the caller's and may be written again, but what it held is gone: it reads as zeros.
// For a large buffer read once from front to back, whose read part would otherwise stay resident beside what the
// reading builds. A system that refuses simply keeps the pages.
void ReleaseResidentPages(void* AFirst, std::size_t ACount);
