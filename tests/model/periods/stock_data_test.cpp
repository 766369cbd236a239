/*
 * Builds stock periods whose OnFarm and InclOffFarm records are either filled alike or differ,
 * then drives them through writes, sums, copies, splits and set totals. After each step it checks
 * both the values and GetOnFarmShared. The Read methods leave sharing alone, while the accessors
 * that hand out a writable record end it, so the checks read first and take writable access last.
 */
#include "model/periods/stock_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "support/fake_family_owner.h"
#include "support/period_builder.h"

// A stock record's OnFarm shares InclOffFarm's values until the two may differ.
// These tests write and combine records through every way in and check that
// each record answers what two separate records would: the fault sharing could
// bring is a write or sum of one record showing in the other.

namespace {

// Supplies the calendar, owner and list a stock period needs. The list is declared last, so it is
// destroyed first, while the owner and calendar it depends on still exist.
struct TStockDataFixture {
  TStockDataFixture() { owner.Cal = cal.get(); }
  std::unique_ptr<TCalendar> cal = MakeTestCalendar(202401, 2, 202401, 2);
  TFakeFamilyOwner owner{'P'};
  TStockPeriodList list{&owner};

  // A period whose two records a mob on the farm fills alike: DMPot AValue,
  // Number AHead a day.
  TStockPeriod& AddOnFarm(int AStart, int AEnd, float AValue, float AHead) {
    TStockPeriod& period = list.Add();
    period.SetStartDate(AStart);
    period.SetEndDate(AEnd);
    // Head counts are stored as head days, so 4 head over 10 days is 40 and reads back as 4 a day.
    // Both dates must be set before this, or the day count would be wrong.
    const float headDays = AHead * static_cast<float>(period.GetDays());
    // Writing through WriteBoth fills the two records alike and leaves them shared, which fetching
    // each one to write would not.
    period.GetData().WriteBoth([&](TStockSubData& ARecord) {
      ARecord.SetSimpleTotal(TStockSubData::scDMPot, AValue);
      ARecord.SetCompoundValues(TStockSubData::cmNumber, {headDays, headDays, headDays});
    });
    return period;
  }
  // A period of a mob grazed off the farm: InclOffFarm alone.
  TStockPeriod& AddGrazedOff(int AStart, int AEnd, float AValue) {
    TStockPeriod& period = list.Add();
    period.SetStartDate(AStart);
    period.SetEndDate(AEnd);
    // Taking InclOffFarm to write separates the records, so OnFarm stays empty and its DMPot is 0.
    period.GetData().GetInclOffFarm().SetSimpleTotal(TStockSubData::scDMPot, AValue);
    return period;
  }
};

float DMPot(const TStockSubData& ARecord) { return ARecord.GetSimpleTotal(TStockSubData::scDMPot); }

}  // namespace

// Tries three ways to reach each record for writing: directly, by location and by child index,
// where child 0 is OnFarm and child 1 InclOffFarm. Both start at 10, and the 7 written to one must
// not show in the other.
TEST(StockData, RecordsFilledAlikeShareUntilEitherIsHandedOutToWrite) {
  const struct {
    const char* Name;
    std::function<void(TStockData&)> Write;
    float OnFarm;
    float InclOffFarm;
  } kCases[] = {
      {"InclOffFarm written alone",
       [](TStockData& AData) { AData.GetInclOffFarm().SetSimpleTotal(TStockSubData::scDMPot, 7); }, 10, 7},
      {"OnFarm written alone", [](TStockData& AData) { AData.GetOnFarm().SetSimpleTotal(TStockSubData::scDMPot, 7); },
       7, 10},
      {"InclOffFarm written by location", [](TStockData& AData) { AData.GetByLocation(ilAll).GetDMPot().SetTotal(7); },
       10, 7},
      {"OnFarm written by location", [](TStockData& AData) { AData.GetByLocation(ilOnFarm).GetDMPot().SetTotal(7); }, 7,
       10},
      {"InclOffFarm written by child",
       [](TStockData& AData) { static_cast<TStockSubData*>(AData.GetChild(1))->GetDMPot().SetTotal(7); }, 10, 7},
      {"OnFarm written by child",
       [](TStockData& AData) { static_cast<TStockSubData*>(AData.GetChild(0))->GetDMPot().SetTotal(7); }, 7, 10},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    // A new fixture for each case, since a write leaves the records apart.
    TStockDataFixture f;
    TStockData& data = f.AddOnFarm(D(2024, 1, 1), D(2024, 1, 10), 10, 4).GetData();
    EXPECT_TRUE(data.GetOnFarmShared());
    EXPECT_FLOAT_EQ(DMPot(data.ReadOnFarm()), 10);
    // Asked again after the read above, to show that reading does not separate the records.
    EXPECT_TRUE(data.GetOnFarmShared());
    c.Write(data);
    EXPECT_FALSE(data.GetOnFarmShared());
    EXPECT_FLOAT_EQ(DMPot(data.ReadOnFarm()), c.OnFarm);
    EXPECT_FLOAT_EQ(DMPot(data.ReadInclOffFarm()), c.InclOffFarm);
    // The head counts, written alike before, stay alike in both.
    EXPECT_FLOAT_EQ(data.ReadOnFarm().GetCompoundDaily(TStockSubData::cmNumber, ppMean), 4);
    EXPECT_FLOAT_EQ(data.ReadInclOffFarm().GetCompoundDaily(TStockSubData::cmNumber, ppMean), 4);
  }
}

TEST(StockData, CombinationsKeepOnFarmApartOnceAnyRecordHoldsItsOwn) {
  // Each case sums or copies a receiver and a source, each on the farm
  // (sharing) or grazed off (OnFarm empty).
  const struct {
    const char* Name;
    bool ReceiverOnFarm;
    bool SourceOnFarm;
    std::function<void(TStockData&, const TStockData&)> Combine;
    // Expected receiver values, from a receiver that starts at 3 and a source of 5. A record
    // grazed off brings 0 to OnFarm.
    float OnFarm;
    float InclOffFarm;
    // Sharing survives only when both sides share and OnFarm is included. Copying a shared source
    // into a receiver with its own OnFarm gives equal values, 5 and 5, yet the receiver stays
    // unshared.
    bool Shared;
  } kCases[] = {
      {"AddFrom, both on the farm", true, true, [](TStockData& A, const TStockData& B) { A.AddFrom(B); }, 3 + 5, 3 + 5,
       true},
      {"AddFrom, the source grazed off", true, false, [](TStockData& A, const TStockData& B) { A.AddFrom(B); }, 3,
       3 + 5, false},
      {"AddFrom, the receiver grazed off", false, true, [](TStockData& A, const TStockData& B) { A.AddFrom(B); }, 5,
       3 + 5, false},
      {"AddRecordsFrom with OnFarm", true, true, [](TStockData& A, const TStockData& B) { A.AddRecordsFrom(B, true); },
       3 + 5, 3 + 5, true},
      {"AddRecordsFrom without OnFarm", true, true,
       [](TStockData& A, const TStockData& B) { A.AddRecordsFrom(B, false); }, 3, 3 + 5, false},
      {"AddRecordsFrom, the source grazed off", true, false,
       [](TStockData& A, const TStockData& B) { A.AddRecordsFrom(B, true); }, 3, 3 + 5, false},
      {"AddAdjacent, both on the farm", true, true,
       [](TStockData& A, const TStockData& B) { A.AddAdjacent(B, true, true); }, 3 + 5, 3 + 5, true},
      {"AddAdjacent, the source grazed off", true, false,
       [](TStockData& A, const TStockData& B) { A.AddAdjacent(B, true, true); }, 3, 3 + 5, false},
      {"CopyFrom, both on the farm", true, true, [](TStockData& A, const TStockData& B) { A.CopyFrom(B); }, 5, 5, true},
      {"CopyFrom, the source grazed off", true, false, [](TStockData& A, const TStockData& B) { A.CopyFrom(B); }, 0, 5,
       false},
      {"CopyFrom into a record grazed off", false, true, [](TStockData& A, const TStockData& B) { A.CopyFrom(B); }, 5,
       5, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TStockDataFixture f;
    const int start = D(2024, 1, 1), end = D(2024, 1, 10);
    // Both periods cover the same ten days, so AddFrom takes the source whole and 3 + 5 is exact.
    // The receiver reference is used after the second period is added, so the list must not move
    // its periods.
    TStockData& receiver = (c.ReceiverOnFarm ? f.AddOnFarm(start, end, 3, 2) : f.AddGrazedOff(start, end, 3)).GetData();
    const TStockData& source =
        (c.SourceOnFarm ? f.AddOnFarm(start, end, 5, 2) : f.AddGrazedOff(start, end, 5)).GetData();
    c.Combine(receiver, source);
    EXPECT_EQ(receiver.GetOnFarmShared(), c.Shared);
    EXPECT_FLOAT_EQ(DMPot(receiver.ReadOnFarm()), c.OnFarm);
    EXPECT_FLOAT_EQ(DMPot(receiver.ReadInclOffFarm()), c.InclOffFarm);
    // The source is read, never written.
    EXPECT_EQ(source.GetOnFarmShared(), c.SourceOnFarm);
    EXPECT_FLOAT_EQ(DMPot(source.ReadOnFarm()), c.SourceOnFarm ? 5 : 0);
    EXPECT_FLOAT_EQ(DMPot(source.ReadInclOffFarm()), 5);
  }
}

// OnFarm sums 10 + 30 = 40 and InclOffFarm 10 + 20 + 30 = 60, so the one period grazed off is
// enough to make the set hold two records.
TEST(StockData, ASetSumsOnFarmOfSharedAndOwnRecordsAsSeparateRecords) {
  TStockDataFixture f;
  f.AddOnFarm(D(2024, 1, 1), D(2024, 1, 10), 10, 4);
  f.AddGrazedOff(D(2024, 1, 11), D(2024, 1, 20), 20);
  f.AddOnFarm(D(2024, 1, 21), D(2024, 1, 31), 30, 2);
  // The sets are refreshed after the periods are filled, so that their sums include every value
  // written above.
  f.list.RefreshSets();
  const TStockData& all = f.list.GetAll().GetData();
  EXPECT_FALSE(all.GetOnFarmShared());
  EXPECT_FLOAT_EQ(DMPot(all.ReadOnFarm()), 40);
  EXPECT_FLOAT_EQ(DMPot(all.ReadInclOffFarm()), 60);
  EXPECT_EQ(all.ReadOnFarm().GetNonEmptyDays(), 21);
  // 10 + 11 days. The middle period has DMPot but no head count, and its ten days are not counted
  // even in InclOffFarm.
  EXPECT_EQ(all.ReadInclOffFarm().GetNonEmptyDays(), 21);
  // A set of shared records alone shares too.
  const TStockPeriodSet* january = f.list.GetMonthByCode(202401, 0);
  ASSERT_NE(january, nullptr);
  TStockDataFixture g;
  g.AddOnFarm(D(2024, 1, 1), D(2024, 1, 10), 10, 4);
  g.AddOnFarm(D(2024, 1, 11), D(2024, 1, 31), 30, 2);
  g.list.RefreshSets();
  const TStockData& shared = g.list.GetAll().GetData();
  EXPECT_TRUE(shared.GetOnFarmShared());
  EXPECT_FLOAT_EQ(DMPot(shared.ReadOnFarm()), 40);
  // Here both periods carry head counts, so all 10 + 21 days count.
  EXPECT_EQ(shared.ReadOnFarm().GetNonEmptyDays(), 31);
}

TEST(StockData, ASplitAndAScaleOfSharedRecordsKeepThemShared) {
  TStockDataFixture f;
  TStockPeriod& period = f.AddOnFarm(D(2024, 1, 1), D(2024, 1, 10), 10, 4);
  TStockPeriod& later = f.list.Add();
  // The given date is the later part's first day: 1 to 4 January stay, and 5 to 10 January move to
  // the new period. At 1 a day the 10 divides into 4 and 6.
  period.Split(D(2024, 1, 5), later);
  // Scales the first part alone, after the split: 4 × 3 = 12, while the later part keeps 6.
  period.GetData().ScaleBy(3);
  // The const pointers keep this loop to reading, so the check itself cannot separate the records.
  for (const TStockPeriod* part : {&period, &later}) {
    EXPECT_TRUE(part->GetData().GetOnFarmShared());
    EXPECT_FLOAT_EQ(DMPot(part->GetData().ReadOnFarm()), DMPot(part->GetData().ReadInclOffFarm()));
  }
  EXPECT_FLOAT_EQ(DMPot(period.GetData().ReadInclOffFarm()), 12);
  EXPECT_FLOAT_EQ(DMPot(later.GetData().ReadInclOffFarm()), 6);
  // Made later, OnFarm's own record holds the same values and days.
  EXPECT_FLOAT_EQ(DMPot(later.GetData().GetOnFarm()), 6);
  // The days must come across with the values when the record is made, or daily figures read from
  // it would be wrong.
  EXPECT_FLOAT_EQ(later.GetData().GetOnFarm().GetDays(), 6);
}
