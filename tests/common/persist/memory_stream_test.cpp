#include "common/persist/memory_stream.h"

#include <gtest/gtest.h>

#include "common/persist/read_error.h"

TEST(MemoryStream, WritesAndReadsLittleEndian) {
  TMemoryStream s;
  s.WriteInt32(5);
  s.WriteUInt16(0x0102);
  s.WriteDouble(1.5);
  EXPECT_EQ(s.Size(), 14u);
  EXPECT_EQ(s.Bytes()[0], 5);
  EXPECT_EQ(s.Bytes()[4], 2);
  s.SetPosition(0);
  EXPECT_EQ(s.ReadInt32(), 5);
  EXPECT_EQ(s.ReadUInt16(), 0x0102);
  EXPECT_EQ(s.ReadDouble(), 1.5);
}

TEST(MemoryStream, ReadingPastTheEndRaisesAndMovesNothing) {
  TMemoryStream s(std::string("abc"));
  EXPECT_THROW(s.ReadInt32(), TReadError);
  EXPECT_EQ(s.Position(), 0u);
  EXPECT_THROW(s.ReadBytes(1u << 31), TReadError);
  EXPECT_THROW(s.Seek(4), TReadError);
  EXPECT_THROW(s.Seek(-1), TReadError);
  char buf[8];
  EXPECT_EQ(s.TryRead(buf, 8), 3u);
}
