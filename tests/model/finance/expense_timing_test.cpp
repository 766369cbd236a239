/*
 * Tests TExpenseTiming, which splits a year into monthly shares. A frequency and a From month fix
 * the due months and their multipliers; the custom frequency uses stored percentages instead.
 * Those percentages live in a list that GetPctByMonth reads, and twelve single child objects, the
 * carriers, can hold them as well for the streams. Calls depend on order: changing the frequency
 * puts From back to July, and setting a non-custom one empties the percentages, so the tests set
 * the frequency first.
 */
#include "model/finance/expense_timing.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_single.h"
#include "support/legacy_bytes.h"
#include "support/tagged_orders.h"

namespace {

// The due months of a timing from January to December.
std::vector<int> DueMonths(const TExpenseTiming& ATiming) {
  std::vector<int> due;
  for (int m = 1; m <= 12; ++m)
    if (ATiming.GetByMonth(m)) due.push_back(m);
  return due;
}

void SetPercents(TExpenseTiming& ATiming, const std::vector<std::pair<int, float>>& APercents) {
  for (const auto& [month, pct] : APercents) ATiming.SetPctByMonth(month, pct);
}

std::string JSONOf(const TUndoObject& AObject) {
  TMemoryStream stream;
  AObject.WriteJSON(stream, "", "", "", "");
  return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

}  // namespace

TEST(ExpenseTimingTest, DueMonthsAndMultipliers) {
  const struct {
    const char* name;
    TExpFreq frequency;
    int from;
    std::vector<int> due;
    float multiplier;
    const char* text;
  } kCases[] = {
      {"quarterly from July", efQuarter, 7, {1, 4, 7, 10}, 0.25f, "Jul, Oct, Jan, Apr"},
      {"two-monthly from August", efTwoMonth, 8, {2, 4, 6, 8, 10, 12}, 1.0f / 6, "Aug, Oct, Dec, Feb, ..."},
      {"two-monthly from July", efTwoMonth, 7, {1, 3, 5, 7, 9, 11}, 1.0f / 6, "Jul, Sep, Nov, Jan, ..."},
      {"six-monthly from October", efSixMonth, 10, {4, 10}, 0.5f, "Oct, Apr"},
      {"annual from March", efYear, 3, {3}, 1, "Mar"},
      {"monthly", efMonth, 7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0.083333336f, "Monthly"},
      // A From past the first cycle still gives the whole cycle.
      {"quarterly from December", efQuarter, 12, {3, 6, 9, 12}, 0.25f, "Sep, Dec, Mar, Jun"},
      {"six-monthly from May", efSixMonth, 5, {5, 11}, 0.5f, "Nov, May"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TExpenseTiming timing(nullptr);
    // Must come before SetFrom, because a change of frequency puts From back to 7.
    timing.SetFrequency(c.frequency);
    timing.SetFrom(c.from);
    EXPECT_EQ(DueMonths(timing), c.due);
    double sum = 0;
    // The shares must add up to one year whatever the cycle: quarterly gives 4 times 0.25,
    // two-monthly 6 times a sixth.
    for (int m = 1; m <= 12; ++m) {
      const bool due = timing.GetByMonth(m);
      EXPECT_EQ(timing.GetMultiplier(m), due ? c.multiplier : 0.0f) << m;
      sum += timing.GetMultiplier(m);
    }
    EXPECT_NEAR(sum, 1, 1e-6);
    // The text begins at the first due month from July on, not at From: quarterly from December
    // reads Sep, Dec, Mar, Jun. At most four months are named before the dots.
    EXPECT_EQ(timing.AsString(), c.text);
  }
}

TEST(ExpenseTimingTest, CustomTimingTakesItsPercentages) {
  TExpenseTiming timing(nullptr);
  timing.SetFrequency(efCustom);
  EXPECT_EQ(timing.AsString(), "Custom");
  timing.SetPctByMonth(2, 40);
  // A custom timing reports no due month even where its multiplier is above 0, so its payments are
  // found through GetMultiplier and not GetByMonth.
  EXPECT_TRUE(DueMonths(timing).empty());
  EXPECT_FLOAT_EQ(timing.GetMultiplier(2), 0.4f);
  EXPECT_FLOAT_EQ(timing.GetMultiplier(3), 0);
  // Months past 12 wrap round by twelve: 14 and 26 both mean February, and setting 15 below writes
  // March.
  EXPECT_FLOAT_EQ(timing.GetPctByMonth(14), 40);
  EXPECT_FLOAT_EQ(timing.GetPctByMonth(26), 40);
  timing.SetPctByMonth(15, 10);
  EXPECT_FLOAT_EQ(timing.GetPctByMonth(3), 10);
}

TEST(ExpenseTimingTest, SettingTheFrequency) {
  TExpenseTiming timing(nullptr);
  timing.SetFrequency(efYear);
  timing.SetFrom(3);
  timing.SetFrequency(efQuarter);
  EXPECT_EQ(timing.GetFrom(), 7);
  // The same non-custom frequency keeps From and empties the list.
  timing.SetFrom(8);
  timing.SetPctByMonth(1, 50);
  timing.SetFrequency(efQuarter);
  EXPECT_EQ(timing.GetFrom(), 8);
  EXPECT_EQ(timing.GetPctByMonth(1), 0);
  // Custom keeps the list.
  timing.SetPctByMonth(1, 50);
  timing.SetFrequency(efCustom);
  EXPECT_FLOAT_EQ(timing.GetPctByMonth(1), 50);
  EXPECT_EQ(timing.GetFrom(), 7);
}

TEST(ExpenseTimingTest, ReconcileMakesTheCustomPercentagesAddUpTo100) {
  const struct {
    const char* name;
    std::vector<std::pair<int, float>> stored;
    std::vector<float> want;  // July to June
  } kCases[] = {
      {"four of 30", {{7, 30}, {8, 30}, {9, 30}, {10, 30}}, {30, 30, 30, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"eleven of 10",
       {{7, 10}, {8, 10}, {9, 10}, {10, 10}, {11, 10}, {12, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}},
       {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0, 0}},
      {"none", {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}},
      {"short of 100", {{9, 20}, {6, 5}}, {0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 80}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TExpenseTiming timing(nullptr);
    timing.SetFrequency(efCustom);
    SetPercents(timing, c.stored);
    // Works from July to June, cutting a month once the running total would pass 100, and gives
    // June whatever is left. Four months of 30 make 90 after September, so October is cut to 10.
    // With 20 in September and 5 in June, June's own 5 is replaced by 80.
    timing.Reconcile();
    // Turns the July-first position into a month number: 0 gives 7, 5 gives 12, 6 gives 1 and 11
    // gives 6.
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(timing.GetPctByMonth((i + 6) % 12 + 1), c.want[i]) << i;
  }
}

TEST(ExpenseTimingTest, MonthlyTimingReconciledKeepsJuneWhenMadeCustom) {
  TExpenseTiming timing(nullptr);
  // A new timing is monthly with an empty list, so the whole 100 goes to June. It has no effect on
  // the multipliers until the frequency becomes custom.
  timing.Reconcile();
  EXPECT_FLOAT_EQ(timing.GetPctByMonth(6), 100);
  timing.SetFrequency(efCustom);
  EXPECT_FLOAT_EQ(timing.GetPctByMonth(6), 100);
  EXPECT_FLOAT_EQ(timing.GetMultiplier(6), 1);
}

TEST(ExpenseTimingTest, ClearPutsTheCarriersInJune) {
  TExpenseTiming timing(nullptr);
  timing.SetFrequency(efCustom);
  timing.SetPctByMonth(3, 30);
  timing.Clear();
  EXPECT_EQ(timing.GetPctByMonth(3), 0);
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    // Two children come before the carriers, so month m is child m + 1. The name check also guards
    // the cast below, which is valid only if the child really is a single.
    ASSERT_EQ(timing.GetChildName(m + 1), "PctByMonth1" + std::to_string(m));
    EXPECT_EQ(static_cast<const TUndoSingle*>(timing.GetChild(m + 1))->GetValue(), m == 6 ? 100 : 0);
  }
}

TEST(ExpenseTimingTest, LegacyRecord) {
  TExpenseTiming source(nullptr);
  source.SetFrequency(efCustom);
  source.SetPctByMonth(2, 60);
  source.SetPctByMonth(12, 40);
  TMemoryStream stream;
  source.WriteStream(stream);
  // One byte of frequency, four of From and twelve singles of four bytes, 53 in all.
  EXPECT_EQ(stream.Size(), 1U + 4 + 48);
  stream.SetPosition(0);
  EXPECT_EQ(stream.ReadByte(), efCustom);
  EXPECT_EQ(stream.ReadInt32(), 7);
  EXPECT_EQ(stream.ReadSingle(), 0);
  EXPECT_EQ(stream.ReadSingle(), 60);
  stream.SetPosition(0);
  TExpenseTiming copy(nullptr);
  copy.ReadStream(stream);
  EXPECT_EQ(copy.GetFrequency(), efCustom);
  EXPECT_FLOAT_EQ(copy.GetPctByMonth(2), 60);
  EXPECT_FLOAT_EQ(copy.GetPctByMonth(12), 40);

  // A 6409 record holds the twelve percentages alone, which are skipped.
  TLegacyBytes old;
  // The stored values are not 0, so the 0 read for January at the end shows they were skipped and
  // not loaded.
  for (int m = 1; m <= 12; ++m) old.Single(static_cast<float>(m));
  TMemoryStream oldStream = old.Stream();
  TStreamVersionGuard version(6409);
  TExpenseTiming oldCopy(nullptr);
  oldCopy.ReadStream(oldStream);
  EXPECT_EQ(oldStream.Remaining(), 0U);
  EXPECT_EQ(oldCopy.GetFrequency(), efMonth);
  EXPECT_EQ(oldCopy.GetFrom(), 7);
  EXPECT_EQ(oldCopy.GetPctByMonth(1), 0);
}

TEST(ExpenseTimingTest, ChildrenInAnyOrderOrAmongUnknownOnesReadAsWritten) {
  TExpenseTiming custom(nullptr);
  custom.SetFrequency(efCustom);
  custom.SetPctByMonth(3, 40);
  custom.SetPctByMonth(11, 60);
  // The carriers hold the list too in every form read.
  ExpectEveryOrderReadsAsWritten<TExpenseTiming>(custom, [](const TExpenseTiming& ARead) {
    EXPECT_EQ(ARead.GetFrequency(), efCustom);
    EXPECT_FLOAT_EQ(ARead.GetPctByMonth(3), 40);
    EXPECT_FLOAT_EQ(ARead.GetPctByMonth(11), 60);
  });
}

// The form a write makes is read at once where each part has its usual size and the list's size takes one byte; a list
// too long for that, as only a hand-made file holds it, reads in every order as the general reader reads it.
TEST(ExpenseTimingTest, ALongListReadsInEveryOrder) {
  // Seventy percentages: the list's size takes three bytes.
  std::string json = "{\"frequency\": 5, \"from\": 7, \"pctByMonth2\": [";
  // Entry i holds i, so month m must read m - 1; the entries from 12 on lie past the year but
  // still add to the size.
  for (int i = 0; i < 70; ++i) json += (i ? ", " : "") + std::to_string(i);
  json += "]}";
  TMemoryStream text;
  text.WriteString(json);
  text.SetPosition(0);
  TExpenseTiming longList(nullptr);
  longList.ReadJSON(text);
  TMemoryStream written;
  longList.WriteStream2(written);
  // Makes sure the list is still long when written back. A shortened one would no longer need the
  // larger size, and the checks below would miss the general reader.
  ASSERT_GT(written.Size(), 254U);
  ExpectEveryOrderReadsAsWritten<TExpenseTiming>(longList, [](const TExpenseTiming& ARead) {
    EXPECT_EQ(ARead.GetFrequency(), efCustom);
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(ARead.GetPctByMonth(m), m - 1);
  });
}

TEST(ExpenseTimingTest, TaggedAndJSONForms) {
  // A tagged write on a non-custom timing empties its list, its carriers holding it.
  TExpenseTiming monthly(nullptr);
  monthly.Reconcile();
  TMemoryStream tagged;
  monthly.WriteStream2(tagged);
  // WriteStream2 changes the object it writes: the June percentage that Reconcile set is gone from
  // the source as well as from the copy.
  EXPECT_EQ(monthly.GetPctByMonth(6), 0);
  tagged.SetPosition(0);
  TExpenseTiming fromTagged(nullptr);
  fromTagged.ReadStream2(tagged);
  EXPECT_EQ(tagged.Remaining(), 0U);
  EXPECT_EQ(fromTagged.GetPctByMonth(6), 0);

  // A custom timing keeps its list; a stream without the list rebuilds it from the carriers.
  TExpenseTiming custom(nullptr);
  custom.SetFrequency(efSixMonth);
  custom.SetFrom(10);
  custom.SetFrequency(efCustom);
  custom.SetPctByMonth(4, 25);
  custom.SetPctByMonth(10, 75);
  TMemoryStream full;
  custom.WriteStream2(full);
  full.SetPosition(0);
  TExpenseTiming copy(nullptr);
  copy.ReadStream2(full);
  EXPECT_EQ(copy.GetFrequency(), efCustom);
  EXPECT_FLOAT_EQ(copy.GetPctByMonth(4), 25);
  EXPECT_FLOAT_EQ(copy.GetPctByMonth(10), 75);

  // The same children less the list: the carriers fill it.
  TExpenseTiming carriersOnly(nullptr);
  carriersOnly.SetFrequency(efCustom);
  TMemoryStream partial;
  // Builds a tagged stream by hand: the number of children, then for each its size, its index and
  // its content. Indexes 0 to 13 cover frequency, From and the twelve carriers, so the list is
  // left out.
  TUndoObject::WriteInt(partial, 14);
  for (int i = 0; i < 14; ++i) {
    const TUndoObject* child = custom.GetChild(i);
    TUndoObject::WriteInt(partial, child->GetSize());
    TUndoObject::WriteInt(partial, i);
    child->WriteStream2(partial);
  }
  partial.SetPosition(0);
  carriersOnly.ReadStream2(partial);
  EXPECT_FLOAT_EQ(carriersOnly.GetPctByMonth(4), 25);
  EXPECT_FLOAT_EQ(carriersOnly.GetPctByMonth(10), 75);
  EXPECT_FLOAT_EQ(carriersOnly.GetPctByMonth(1), 0);

  const std::string json = JSONOf(custom);
  EXPECT_NE(json.find("\"frequency\""), std::string::npos);
  EXPECT_NE(json.find("\"from\""), std::string::npos);
  EXPECT_NE(json.find("\"pctByMonth2\""), std::string::npos);
  // JSON writes the list under "pctByMonth2" and leaves the carriers out, of which January's would
  // be "pctByMonth11".
  EXPECT_EQ(json.find("\"pctByMonth11\""), std::string::npos);
  TMemoryStream jsonStream;
  custom.WriteJSON(jsonStream, "", "", "", "");
  jsonStream.SetPosition(0);
  TExpenseTiming fromJSON(nullptr);
  fromJSON.ReadJSON(jsonStream);
  EXPECT_EQ(fromJSON.GetFrequency(), efCustom);
  EXPECT_FLOAT_EQ(fromJSON.GetPctByMonth(10), 75);
}
