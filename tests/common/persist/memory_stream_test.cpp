/*
 * Checks a growable byte stream with one position shared by reads and writes. Data is written at
 * that position, which is then moved back to read it. Besides plain access, the tests cover three
 * special modes: handing finished pieces to a callback, giving back memory already read, and
 * appending into reserved room. Many of them run the same writes through a plain stream or a plain
 * expected string, since these modes must not change the bytes seen.
 */
#include "common/persist/memory_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/persist/read_error.h"

TEST(MemoryStream, WritesAndReadsLittleEndian) {
  TMemoryStream s;
  s.WriteInt32(5);
  s.WriteUInt16(0x0102);
  s.WriteDouble(1.5);
  // 4 + 2 + 8 bytes. The 16-bit value starts at index 4 with its low byte, the 2 of 0x0102.
  EXPECT_EQ(s.Size(), 14u);
  EXPECT_EQ(s.Bytes()[0], 5);
  EXPECT_EQ(s.Bytes()[4], 2);
  // Writing left the position at the end, so reading has to start with a move back.
  s.SetPosition(0);
  EXPECT_EQ(s.ReadInt32(), 5);
  EXPECT_EQ(s.ReadUInt16(), 0x0102);
  EXPECT_EQ(s.ReadDouble(), 1.5);
}

TEST(MemoryStream, WritesOverwriteFromThePositionAndAppendPastTheEnd) {
  // Each write lands at the position, over what is there and on past the end, whether the buffer has room or not.
  const struct {
    const char* name;
    std::string start;
    size_t position;
    std::string write;
    std::string want;
  } kCases[] = {
      {"short append", "abc", 3, "de", "abcde"},
      {"long append", "abc", 3, "defghijklm", "abcdefghijklm"},
      {"short, in the middle", "abcdef", 1, "XY", "aXYdef"},
      {"short, over the end", "abcdef", 4, "XYZ", "abcdXYZ"},
      {"long, over the end", "ab", 1, "0123456789", "a0123456789"},
      {"into an empty stream", "", 0, "x", "x"},
  };
  for (const auto& c : kCases) {
    for (const bool room : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (room ? ", with room" : ""));
      TMemoryStream s(c.start);
      // Reserving changes the capacity but neither the size nor the bytes, so both rounds expect
      // the same result.
      if (room) s.Reserve(64);
      s.SetPosition(c.position);
      s.WriteString(c.write);
      EXPECT_EQ(s.AsString(), c.want);
      EXPECT_EQ(s.Position(), c.position + c.write.size());
    }
  }
}

TEST(MemoryStream, ReadingPastTheEndRaisesAndMovesNothing) {
  TMemoryStream s(std::string("abc"));
  EXPECT_THROW(s.ReadInt32(), TReadError);
  EXPECT_EQ(s.Position(), 0u);
  // A length far beyond the three bytes held must give the read error too.
  EXPECT_THROW(s.ReadBytes(1u << 31), TReadError);
  EXPECT_THROW(s.Seek(4), TReadError);
  EXPECT_THROW(s.Seek(-1), TReadError);
  char buf[8];
  // Unlike the other reads, TryRead accepts a short result. Getting all 3 bytes also confirms that
  // none of the failed calls moved the position.
  EXPECT_EQ(s.TryRead(buf, 8), 3u);
}

TEST(MemoryStream, HandsOnItsBytesInOrderInPiecesOfAtLeastTheChunk) {
  const struct {
    const char* name;
    size_t chunk;
    std::vector<size_t> writes;  // sizes of successive writes
  } kCases[] = {
      {"small writes", 8, {1, 2, 4, 8, 1, 1, 1, 4, 3}},
      {"a write larger than the chunk", 4, {2, 11, 1}},
      {"writes that end on a chunk", 4, {4, 4, 2, 2}},
      {"less than one chunk", 100, {3, 5}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TMemoryStream plain;
    TMemoryStream handed;
    std::string received;
    std::vector<size_t> pieces;
    // The span is just a view of the bytes, so the callback copies them out before it returns.
    handed.HandOn(
        [&](std::span<const uint8_t> APiece) {
          received.append(APiece.begin(), APiece.end());
          pieces.push_back(APiece.size());
        },
        c.chunk);
    // The largest case writes 25 bytes, so each byte is a different letter and a lost or swapped
    // one shows up.
    char next = 'a';
    for (const size_t n : c.writes) {
      std::string bytes;
      for (size_t i = 0; i < n; ++i) bytes += next++;
      plain.WriteString(bytes);
      handed.WriteString(bytes);
      // Whatever reaches the chunk size must leave during the write itself. With a chunk of 8,
      // writes of 1, 2 and 4 leave 7 bytes held; the next 8 make 15, so a piece has to go.
      EXPECT_LT(handed.Size(), c.chunk);
      EXPECT_EQ(handed.Position(), handed.Size());
    }
    handed.Flush();
    handed.Flush();  // nothing left: no empty piece
    EXPECT_EQ(received, plain.AsString());
    EXPECT_EQ(handed.Size(), 0u);
    // The last piece is exempt, as Flush hands on whatever remains. Writing i + 1 < size() avoids
    // the wrap-around of size() - 1 when there are no pieces.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) EXPECT_GE(pieces[i], c.chunk);
    for (const size_t piece : pieces) EXPECT_GT(piece, 0u);
  }
}

TEST(MemoryStream, ReleasingWhileReadingKeepsWhatIsReadAndGivesBackWhatWasPassed) {
  // 8 MiB of 32-bit counters: every value read must be the one written, though the pages behind are released.
  const uint32_t count = uint32_t(2) << 20;
  std::vector<uint8_t> bytes(size_t{count} * 4);
  for (uint32_t i = 0; i < count; ++i) std::memcpy(bytes.data() + size_t{i} * 4, &i, 4);
  TMemoryStream s(std::move(bytes));
  s.ReleaseWhileReading();
  uint32_t mismatches = 0;
  for (uint32_t i = 0; i < count / 2; ++i) mismatches += s.ReadUInt32() != i;
  // Skips four counters, 0x100000 to 0x100003. The string read takes the fifth, which is why the
  // loop below resumes at count / 2 + 5.
  s.Seek(16);
  mismatches += s.ReadString(4) != std::string("\x04\x00\x10\x00", 4);  // the counter 0x100004
  for (uint32_t i = count / 2 + 5; i < count; ++i) mismatches += s.ReadUInt32() != i;
  EXPECT_EQ(mismatches, 0u);
  // A short look back still sees the bytes; the start of the stream, long passed, was given back.
  s.Seek(-int64_t{TMemoryStream::kKeptBehind} / 2);
  // The seek went back kKeptBehind / 2 bytes, which is kKeptBehind / 8 counters of four bytes
  // each.
  EXPECT_EQ(s.ReadUInt32(), count - TMemoryStream::kKeptBehind / 8);
  uint32_t first = 1;
  // At 1 MiB the counter 262144 was stored, so a zero here means that the memory was given back
  // and not that it held zero.
  std::memcpy(&first, s.Bytes().data() + (size_t(1) << 20), 4);
  EXPECT_EQ(first, 0u);
}

TEST(MemoryStream, ShortAppendsIntoReservedRoomHoldOnlyTheWrittenBytes) {
  // The same writes into a stream with room reserved (where short appends go into room set aside past the bytes) and
  // into one without: every view of the stream holds the written bytes alone, and writing goes on after each look.
  TMemoryStream reserved, plain;
  reserved.Reserve(size_t(1) << 20);
  // Sends each write to both streams, so that any difference comes from the reserved room.
  const auto both = [&](const auto& AWrite) {
    AWrite(reserved);
    AWrite(plain);
  };
  for (int i = 0; i < 5000; ++i) {
    both([i](TMemoryStream& s) { s.WriteByte(static_cast<uint8_t>(i)); });
    if (i % 7 == 0) both([i](TMemoryStream& s) { s.WriteInt32(i); });
    if (i % 11 == 0) both([i](TMemoryStream& s) { s.WriteDouble(i * 0.5); });
    if (i % 13 == 0) both([](TMemoryStream& s) { s.WriteString("a longer write than the short ones"); });
    // Looks at the streams in the middle of the writing, since a view taken then must not disturb
    // later appends.
    if (i % 997 == 0) {
      SCOPED_TRACE(i);
      ASSERT_EQ(reserved.Size(), plain.Size());
      EXPECT_EQ(reserved.Position(), reserved.Size());
      EXPECT_EQ(reserved.Bytes(), plain.Bytes());
      const TMemoryStream& view = reserved;
      EXPECT_EQ(view.Bytes().size(), plain.Size());
      EXPECT_EQ(reserved.AsString(), plain.AsString());
    }
  }
  EXPECT_EQ(reserved.AsString(), plain.AsString());
  reserved.SetPosition(0);
  EXPECT_EQ(reserved.Remaining(), plain.Size());
  // At i = 0 the loop wrote the byte 0 and then the 32-bit 0, so these are the first five bytes.
  EXPECT_EQ(reserved.ReadByte(), 0);
  EXPECT_EQ(reserved.ReadInt32(), 0);
  // The size itself is a valid position, where appends go; one past it is refused.
  EXPECT_THROW(reserved.SetPosition(plain.Size() + 1), TReadError);
}

TEST(MemoryStream, OpensRoomInsideWhatItHoldsWithOrWithoutRoomAtTheEnd) {
  for (const bool room : {false, true}) {
    SCOPED_TRACE(room ? "with room" : "without");
    TMemoryStream s;
    if (room) s.Reserve(64);
    for (const char c : std::string("abcdef")) s.WriteByte(static_cast<uint8_t>(c));
    // Moves the bytes from index 2 on three places up: six bytes become nine, and the gap at 2 to
    // 4 is filled through Data afterwards.
    s.OpenRoomAt(2, 3);
    ASSERT_EQ(s.Size(), 9u);
    std::memcpy(s.Data() + 2, "XYZ", 3);
    // Set explicitly so that the g is appended whatever position the insertion left.
    s.SetPosition(s.Size());
    s.WriteByte('g');
    EXPECT_EQ(s.AsString(), "abXYZcdefg");
  }
}

TEST(MemoryStream, AMovedStreamTakesItsRoomAlongAndLeavesNothing) {
  TMemoryStream s;
  s.Reserve(64);
  s.WriteByte(1);
  // The low byte 02 goes first, so the stream holds 01 02 03.
  s.WriteUInt16(0x0302);
  TMemoryStream moved(std::move(s));
  EXPECT_EQ(moved.Size(), 3u);
  moved.WriteByte(4);
  EXPECT_EQ(moved.AsString(), std::string("\x01\x02\x03\x04", 4));
  EXPECT_EQ(s.Size(), 0u);  // NOLINT(bugprone-use-after-move): a moved-from stream is empty, not broken
  s.WriteByte(9);
  EXPECT_EQ(s.AsString(), "\x09");
  // A copy has bytes of its own: appending to it leaves the source at four.
  TMemoryStream copy = moved;
  copy.WriteByte(5);
  EXPECT_EQ(moved.Size(), 4u);
  EXPECT_EQ(copy.AsString(), std::string("\x01\x02\x03\x04\x05", 5));
}
