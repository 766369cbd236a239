/*
 * Checks two stores of yearly exclusions: month-by-month flags reached through a numeric index,
 * and a compact form holding one byte of type bits per year slot. The first group works on
 * stand-alone objects and compares index, year and named access to the same flags. The second uses
 * a fixture that links a farm to a calendar, because the calendar's run decides which slot a year
 * falls in. Both groups end by comparing the written bytes with the expected legacy record and
 * reading them back into a fresh object.
 */
#include "model/stock/exclusions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_byte.h"
#include "common/series/monthly_boolean.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/stock/ent_exclusions.h"
#include "model/stock/stock_exclusions.h"
#include "support/fake_clock.h"
#include "support/legacy_bytes.h"
#include "support/test_farm.h"

namespace {

// The month codes set in ASeries among the months 202001-202312.
std::vector<int> SetExclusionMonths(const TMonthlyBoolean& ASeries) {
  // A month code is year * 100 + month, so July 2020 is 202007. Scanning upwards returns the codes
  // in ascending order, which lets callers compare the result with an ordered list.
  std::vector<int> codes;
  for (int year = 2020; year <= 2023; ++year)
    for (int month = 1; month <= 12; ++month)
      if (ASeries.GetByCode(year * 100 + month)) codes.push_back(year * 100 + month);
  return codes;
}

TEST(ExclusionsTest, AYearIsJulyToJuneEndingInThatYear) {
  TExclusions exclusions(nullptr);
  exclusions.SetByIndexAndYear(9, 2021, true);
  const std::vector<int> want = {202007, 202008, 202009, 202010, 202011, 202012,
                                 202101, 202102, 202103, 202104, 202105, 202106};
  // Reading the series month by month pins both ends of the year: 202007 is the first month set
  // and 202106 the last.
  EXPECT_EQ(SetExclusionMonths(exclusions.GetBeef().GetSeries(TStockExclusions::ekWean)), want);
  EXPECT_TRUE(exclusions.GetByIndexAndYear(9, 2021));
  EXPECT_TRUE(exclusions.GetByIndex(9, 202010));
  EXPECT_TRUE(exclusions.GetBeef().GetWeanByYear(2021));
  EXPECT_FALSE(exclusions.GetByIndexAndYear(9, 2022));
  // July 2021 already belongs to year 2022, so setting 2021 must leave it clear.
  EXPECT_FALSE(exclusions.GetByIndex(9, 202107));
  for (int i = 0; i < 15; ++i) {
    if (i != 9) {
      EXPECT_FALSE(exclusions.GetByIndexAndYear(i, 2021)) << i;
    }
  }

  // One flagged month is enough for the year to read true. March 2021 lies between July 2020 and
  // June 2021, so it counts for 2021 and not for 2020.
  exclusions.SetSupply(202103, true);
  EXPECT_TRUE(exclusions.GetSupplyByYear(2021));
  EXPECT_FALSE(exclusions.GetSupplyByYear(2020));
  exclusions.SetByIndexAndYear(9, 2021, false);
  EXPECT_FALSE(exclusions.GetByIndexAndYear(9, 2021));
}

TEST(ExclusionsTest, EachIndexNamesItsFlagAndOthersAreIgnored) {
  // Indexes 0 to 2 are the general flags, followed by four per species in the order sheep, beef,
  // deer. Beef wean is therefore 3 + 4 * 1 + 2 = 9. The lambdas capture nothing, so they convert
  // to the plain function pointer.
  const struct {
    int index;
    const char* flag;
    bool (*get)(const TExclusions&, int);
  } kFlags[] = {
      {0, "supply", [](const TExclusions& e, int c) { return e.GetSupply(c); }},
      {1, "demand", [](const TExclusions& e, int c) { return e.GetDemand(c); }},
      {2, "financial", [](const TExclusions& e, int c) { return e.GetFinancial(c); }},
      {3, "sheep preg", [](const TExclusions& e, int c) { return e.GetSheep().GetPreg(c); }},
      {4, "sheep tail", [](const TExclusions& e, int c) { return e.GetSheep().GetTail(c); }},
      {5, "sheep wean", [](const TExclusions& e, int c) { return e.GetSheep().GetWean(c); }},
      {6, "sheep financial", [](const TExclusions& e, int c) { return e.GetSheep().GetFinancial(c); }},
      {7, "beef preg", [](const TExclusions& e, int c) { return e.GetBeef().GetPreg(c); }},
      {8, "beef tail", [](const TExclusions& e, int c) { return e.GetBeef().GetTail(c); }},
      {9, "beef wean", [](const TExclusions& e, int c) { return e.GetBeef().GetWean(c); }},
      {10, "beef financial", [](const TExclusions& e, int c) { return e.GetBeef().GetFinancial(c); }},
      {11, "deer preg", [](const TExclusions& e, int c) { return e.GetDeer().GetPreg(c); }},
      {12, "deer tail", [](const TExclusions& e, int c) { return e.GetDeer().GetTail(c); }},
      {13, "deer wean", [](const TExclusions& e, int c) { return e.GetDeer().GetWean(c); }},
      {14, "deer financial", [](const TExclusions& e, int c) { return e.GetDeer().GetFinancial(c); }},
  };
  for (const auto& f : kFlags) {
    SCOPED_TRACE(f.flag);
    // A new object for each round keeps a flag set earlier from hiding a wrong mapping in a later
    // round.
    TExclusions exclusions(nullptr);
    exclusions.SetByIndex(f.index, 202203, true);
    EXPECT_TRUE(f.get(exclusions, 202203));
    EXPECT_TRUE(exclusions.GetByIndex(f.index, 202203));
    // Reading the other fourteen getters catches an index that also reaches a neighbouring flag.
    for (const auto& other : kFlags) {
      if (other.index != f.index) {
        EXPECT_FALSE(other.get(exclusions, 202203)) << other.flag;
      }
    }
  }

  TExclusions exclusions(nullptr);
  // These are the values just outside the valid range 0 to 14. Setting them must change nothing,
  // and reading them gives false.
  for (const int index : {-1, 15}) {
    exclusions.SetByIndex(index, 202203, true);
    exclusions.SetByIndexAndYear(index, 2022, true);
    EXPECT_FALSE(exclusions.GetByIndex(index, 202203));
    EXPECT_FALSE(exclusions.GetByIndexAndYear(index, 2022));
  }
  for (const auto& f : kFlags) EXPECT_FALSE(f.get(exclusions, 202203)) << f.flag;

  for (const auto& f : kFlags) exclusions.SetByIndexAndYear(f.index, 2022, true);
  exclusions.Clear();
  for (const auto& f : kFlags) EXPECT_FALSE(exclusions.GetByIndexAndYear(f.index, 2022)) << f.flag;
}

TEST(ExclusionsTest, ChildrenAndLegacyRecord) {
  TExclusions exclusions(nullptr);
  const char* kNames[] = {"Name", "Supply", "Demand", "Financial", "Sheep", "Beef", "Deer"};
  ASSERT_EQ(exclusions.GetChildCount(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(exclusions.GetChildName(i), kNames[i]);
  const char* kSpecies[] = {"Name", "Preg", "Tail", "Wean", "Financial"};
  ASSERT_EQ(exclusions.GetSheep().GetChildCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(exclusions.GetSheep().GetChildName(i), kSpecies[i]);

  // The name is set so that the byte comparison would fail if it were written to the record.
  exclusions.SetName("not stored");
  exclusions.SetDemand(202104, true);
  exclusions.GetDeer().SetFinancial(202208, true);
  TMemoryStream written;
  exclusions.WriteStream(written);
  // Fifteen series, each as its own legacy form; no name.
  TLegacyBytes want;
  for (int i = 0; i < 15; ++i) {
    TMemoryStream series;
    // The series follow index order, so demand is series 1 and deer financial series 14. Code 0
    // means that the expected series stays empty.
    const int code = i == 1 ? 202104 : i == 14 ? 202208 : 0;
    TMonthlyBoolean flags(nullptr);
    if (code) flags.SetByCode(code, true);
    flags.WriteStream(series);
    want.Append(series);
  }
  EXPECT_EQ(written.AsString(), want.Stream().AsString());

  TExclusions copy(nullptr);
  // This flag is absent from the record, so it must be gone after reading: ReadStream replaces the
  // old content instead of merging into it.
  copy.SetSupply(202001, true);
  written.SetPosition(0);
  copy.ReadStream(written);
  // Nothing left over shows that reading consumes exactly what writing produced.
  EXPECT_EQ(written.Remaining(), 0u);
  EXPECT_TRUE(copy.GetDemand(202104));
  EXPECT_TRUE(copy.GetDeer().GetFinancial(202208));
  EXPECT_FALSE(copy.GetSupply(202001));
  EXPECT_EQ(copy.GetName(), "");
}

// Enterprise exclusions under a farm whose run is July 2020 - June 2022: years 2021 and 2022.
class EntExclusionsTest : public ::testing::Test {
protected:
  // Runs after the members are constructed, so the calendar can be linked and set here. With 24
  // months from July 2020, year 2021 falls in slot 0 and 2022 in slot 1.
  EntExclusionsTest() {
    FFarm.Cal = &FCal;
    FCal.GetRun().SetStart1Code(202007);
    FCal.GetRun().SetCount(24);
  }

  // Adds up the undo records of the year slots. Child 0 is the name, so slot n is child n + 1 and
  // the loop starts at 1.
  size_t UndoRecords() const {
    size_t records = 0;
    for (int i = 1; i <= TEntExclusions::kSlots; ++i)
      records += static_cast<const TUndoByte*>(FExclusions.GetChild(i))->GetRecordCount();
    return records;
  }

  TFakeClock FClock;
  TTestFarm FFarm;
  TCalendar FCal{nullptr};
  // Declared after the farm whose address it takes, so the farm is constructed first and destroyed
  // last.
  TEntExclusions FExclusions{&FFarm};
};

TEST_F(EntExclusionsTest, AllCoversEveryTypeAndAnOwnBitOnlyItself) {
  const TExclusionType kTypes[] = {extAll, extFinancial, extScan, extBirth, extWean};
  FExclusions.SetExclusion(extAll, 2021, true);
  // Only the extAll bit is stored, as the slot value 1 below shows; the other types read true
  // because the lookup honours that bit too.
  for (const TExclusionType type : kTypes) EXPECT_TRUE(FExclusions.GetExclusion(type, 2021)) << int(type);
  FExclusions.SetExclusion(extWean, 2022, true);
  EXPECT_TRUE(FExclusions.GetExclusion(extWean, 2022));
  EXPECT_FALSE(FExclusions.GetExclusion(extFinancial, 2022));
  EXPECT_FALSE(FExclusions.GetExclusion(extAll, 2022));
  EXPECT_EQ(FExclusions.GetYears(0), 1);
  EXPECT_EQ(FExclusions.GetYears(1), 16);
  FExclusions.SetExclusion(extAll, 2021, false);
  EXPECT_FALSE(FExclusions.GetExclusion(extScan, 2021));
  EXPECT_EQ(FExclusions.GetYears(0), 0);
}

TEST_F(EntExclusionsTest, AYearOutsideTheRunReadsFalseAndIsNotSet) {
  FExclusions.SaveSnapshot();
  FExclusions.SetExclusion(extAll, 2023, true);
  FExclusions.SetExclusion(extWean, 2020, true);
  EXPECT_FALSE(FExclusions.GetExclusion(extAll, 2023));
  // The raw bytes are checked as well, since a false reading alone would not show that nothing was
  // stored.
  for (int slot = 0; slot < TEntExclusions::kSlots; ++slot) EXPECT_EQ(FExclusions.GetYears(slot), 0);
  EXPECT_EQ(UndoRecords(), 0u);

  // A run of five years: the fifth has no slot.
  FCal.GetRun().SetCount(60);
  // Sixty months cover 2021 to 2025, but there are four slots. Year 2024 takes slot 3, the last
  // one, and 2025 is ignored.
  FExclusions.SetExclusion(extAll, 2025, true);
  EXPECT_FALSE(FExclusions.GetExclusion(extAll, 2025));
  FExclusions.SetExclusion(extAll, 2024, true);
  EXPECT_TRUE(FExclusions.GetExclusion(extAll, 2024));
  EXPECT_EQ(FExclusions.GetYears(3), 1);

  // Without a farm there is no run to place a year in, so the set is ignored and the reading is
  // false.
  TEntExclusions outside(nullptr);
  outside.SetExclusion(extAll, 2021, true);
  EXPECT_FALSE(outside.GetExclusion(extAll, 2021));
}

TEST_F(EntExclusionsTest, OneSetIsOneUndoableChange) {
  FExclusions.SaveSnapshot();
  FClock.AdvanceSeconds(1);
  FExclusions.SetExclusion(extWean, 2022, true);
  // The count covers all the slots, so 1 means that a single slot recorded a single change.
  EXPECT_EQ(UndoRecords(), 1u);
  FExclusions.Undo(0);
  EXPECT_FALSE(FExclusions.GetExclusion(extWean, 2022));
}

TEST_F(EntExclusionsTest, ExtendCopiesTheLastYearAndDropMovesTheSlotsDown) {
  FExclusions.SetExclusion(extScan, 2022, true);
  FCal.GetRun().SetCount(36);
  // Six months do not make a whole year, so no slot is filled. Twelve months copy slot 1, the year
  // 2022, into slot 2.
  FExclusions.Extend(6);
  EXPECT_EQ(FExclusions.GetYears(2), 0);
  FExclusions.Extend(12);
  EXPECT_EQ(FExclusions.GetYears(2), extScan);
  EXPECT_TRUE(FExclusions.GetExclusion(extScan, 2023));

  TEntExclusions slots(&FFarm);
  // Gives the slots the distinct values 1 to 4, so that each move can be followed.
  for (int slot = 0; slot < TEntExclusions::kSlots; ++slot)
    static_cast<TUndoByte*>(slots.GetChild(slot + 1))->SetValue(slot + 1);
  slots.Drop(6);
  EXPECT_EQ(slots.GetYears(0), 1);
  slots.Drop(12);
  // Dropping one year shifts 1, 2, 3, 4 to 2, 3, 4, 4: the last slot has no successor and keeps
  // its value.
  EXPECT_EQ(std::vector<int>({slots.GetYears(0), slots.GetYears(1), slots.GetYears(2), slots.GetYears(3)}),
            std::vector<int>({2, 3, 4, 4}));
}

TEST_F(EntExclusionsTest, ChildrenAndLegacyRecord) {
  const char* kNames[] = {"Name", "Year0", "Year1", "Year2", "Year3"};
  ASSERT_EQ(FExclusions.GetChildCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(FExclusions.GetChildName(i), kNames[i]);
  FExclusions.SetExclusion(extBirth, 2021, true);
  FExclusions.SetExclusion(extFinancial, 2022, true);
  TMemoryStream written;
  FExclusions.WriteStream(written);
  // The record is one byte per slot, with no name or year. The explicit length 4 is needed because
  // the string would otherwise end at the first zero byte.
  EXPECT_EQ(written.AsString(), std::string("\x08\x02\x00\x00", 4));
  // The copy uses the same farm because the bytes carry no years; the run is what ties slot 0 to
  // 2021 again.
  TEntExclusions copy(&FFarm);
  written.SetPosition(0);
  copy.ReadStream(written);
  EXPECT_TRUE(copy.GetExclusion(extBirth, 2021));
  EXPECT_TRUE(copy.GetExclusion(extFinancial, 2022));
}

}  // namespace
