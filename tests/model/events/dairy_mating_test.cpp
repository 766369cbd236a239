/*
 * Checks dairy matings: their default submission pattern, the spreading of cows over mating days,
 * the tools of the history that holds them, and their stored forms. A mating combines a birth
 * spread, which gives the conception days, with a submission pattern by week, and FillMatingDays
 * turns both into records of cows per day. The history finds, scales, sorts and moves its matings,
 * and can take its number from an owning event. Stored forms are checked by copying a history and
 * by reading a hand-built older record.
 */
#include "model/events/dairy_mating.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/events/acquire_age.h"
#include "model/events/birth_spread.h"
#include "model/events/mating_day_list.h"
#include "model/events/mating_history.h"
#include "model/events/purchase.h"
#include "model/events/submission.h"
#include "model/events/submission_week.h"
#include "support/event_fixture.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"

TEST(DairyMatingTest, DefaultPatternAndCaption) {
  TEventFixture f;
  TMatingHistory history(&f.Farm);
  TDairyMating* m = history.AddMating();
  EXPECT_EQ(m->GetSubmission().GetCount(), 8);
  const float kPct[] = {30, 30, 30, 15, 15, 15, 5, 5};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(m->GetSubmission().GetWeek(i)->GetPct(), kPct[i]);
    EXPECT_EQ(m->GetSubmission().GetWeek(i)->GetAI(), i <= 3);
  }
  EXPECT_EQ(m->GetSubmission().GetPctMated(), 100);
  // The weeks add up to 3 x 30 + 3 x 15 + 2 x 5 = 145, which the running total gives even for week
  // 20, past the last of the 8, while GetPctMated stays at 100.
  EXPECT_EQ(m->GetSubmission().GetCumPctByWeek(20), 145);
  m->SetNumMated(12);
  EXPECT_EQ(m->GetCaption(), "Mate 12");
  EXPECT_EQ(m->GetEventType(), etMate2);
  EXPECT_EQ(m->GetSortOrder(), 20);
  EXPECT_TRUE(m->GetHistorical());
  EXPECT_EQ(m->GetMaxDate(), EncodeDate(2024, 6, 30));
  EXPECT_EQ(m->GetMinDate(), EncodeDate(2022, 6, 30));
}

TEST(DairyMatingTest, MatingDays) {
  TMatingHistory history(nullptr);
  TDairyMating* m = history.AddMating();
  m->GetSpread().SetAutoValidate(false);
  TMatingDayList days;
  // With an empty pattern just the conception spread counts: its single week shares 70 cows as 10
  // a day, and -1 marks a submission slot that is not used.
  for (int w = 0; w < 8; ++w) m->GetSubmission().GetWeek(w)->SetPct(0);
  m->FillMatingDays(70, days);
  ASSERT_EQ(days.GetCount(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(days.GetDay(i)->Number, 10);
    EXPECT_EQ(days.GetDay(i)->MatingDay, i);
    EXPECT_EQ(days.GetDay(i)->GetSubmission(0), -1);
  }

  m->GetSubmission().SetToDefaultPattern();
  // The list is refilled, not added to: the cows below total 70, though it still held 70 from the
  // call before.
  m->FillMatingDays(70, days);
  int cows = 0, first = 0, second = 0, third = 0;
  for (int i = 0; i < days.GetCount(); ++i) {
    const TMatingDay* d = days.GetDay(i);
    cows += d->Number;
    if (d->GetSubmission(0) >= 0) first += d->Number;
    if (d->GetSubmission(1) >= 0) second += d->Number;
    if (d->GetSubmission(2) >= 0) third += d->Number;
    // Several records can share a mating day, so the order is checked as not falling rather than
    // rising.
    if (i > 0) {
      EXPECT_GE(d->MatingDay, days.GetDay(i - 1)->MatingDay);
    }
  }
  EXPECT_EQ(cows, 70);
  EXPECT_EQ(days.GetCount(), 40);
  EXPECT_EQ(first, 70);
  // The pattern gives 145 % submissions: 70 cows have a first one, and the other 45 % of 70 = 31.5
  // comes out as 31 second ones.
  EXPECT_EQ(second, 31);
  EXPECT_EQ(third, 0);
  // The last pattern week's submissions (days 49-55) go to the latest conception day.
  const TMatingDay* last = days.GetDay(days.GetCount() - 1);
  EXPECT_EQ(last->MatingDay, 6);
  EXPECT_GE(last->GetSubmission(0), 49);
  // Day 49 and later belong to pattern week 7, and AI applies to weeks 0 to 3.
  EXPECT_FALSE(last->GetAI(0));

  // Without conception days the submissions have nowhere to go.
  m->GetSpread().Clear();
  m->FillMatingDays(70, days);
  EXPECT_EQ(days.GetCount(), 0);
}

TEST(DairyMatingTest, HistoryTools) {
  TEventFixture f;
  TMatingHistory history(&f.Farm);
  const double date = EncodeDate(2023, 9, 1);
  TDairyMating* far = history.AddMating();
  far->SetEventDate(date - 100);
  TDairyMating* near = history.AddMating();
  near->SetEventDate(date - 10);
  EXPECT_EQ(history.FindOrCreateByNearestDate(date), near);
  TMatingHistory other(&f.Farm);
  TDairyMating* old = other.AddMating();
  old->SetEventDate(date - 140);
  // A mating 140 days away is too far to be reused, so a new one is made on the asked date. Its
  // spread starts with no weeks and validation off, ready to be filled with raw values.
  TDairyMating* made = other.FindOrCreateByNearestDate(date);
  EXPECT_NE(made, old);
  EXPECT_EQ(made->GetEventDate(), date);
  EXPECT_EQ(made->GetSpread().GetWeeks(), 0);
  EXPECT_FALSE(made->GetSpread().GetAutoValidate());

  far->SetNumMated(5);
  near->SetNumMated(7);
  // A scale of 0 to 0 must leave the numbers alone instead of dividing by zero.
  history.Scale(0, 0);
  EXPECT_EQ(far->GetNumMated(), 5);
  history.Scale(50, 100);
  EXPECT_EQ(far->GetNumMated(), 2);  // 2.5 to the even 2
  EXPECT_EQ(near->GetNumMated(), 4);  // 3.5 to the even 4

  history.SortByDate();
  EXPECT_EQ(history.GetMating(0), far);
  history.MoveYear(1);
  // The move keeps the calendar day, 22 August, although 366 days lie between the two dates
  // because of 29 February 2024.
  EXPECT_EQ(near->GetEventDate(), EncodeDate(2024, 8, 22));

  TPurchase owner(nullptr);
  owner.SetEventDate(EncodeDate(2023, 5, 5));
  owner.SetBaseNumber(33);
  // A mating held by a purchase can't be later than the purchase itself, and the history reads its
  // number from the owner's base number.
  TDairyMating* held = owner.GetMatings().AddMating();
  EXPECT_EQ(held->GetMaxDate(), EncodeDate(2023, 5, 5));
  EXPECT_EQ(owner.GetMatings().GetNumber(), 33);
  history.SetNumber(4);
  EXPECT_EQ(history.GetNumber(), 4);
}

TEST(DairyMatingTest, StoredFormsAndOlderVersions) {
  TEventFixture f;
  TMatingHistory history(&f.Farm);
  history.SetOnceADay(true);
  TDairyMating* m = history.AddMating();
  m->SetEventDate(EncodeDate(2023, 10, 20));
  m->SetNumMated(150);
  m->SetOnceADay(true);
  m->GetSpread().SetPctByWeek(2, 30);
  for (int form = 0; form < 2; ++form) {
    SCOPED_TRACE(form);
    TMatingHistory copy(&f.Farm);
    // Form 0 is the legacy layout, which has no place for the mating's own once-a-day flag; the
    // history's flag survives in both forms.
    CopyThroughForm(history, copy, static_cast<uint8_t>(form));
    ASSERT_EQ(copy.GetCount(), 1);
    EXPECT_TRUE(copy.GetOnceADay());
    EXPECT_EQ(copy.GetMating(0)->GetNumMated(), 150);
    EXPECT_EQ(copy.GetMating(0)->GetOnceADay(), form == 1);  // not in the legacy form
    EXPECT_EQ(copy.GetMating(0)->GetSpread().GetPctByWeek(2), 30);
    EXPECT_EQ(copy.GetMating(0)->GetEventDate(), EncodeDate(2023, 10, 20));
  }
  TMemoryStream tagged;
  history.WriteStream2(tagged);
  // GetSize must agree with the bytes that WriteStream2 really writes, so a field added to one has
  // to be added to the other.
  EXPECT_EQ(static_cast<int>(tagged.Size()), history.GetSize());

  // Version 6316: 21 bytes in place of the count and the spread, no submission pattern.
  TLegacyBytes old;
  old.Int(0).Text("").Double(EncodeDate(2023, 10, 1)).Bool(false).Int(0).Text("").Zeros(21);
  TMemoryStream s = old.Stream();
  TDairyMating read(nullptr);
  {
    TStreamVersionGuard v(6316);
    read.ReadStream(s);
  }
  // Nothing may be left over: this shows that the reader steps over the 21 bytes and doesn't look
  // for a pattern after them.
  EXPECT_EQ(s.Remaining(), 0u);
  EXPECT_EQ(read.GetNumMated(), 0);
  EXPECT_EQ(read.GetSpread().GetWeeks(), 1);
}
