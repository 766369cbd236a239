#pragma once

#include <cstdint>
#include <string>

class TMemoryStream;

// The most bytes a stored file may hold, and the most a zipped stored form may unzip to: 64 MiB, eight times the
// largest farm made so far (900 blocks and 3 300 mobs unzip to 8.5 MB). A source past it is refused before its bytes
// are read or inflated, so that a mistaken or hostile file costs milliseconds, not gigabytes.
inline constexpr uint64_t kMaxStoredBytes = uint64_t(64) << 20;

// The refusal's sentence: "The file is too large to read: 3221225472 bytes, more than the limit of 67108864 bytes
// (64 MiB)."; ASize is a lower bound ("more than" it) when AAtLeast, as for a stream that ran past the limit.
std::string TooLargeMessage(uint64_t ASize, bool AAtLeast);

// Makes room in AStream for a stored form written whole in memory, up to the largest one a read accepts, as address
// space alone: its pages become resident as they are written, and the buffer is never moved or copied as the form
// grows. For the file forms of a whole tree, written once and then deflated or digested.
void ReserveStoredForm(TMemoryStream& AStream);
