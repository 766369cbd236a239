/*
 * Tests the record that links a farm to its cloud data: numbers, two flags and three update dates.
 * A link on its own is used to check the children and the stored forms, while a link inside a farm
 * also drives the monitoring flag of the farm's calendar. That flag follows a write that changes
 * the value, an undo that changes it back, and every read in the forms tested. The legacy record
 * is checked byte by byte, since its length depends on the stream version.
 */
#include "model/links/cloud_info.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_date13.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "support/fake_clock.h"
#include "support/form_seeds.h"

namespace {

class CloudInfoTest : public ::testing::Test {
protected:
  TFakeClock FClock{45000.5};
};

// The values of the bytes test: both flags on, a prices date at noon.
void Fill(TCloudInfo& ALink) {
  ALink.SetFarmID(6538);
  ALink.SetModelID(12);
  ALink.SetMonthCode(202403);
  ALink.SetStatus(2);
  ALink.SetIsMonitoring(true);
  ALink.SetIsCloud(true);
  ALink.GetPricesUpdated().SetValue(45000.5);
  ALink.GetPaddocksUpdated().SetValue(45001.25);
  ALink.GetCoversUpdated().SetValue(45002.75);
}

TEST_F(CloudInfoTest, ANewLinkHoldsZerosAndItsNineChildrenInOrder) {
  const TCloudInfo link(nullptr);
  EXPECT_EQ(link.GetFarmID(), 0);
  EXPECT_EQ(link.GetModelID(), 0);
  EXPECT_EQ(link.GetMonthCode(), 0);
  EXPECT_EQ(link.GetStatus(), 0);
  EXPECT_FALSE(link.GetIsMonitoring());
  EXPECT_FALSE(link.GetIsCloud());
  EXPECT_TRUE(link.GetPricesUpdated().GetIsZero());
  EXPECT_TRUE(link.GetPaddocksUpdated().GetIsZero());
  EXPECT_TRUE(link.GetCoversUpdated().GetIsZero());
  const char* const kNames[] = {"FarmID",  "ModelID",       "MonthCode",       "Status",       "IsMonitoring",
                                "IsCloud", "PricesUpdated", "PaddocksUpdated", "CoversUpdated"};
  // The JSON names are the child names with the first letter in lower case: FarmID becomes farmID.
  const char* const kJSON[] = {"farmID",  "modelID",       "monthCode",       "status",       "isMonitoring",
                               "isCloud", "pricesUpdated", "paddocksUpdated", "coversUpdated"};
  ASSERT_EQ(link.GetChildCount(), 9);
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(link.GetChildID(i), i);
    EXPECT_EQ(link.GetChildName(i), kNames[i]);
    EXPECT_EQ(link.GetChildNameLCC(i), kJSON[i]);
    EXPECT_NE(link.GetChild(i), nullptr);
  }
  // The child list hands out the member itself, not a copy.
  EXPECT_EQ(link.GetChild(6), &link.GetPricesUpdated());
}

// Writing the flag on a farm moves its calendar; the calendar then shows the stored current month.
TEST_F(CloudInfoTest, WritingMonitoringSetsTheFarmCalendarAndUndoRestoresBoth) {
  TFarm farm(nullptr);
  TCalendar& cal = farm.GetCalendar();
  cal.GetRun().SetStart1Code(202307);
  cal.SetCurrent1Code(202403);
  // The month is stored but reads as 0 while monitoring is off; it appears once the flag is set.
  EXPECT_EQ(cal.GetCurrent1Code(), 0);
  farm.SaveSnapshot();
  const double before = FClock.Now();
  // The clock moves on about 8.6 seconds, so the change below is later than the time passed to
  // Undo.
  FClock.Set(before + 0.0001);
  farm.GetCloud().SetIsMonitoring(true);
  EXPECT_TRUE(farm.GetCloud().GetIsMonitoring());
  EXPECT_TRUE(cal.GetMonitoring());
  EXPECT_EQ(cal.GetCurrent1Code(), 202403);
  EXPECT_TRUE(farm.GetCloudMonitoring());
  farm.Undo(before);
  EXPECT_FALSE(farm.GetCloud().GetIsMonitoring());
  EXPECT_FALSE(cal.GetMonitoring());
  EXPECT_EQ(cal.GetCurrent1Code(), 0);
}

TEST_F(CloudInfoTest, WritingTheValueHeldLeavesTheCalendarAlone) {
  TFarm farm(nullptr);
  // The calendar is set directly, so it disagrees with the link's false. Writing false to the link
  // is then no change and must not reach the calendar.
  farm.GetCalendar().SetMonitoring(true);
  farm.GetCloud().SetIsMonitoring(false);
  EXPECT_TRUE(farm.GetCalendar().GetMonitoring());
  // An undo that leaves the flag as it was leaves the calendar alone too.
  farm.SaveSnapshot();
  const double before = FClock.Now();
  FClock.Set(before + 0.0001);
  // Another field changes, so the undo has something to restore while the monitoring flag stays
  // the same.
  farm.GetCloud().SetFarmID(4);
  farm.Undo(before);
  EXPECT_EQ(farm.GetCloud().GetFarmID(), 0);
  EXPECT_TRUE(farm.GetCalendar().GetMonitoring());
}

// Every read sets the calendar from the value read, also a false one over a calendar that was on.
TEST_F(CloudInfoTest, EveryReadSetsTheCalendarFlagToTheStoredValue) {
  for (const auto& seed : kFormSeeds) {
    for (bool monitoring : {false, true}) {
      SCOPED_TRACE(std::string(seed.FFile) + (monitoring ? " monitoring" : " not monitoring"));
      TCloudInfo source(nullptr);
      source.SetIsMonitoring(monitoring);
      TFarm farm(nullptr);
      // The calendar starts at the opposite value, so the check passes only if the read sets it.
      farm.GetCalendar().SetMonitoring(!monitoring);
      CopyThroughForm(source, farm.GetCloud(), seed.FForm);
      EXPECT_EQ(farm.GetCloud().GetIsMonitoring(), monitoring);
      EXPECT_EQ(farm.GetCalendar().GetMonitoring(), monitoring);
    }
  }
}

TEST_F(CloudInfoTest, TheLegacyRecordHoldsSevenValuesAndItsDateFrom6503) {
  TCloudInfo link(nullptr);
  Fill(link);
  TMemoryStream stream;
  link.WriteStream(stream);
  // Three integers of 4 bytes, three single bytes and a date of 8 bytes: 12 + 3 + 8 = 23.
  ASSERT_EQ(stream.Size(), 23u);
  const std::vector<uint8_t> head(stream.Bytes().begin(), stream.Bytes().begin() + 15);
  // Integers are stored low byte first: 8A 19 is 0x198A, or 6538, and A3 16 03 is 0x0316A3, or
  // 202403. The last three bytes are the status and the two flags.
  EXPECT_EQ(head, (std::vector<uint8_t>{0x8A, 0x19, 0, 0, 0x0C, 0, 0, 0, 0xA3, 0x16, 0x03, 0, 0x02, 0x01, 0x01}));
  double date = 0;
  // The date starts at byte 15, which is not aligned for a double, so it is copied out.
  std::memcpy(&date, stream.Bytes().data() + 15, sizeof date);
  EXPECT_EQ(date, 45000.5);
  // Version 6502 stops after the 15 bytes of the head and the prices date stays 0; from 6503 the 8
  // bytes of the date follow. Both versions read the same stream.
  const struct {
    uint16_t version;
    size_t read;
    double prices;
  } kCases[] = {{6502, 15, 0}, {6503, 23, 45000.5}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    const TStreamVersionGuard version(c.version);
    TMemoryStream in(stream.AsString());
    TCloudInfo copy(nullptr);
    copy.ReadStream(in);
    EXPECT_EQ(in.Position(), c.read);
    EXPECT_EQ(copy.GetFarmID(), 6538);
    EXPECT_EQ(copy.GetModelID(), 12);
    EXPECT_EQ(copy.GetMonthCode(), 202403);
    EXPECT_EQ(copy.GetStatus(), 2);
    EXPECT_TRUE(copy.GetIsMonitoring());
    EXPECT_TRUE(copy.GetIsCloud());
    EXPECT_EQ(copy.GetPricesUpdated().GetValue(), c.prices);
  }
}

TEST_F(CloudInfoTest, EachFormKeepsWhatItHolds) {
  TCloudInfo empty(nullptr);
  TMemoryStream tagged;
  empty.WriteStream2(tagged);
  EXPECT_EQ(tagged.Size(), 58u);
  // The size reported has to match the bytes the tagged form writes.
  EXPECT_EQ(empty.GetSize(), 58);

  TCloudInfo link(nullptr);
  Fill(link);
  // Form 0 has no place for the paddocks and covers dates, so they come back as 0; the prices date
  // survives in all three forms.
  const struct {
    uint8_t form;
    double paddocks;
    double covers;
  } kCases[] = {{0, 0, 0}, {1, 45001.25, 45002.75}, {2, 45001.25, 45002.75}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.form));
    TCloudInfo copy(nullptr);
    CopyThroughForm(link, copy, c.form);
    EXPECT_EQ(copy.GetFarmID(), 6538);
    EXPECT_EQ(copy.GetMonthCode(), 202403);
    EXPECT_TRUE(copy.GetIsCloud());
    EXPECT_EQ(copy.GetPricesUpdated().GetValue(), 45000.5);
    EXPECT_EQ(copy.GetPaddocksUpdated().GetValue(), c.paddocks);
    EXPECT_EQ(copy.GetCoversUpdated().GetValue(), c.covers);
  }
  TMemoryStream json;
  link.WriteJSON(json, "", "", "", "");
  // Day 45000 is 15 March 2023. Only the start of the text is matched, so the time of day is left
  // open.
  EXPECT_NE(json.AsString().find("\"pricesUpdated\": \"2023-03-15"), std::string::npos) << json.AsString();
}

}  // namespace
