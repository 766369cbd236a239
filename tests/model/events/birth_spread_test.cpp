/*
 * Checks how a birth spread holds percentages by week from a start date, and how edits, drops,
 * conversions, merges and storage change them. The helpers load weeks with validation off and read
 * them back as a vector, so values stay as written until a call rescales them. Spreads are built
 * alone on a null pointer or added through a list, which names them. Later checks often build on
 * the state left by earlier ones, so the order of calls inside a test matters.
 */
#include "model/events/birth_spread.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/events/birth_spread_list.h"
#include "support/event_fixture.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"

namespace {

// Validation goes off before the weeks are written, because turning it on rescales them to total
// 100, as {5, 25, 20} becomes {10, 50, 40} further down. An empty AWeeks leaves a spread of no
// weeks.
void SetSpreadWeeks(TBirthSpread& ASpread, std::initializer_list<float> AWeeks) {
  ASpread.SetAutoValidate(false);
  ASpread.Clear();
  int i = 0;
  for (const float p : AWeeks) ASpread.SetPctByWeek(i++, p);
}

std::vector<float> SpreadWeeks(const TBirthSpread& ASpread) {
  std::vector<float> weeks;
  for (int i = 0; i < ASpread.GetWeeks(); ++i) weeks.push_back(ASpread.GetPctByWeek(i));
  return weeks;
}

// The fatal count check leaves this helper but not the calling test; it keeps the loop from
// indexing past AWeeks.
void ExpectWeeks(const TBirthSpread& ASpread, std::vector<float> AWeeks) {
  ASSERT_EQ(ASpread.GetWeeks(), static_cast<int>(AWeeks.size()));
  for (int i = 0; i < ASpread.GetWeeks(); ++i) EXPECT_NEAR(ASpread.GetPctByWeek(i), AWeeks[static_cast<size_t>(i)], 1e-3);
}

}  // namespace

TEST(BirthSpreadTest, NewAndDefaultSpreads) {
  TEventFixture f;
  TBirthSpreadList list(&f.Farm);
  auto* fresh = static_cast<TBirthSpread*>(list.AddItem());
  EXPECT_EQ(fresh->GetName(), "Calving Spread");
  EXPECT_EQ(SpreadWeeks(*fresh), (std::vector<float>{100}));
  EXPECT_EQ(fresh->GetStartDate(), 0);
  EXPECT_DOUBLE_EQ(fresh->GetMeanWeek(), 0.5);
  EXPECT_EQ(static_cast<TBirthSpread*>(list.AddItem())->GetName(), "Calving Spread 2");
  EXPECT_EQ(fresh->GetCode(), 'J');

  TBirthSpreadList empty(&f.Farm);
  TBirthSpread* def = empty.DefaultSpread();
  EXPECT_EQ(def->GetName(), "Default");
  EXPECT_EQ(SpreadWeeks(*def), (std::vector<float>{7, 15, 19, 17, 12, 10, 8, 6, 4, 2}));
  // Weeks count at their midpoints: 7 x 0.5 + 15 x 1.5 + ... + 2 x 9.5 = 392, and 392 / 100 =
  // 3.92.
  EXPECT_NEAR(def->GetMeanWeek(), 3.92, 1e-9);
  EXPECT_EQ(def->GetMeanWeekAsString(), "3.9");
  EXPECT_NEAR(def->GetEmptyPct(), 0, 1e-4);
  EXPECT_EQ(def->GetMaxPct(), 19);
  EXPECT_EQ(empty.DefaultSpread(), def);
  EXPECT_EQ(empty.GetCount(), 1);
}

TEST(BirthSpreadTest, WeekAndDayEdits) {
  TBirthSpread s(nullptr);
  SetSpreadWeeks(s, {50, 50});
  // Writing past the end fills the gap, here weeks 2 to 4, with 0.
  s.SetPctByWeek(5, 10);
  EXPECT_EQ(SpreadWeeks(s), (std::vector<float>{50, 50, 0, 0, 0, 10}));
  s.SetPctByWeek(1, -4);
  EXPECT_EQ(s.GetPctByWeek(1), 0);
  EXPECT_EQ(s.GetPctByWeek(9), 0);
  // Day 15 lies in week 15 / 7 = 2, and the value replaces that whole week; reading a day gives a
  // seventh of it, 7 / 7 = 1.
  s.SetPctByDay(15, 7);
  EXPECT_EQ(s.GetPctByWeek(2), 7);
  EXPECT_EQ(s.GetPctByDay(16), 1);
  EXPECT_EQ(s.GetCumPctByWeek(2), 57);
  s.SetStartDate(EncodeDate(2023, 8, 1));
  EXPECT_EQ(s.GetEndDate(), EncodeDate(2023, 8, 1) + 42);
  EXPECT_NEAR(s.GetPctBefore(EncodeDate(2023, 8, 8)), 50, 1e-4);
  EXPECT_NEAR(s.GetPctAfter(EncodeDate(2023, 8, 8)), 17, 1e-4);
  EXPECT_EQ(s.GetMonthAxisDays(), 31 + 30);  // 1 August to 12 September
}

TEST(BirthSpreadTest, DroppingConvertingAndNormalising) {
  TBirthSpread s(nullptr);
  SetSpreadWeeks(s, {7, 15, 19});
  // The 10 is taken in the units of the weeks: 7 from week 0 and 3 from week 1 leave {0, 12, 19},
  // rescaled by 31 to 38.7 and 61.3. The emptied week stays, so the start date need not move.
  s.DropEarliestPct(10);
  ASSERT_EQ(s.GetWeeks(), 3);
  EXPECT_EQ(s.GetPctByWeek(0), 0);
  EXPECT_NEAR(s.GetPctByWeek(1), 38.7, 0.05);
  EXPECT_NEAR(s.GetPctByWeek(2), 61.3, 0.05);
  EXPECT_TRUE(s.GetAutoValidate());

  TBirthSpread l(nullptr);
  SetSpreadWeeks(l, {7, 15, 19});
  // Taken from the end: 19 from week 2 and 1 from week 1 leave {7, 14, 0}, a total of 21.
  l.DropLatestPct(20);
  EXPECT_NEAR(l.GetPctByWeek(1), 100 * 14.0 / 21, 1e-4);
  EXPECT_EQ(l.GetPctByWeek(2), 0);

  TBirthSpread n(nullptr);
  SetSpreadWeeks(n, {20, 100, 80});
  n.ConvertToPercentages(200);
  ExpectWeeks(n, {10, 50, 40});
  n.ConvertToNumbers(50);
  ExpectWeeks(n, {5, 25, 20});
  EXPECT_FALSE(n.GetAutoValidate());
  n.SetAutoValidate(true);
  ExpectWeeks(n, {10, 50, 40});

  TBirthSpread d(nullptr);
  SetSpreadWeeks(d, {20, 40, 40});
  d.SetStartDate(EncodeDate(2023, 8, 1));
  // A date inside week 0 drops that whole week; the start moves on 7 days and {40, 40} is
  // rescaled.
  d.DropBefore(EncodeDate(2023, 8, 3));
  ExpectWeeks(d, {50, 50});
  EXPECT_EQ(d.GetStartDate(), EncodeDate(2023, 8, 8));
  d.DropBefore(EncodeDate(2024, 1, 1));  // the weeks run out
  EXPECT_EQ(d.GetWeeks(), 0);
}

TEST(BirthSpreadTest, MergeAndNonRandomPicks) {
  TBirthSpread a(nullptr);
  SetSpreadWeeks(a, {100});
  a.SetStartDate(EncodeDate(2023, 8, 8));
  TBirthSpread b(nullptr);
  SetSpreadWeeks(b, {100});
  b.SetStartDate(EncodeDate(2023, 8, 1));
  a.Merge(b, 1);
  EXPECT_EQ(a.GetStartDate(), EncodeDate(2023, 8, 1));
  ExpectWeeks(a, {50, 50});

  TBirthSpread s(nullptr);
  SetSpreadWeeks(s, {25, 25, 50});
  EXPECT_EQ(s.NonRandomWeek(0, 3), 0);
  EXPECT_EQ(s.NonRandomWeek(4, 0), 0);
  // With 4 animals the weeks take 1, 1 and 2 of them, so index 1 falls in week 1 and index 3 in
  // week 2.
  EXPECT_EQ(s.NonRandomWeek(4, 1), 1);
  EXPECT_EQ(s.NonRandomWeek(4, 3), 2);
  EXPECT_EQ(s.NonRandomWeek(4, 9), 2);  // never reached: the last week
  s.SetStartDate(70);
  // The day pick can land a week earlier than the week pick: the running total reaches 1 of 4, or
  // 25 %, on day 6, the last day of week 0.
  EXPECT_EQ(s.NonRandomDay(4, 1), 70 + 6);
  EXPECT_EQ(s.NonRandomDay(4, 9), 70 + 20);
  TBirthSpread none(nullptr);
  SetSpreadWeeks(none, {});
  EXPECT_EQ(none.NonRandomWeek(4, 1), 0);
}

TEST(BirthSpreadTest, StoredForms) {
  TEventFixture f;
  TBirthSpreadList list(&f.Farm);
  TBirthSpread* s = list.AddDefaultSpread();
  s->SetStartDate(EncodeDate(2023, 7, 20));
  s->SetSystem(true);
  for (const auto& seed : kFormSeeds) {
    SCOPED_TRACE(seed.FFile);
    TBirthSpreadList copy(&f.Farm);
    CopyThroughForm(list, copy, seed.FForm);
    ASSERT_EQ(copy.GetCount(), 1);
    EXPECT_EQ(copy.GetBirthSpread(0)->GetName(), "Default");
    EXPECT_EQ(SpreadWeeks(*copy.GetBirthSpread(0)), SpreadWeeks(*s));
    EXPECT_EQ(copy.GetBirthSpread(0)->GetStartDate(), s->GetStartDate());
    EXPECT_TRUE(copy.GetBirthSpread(0)->GetSystem());
  }
  // Version 6313: 24 floats, trailing weeks of 0 dropped.
  TLegacyBytes old;
  // The 0 between 30 and 70 must survive the read, since zeros are trimmed at the end but not in
  // the middle.
  old.Text("Old").Single(30).Single(0).Single(70);
  for (int i = 3; i < 24; ++i) old.Single(0);
  old.Bool(false);
  TMemoryStream stream = old.Stream();
  TBirthSpread read(nullptr);
  {
    TStreamVersionGuard v(6313);
    read.ReadStream(stream);
  }
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(read.GetName(), "Old");
  EXPECT_EQ(SpreadWeeks(read), (std::vector<float>{30, 0, 70}));
}
