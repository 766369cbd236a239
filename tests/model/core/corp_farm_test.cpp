/*
 * Checks a small link record, a farm ID, a model ID and a date, in both of its binary forms. The
 * round trips write one object, rewind the stream and read it into a second, empty object. No
 * state is shared between the cases.
 */
#include "model/core/corp_farm.h"

#include <gtest/gtest.h>

#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"

namespace {

TEST(CorpFarmTest, NewLinkIsEmpty) {
  TCorpFarm corp(nullptr);
  EXPECT_EQ(corp.GetFarmID(), 0);
  EXPECT_EQ(corp.GetModelID(), 0);
  EXPECT_EQ(corp.GetLastUpdated(), 0);
  ASSERT_EQ(corp.GetChildCount(), 3);
  EXPECT_EQ(corp.GetChildName(0), "LastUpdated");
  EXPECT_EQ(corp.GetChildName(1), "FarmID");
  EXPECT_EQ(corp.GetChildName(2), "ModelID");
}

TEST(CorpFarmTest, LegacyRecordIsFarmModelThenDateIn16Bytes) {
  TCorpFarm corp(nullptr);
  corp.SetFarmID(0x01020304);
  corp.SetModelID(7);
  corp.SetLastUpdated(45000.5);
  TMemoryStream s;
  corp.WriteStream(s);
  ASSERT_EQ(s.Size(), 16u);
  s.SetPosition(0);
  // The stored order differs from the child order, which starts with the date: 4 + 4 + 8 bytes
  // make the 16.
  EXPECT_EQ(s.ReadInt32(), 0x01020304);
  EXPECT_EQ(s.ReadInt32(), 7);
  EXPECT_EQ(s.ReadDouble(), 45000.5);

  TCorpFarm copy(nullptr);
  s.SetPosition(0);
  copy.ReadStream(s);
  EXPECT_EQ(copy.GetFarmID(), 0x01020304);
  EXPECT_EQ(copy.GetModelID(), 7);
  EXPECT_EQ(copy.GetLastUpdated(), 45000.5);

  // One byte short of a record: both integers fit, but the date has 7 of its 8 bytes.
  TMemoryStream shortStream(std::string(15, '\0'));
  EXPECT_THROW(copy.ReadStream(shortStream), TReadError);
}

TEST(CorpFarmTest, TaggedRoundTrip) {
  TCorpFarm corp(nullptr);
  corp.SetFarmID(11);
  corp.SetModelID(22);
  corp.SetLastUpdated(44000);
  TMemoryStream s;
  corp.WriteStream2(s);
  TCorpFarm copy(nullptr);
  s.SetPosition(0);
  copy.ReadStream2(s);
  EXPECT_EQ(copy.GetFarmID(), 11);
  EXPECT_EQ(copy.GetModelID(), 22);
  EXPECT_EQ(copy.GetLastUpdated(), 44000);
}

}  // namespace
