/*
 * Tests two kinds of birth event: one holding numbers born by sex with their weights, the other a
 * recorded count with one weight. The helpers add events and matings to fake mobs, and the tests
 * follow them through captions, streams, JSON and lookups between mobs. A record finds its dam mob
 * through matings or transfers that lead into the record's own mob, then the nearest birth event
 * there, and that birth event sums the records that point to it. Event sets are refreshed after
 * events are added or moved, before the nearest birth or monthly figures are asked for.
 */
#include "model/events/birth_events.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/events/birth3.h"
#include "model/events/birth4.h"
#include "model/events/event_set.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_wean.h"
#include "model/events/mating_list.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/events/transfer_out.h"
#include "model/events/wean_in.h"
#include "support/event_fixture.h"
#include "support/legacy_bytes.h"
#include "support/mating_fixture.h"

namespace {

TBirth3& AddBirth3(TFakeEventMob& AMob, double ADate, int32_t ABorn = 0) {
  auto& birth = static_cast<TBirth3&>(*AMob.Events().AddByType(etBirth3));
  birth.SetEventDate(ADate);
  birth.SetNumBorn(ABorn);
  return birth;
}

TBirth4& AddBirth4(TFakeEventMob& AMob, double ADate, int32_t ANumber) {
  auto& record = static_cast<TBirth4&>(*AMob.Events().AddByType(etBirth4));
  record.SetEventDate(ADate);
  record.SetNumber(ANumber);
  return record;
}

// A mating of the mob, mated on the day, whose females are weaned into ADestination.
TTestMating& AddWeaningMating(TFakeEventMob& AMob, double AMateDate, TFakeEventMob* ADestination) {
  auto& mating = static_cast<TTestMating&>(*AMob.Matings().AddMating());
  mating.SetMateDate(AMateDate);
  mating.GetWean().SetMobFemale(ADestination);
  return mating;
}

void RefreshEventSets(TMatingFixture& AFixture) {
  for (int i = 0; i < AFixture.Mobs->GetCount(); ++i)
    static_cast<TFakeEventMob*>(AFixture.Mobs->GetItem(i))->Events().RefreshSets();
}

// The form number picks the writer, and the reading side of the round trip test uses the same 0, 1
// and 2. Another number writes nothing and gives an empty string.
std::string WrittenEventList(const TEventList& AList, int AForm) {
  TMemoryStream s;
  if (AForm == 0) AList.WriteStream(s);
  if (AForm == 1) AList.WriteStream2(s);
  if (AForm == 2) AList.WriteJSON(s, "", "", "", "");
  return s.AsString();
}

}  // namespace

TEST(BirthEvents, BirthNumbersAndWeights) {
  TEventFixture f;
  TBirth3& birth = AddBirth3(*f.Mob, EncodeDate(2023, 9, 4));
  EXPECT_EQ(birth.WeanPctFemale, 50);
  EXPECT_EQ(birth.TargetNum, 0);
  EXPECT_FALSE(birth.GetAny());
  birth.SetBirthWtMale(5);
  birth.SetBirthWtFemale(4);
  EXPECT_FLOAT_EQ(birth.GetBirthWt(), 4.5f);  // nothing born: the plain mean
  birth.SetNumMale(3);
  birth.SetNumFemale(1);
  // Once there are births the mean is weighted by sex: (3 * 5 + 1 * 4) / 4 = 4.75.
  EXPECT_FLOAT_EQ(birth.GetBirthWt(), 4.75f);
  EXPECT_TRUE(birth.GetAny());
  birth.SetBirthWt(6);
  EXPECT_EQ(birth.GetBirthWtMale(), 6);
  EXPECT_EQ(birth.GetBirthWtFemale(), 6);

  // With WeanPctFemale at 50 the odd one goes to the females: 7 splits into 3 males and 4 females,
  // so the parts still add up to the total.
  const struct {
    int32_t Born, Males, Females;
  } kSplits[] = {{7, 3, 4}, {1, 0, 1}, {0, 0, 0}, {10, 5, 5}};
  for (const auto& c : kSplits) {
    SCOPED_TRACE(c.Born);
    birth.SetNumBorn(c.Born);
    EXPECT_EQ(birth.GetNumMale(), c.Males);
    EXPECT_EQ(birth.GetNumFemale(), c.Females);
    EXPECT_EQ(birth.GetNumBorn(), c.Born);
  }
  // A stored pair beyond the 32-bit range (only a damaged file holds one) sums to the limit, not past it.
  birth.SetNumMale(std::numeric_limits<int32_t>::max());
  // A plain 32-bit sum would overflow here. The largest value plus 1 is held at the largest value,
  // and further down the smallest plus -1 at the smallest.
  birth.SetNumFemale(1);
  EXPECT_EQ(birth.GetNumBorn(), std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(birth.GetAny());
  birth.SetNumMale(std::numeric_limits<int32_t>::min());
  birth.SetNumFemale(-1);
  EXPECT_EQ(birth.GetNumBorn(), std::numeric_limits<int32_t>::min());
  EXPECT_FALSE(birth.GetAny());
}

TEST(BirthEvents, KindsCaptionsAndLabels) {
  TEventFixture f;
  TBirth3& birth = AddBirth3(*f.Mob, EncodeDate(2023, 9, 4));
  TBirth4& record = AddBirth4(*f.Mob, EncodeDate(2023, 9, 6), 12);
  EXPECT_EQ(birth.GetEventType(), etBirth3);
  EXPECT_EQ(birth.GetSortOrder(), 9);
  EXPECT_EQ(record.GetEventType(), etBirth4);
  EXPECT_EQ(record.GetSortOrder(), 9);
  EXPECT_TRUE(record.GetAny());
  EXPECT_EQ(record.GetCaption(), "Births Recorded 12");
  EXPECT_EQ(record.GetDescription(), "Birth Record");
  EXPECT_EQ(record.GetImportedBirthCount(), 12);
  EXPECT_FALSE(birth.GetIsMatingEvent());
  EXPECT_EQ(TEventList::GetEventClass(etBirth3), &TBirth3::ClassInfo());
  EXPECT_EQ(TEventList::GetEventClass(etBirth4), &TBirth4::ClassInfo());

  const struct {
    TSpecies Species;
    const char *Birth3, *BirthLabel, *TailLabel;
  } kCases[] = {{spSheep, "Lambing", "Lambing", "Tailing"},
                {spBeef, "Calving", "Calving", "Marking"},
                {spDeer, "Calving", "Calving", "Marking"},
                {spDairy, "", "", ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Birth3);
    // The wording is worked out from the mob's species at each call, so the events made earlier
    // change their captions without being added again.
    f.Mob->Species = c.Species;
    EXPECT_EQ(birth.GetCaption(), c.Birth3);
    EXPECT_EQ(birth.GetDescription(), c.Birth3);
    EXPECT_EQ(record.GetBirthLabel(), c.BirthLabel);
    EXPECT_EQ(record.GetTailLabel(), c.TailLabel);
  }

  // A sheep farm in the United Kingdom counts its lambs.
  TFarm farm(nullptr);
  farm.GetContext().SetRegion(TFarmContext::kRegionUK);
  TFakeEventMob mob(&farm);
  EXPECT_EQ(AddBirth4(mob, EncodeDate(2023, 9, 6), 1).GetTailLabel(), "Count");
}

TEST(BirthEvents, LegacyRecordsHoldTheFieldsAfterTheHead) {
  TEventFixture f;
  TBirth3& birth = AddBirth3(*f.Mob, EncodeDate(2023, 9, 4));
  birth.SetNumFemale(4);
  birth.SetNumMale(3);
  birth.SetBirthWtFemale(4.5f);
  birth.SetBirthWtMale(5.25f);
  TMemoryStream head, whole;
  // The qualified call skips the override and writes only the base event's part, which gives the
  // expected head without spelling out its bytes.
  birth.TMobEvent::WriteStream(head);
  birth.WriteStream(whole);
  TLegacyBytes want;
  want.Append(head).Int(4).Int(3).Single(4.5f).Single(5.25f);
  EXPECT_EQ(whole.AsString(), want.Stream().AsString());

  TBirth4& record = AddBirth4(*f.Mob, EncodeDate(2023, 9, 6), 12);
  record.SetWeight(4.8f);
  TMemoryStream recordHead, recordWhole;
  record.TMobEvent::WriteStream(recordHead);
  record.WriteStream(recordWhole);
  TLegacyBytes wantRecord;
  wantRecord.Append(recordHead).Int(12).Single(4.8f);
  EXPECT_EQ(recordWhole.AsString(), wantRecord.Stream().AsString());

  // The tagged ids follow the event's own.
  const struct {
    const TMobEvent& Event;
    int Index, ID;
    const char* Name;
  } kChildren[] = {{birth, 13, 12, "NumFemale"},     {birth, 14, 13, "NumMale"}, {birth, 15, 14, "BirthWtFemale"},
                   {birth, 16, 15, "BirthWtMale"},   {record, 13, 12, "Number"}, {record, 14, 13, "Weight"}};
  for (const auto& c : kChildren) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Event.GetChildID(c.Index), c.ID);
    EXPECT_EQ(c.Event.GetChildName(c.Index), c.Name);
  }
  // The base event supplies 13 children, indexes 0 to 12, which makes 13 + 4 = 17 for one kind and
  // 13 + 2 = 15 for the other.
  EXPECT_EQ(birth.GetChildCount(), 17);
  EXPECT_EQ(record.GetChildCount(), 15);
}

// The record's own fields follow the head whatever the version; only the head changes with it.
TEST(BirthEvents, RecordedBirthsReadAtEveryVersion) {
  const double date = EncodeDate(2023, 9, 6);
  const struct {
    uint16_t Version;
    TLegacyBytes Head;
  } kHeads[] = {
      // A day and a month byte, no comment.
      {5500, TLegacyBytes().Text("").Byte(6).Byte(9).Bool(false).Int(0)},
      // The comment.
      {6117, TLegacyBytes().Text("").Byte(6).Byte(9).Bool(false).Int(0).Text("c")},
      // The date as a day number.
      {6300, TLegacyBytes().Text("").Double(date).Bool(false).Int(0).Text("c")},
      // A leading 0, a PAMID, sort index, permanence, Cashmanager RURAL record and actual flag.
      {6371, TLegacyBytes().Int(0).Text("").Double(date).Bool(false).Int(0).Text("c")},
  };
  for (const auto& c : kHeads) {
    SCOPED_TRACE(c.Version);
    // The table is const, so the head is copied before the record's two fields are added. A head
    // read with a field too many or too few would shift them and show up in the number, the weight
    // or the bytes left.
    TLegacyBytes bytes = c.Head;
    bytes.Int(12).Single(4.8f);
    TMemoryStream s = bytes.Stream();
    TEventFixture f;
    TBirth4& record = AddBirth4(*f.Mob, 0, 0);
    {
      TStreamVersionGuard version(c.Version);
      record.ReadStream(s);
    }
    EXPECT_EQ(s.Remaining(), 0u);
    // The 5500 and 6117 heads hold a day and a month but no year, so the year 2023 has to come
    // from outside the record's bytes.
    EXPECT_EQ(record.GetEventDate(), date);
    EXPECT_EQ(record.GetNumber(), 12);
    EXPECT_FLOAT_EQ(record.GetWeight(), 4.8f);
  }

  // The program's own head, and the births of a mating beside it.
  TEventFixture f;
  TBirth4& record = AddBirth4(*f.Mob, date, 12);
  record.SetWeight(4.8f);
  record.SetComment("ear tags");
  TMemoryStream s;
  record.WriteStream(s);
  TBirth4& back = AddBirth4(*f.Mob, 0, 0);
  s.SetPosition(0);
  back.ReadStream(s);
  EXPECT_EQ(s.Remaining(), 0u);
  EXPECT_EQ(back.GetComment(), "ear tags");
  EXPECT_EQ(back.GetNumber(), 12);
  EXPECT_FLOAT_EQ(back.GetWeight(), 4.8f);
}

TEST(BirthEvents, EveryFormOfTheListKeepsThem) {
  for (int form = 0; form < 3; ++form) {
    SCOPED_TRACE(form);
    TEventFixture f;
    TBirth3& birth = AddBirth3(*f.Mob, EncodeDate(2023, 9, 4), 7);
    birth.SetBirthWtFemale(4.5f);
    birth.SetBirthWtMale(5.25f);
    TBirth4& record = AddBirth4(*f.Mob, EncodeDate(2023, 9, 6), 12);
    record.SetWeight(4.8f);
    AddBirth4(*f.Mob, EncodeDate(2023, 9, 8), 2).SetIsNull(true);
    const std::string written = WrittenEventList(f.Events(), form);

    TEventFixture g;
    TMemoryStream s(written);
    if (form == 0) g.Events().ReadStream(s);
    if (form == 1) g.Events().ReadStream2(s);
    if (form == 2) g.Events().ReadJSON(s);
    ASSERT_EQ(g.Events().GetCount(), 2);  // the null record is dropped on reading
    // The dynamic casts check that the list rebuilt the right class for each type, and the asserts
    // stop the test before a null pointer is used.
    const auto* readBirth = dynamic_cast<const TBirth3*>(g.Events().GetEvent(0));
    const auto* readRecord = dynamic_cast<const TBirth4*>(g.Events().GetEvent(1));
    ASSERT_NE(readBirth, nullptr);
    ASSERT_NE(readRecord, nullptr);
    EXPECT_EQ(readBirth->GetNumMale(), 3);
    EXPECT_EQ(readBirth->GetNumFemale(), 4);
    EXPECT_FLOAT_EQ(readBirth->GetBirthWtFemale(), 4.5f);
    EXPECT_FLOAT_EQ(readBirth->GetBirthWtMale(), 5.25f);
    EXPECT_EQ(readBirth->GetEventDate(), EncodeDate(2023, 9, 4));
    EXPECT_EQ(readRecord->GetNumber(), 12);
    EXPECT_FLOAT_EQ(readRecord->GetWeight(), 4.8f);
    if (form == 2) {
      EXPECT_NE(written.find("\"EventType\": \"EventType28\""), std::string::npos);
      EXPECT_NE(written.find("\"numFemale\": 4"), std::string::npos);
      EXPECT_NE(written.find("\"birthWtMale\": 5.25"), std::string::npos);
      EXPECT_NE(written.find("\"EventType\": \"EventType29\""), std::string::npos);
    }
  }

  // The 6.3.71 layout has no place for them.
  TEventFixture f;
  AddBirth3(*f.Mob, EncodeDate(2023, 9, 4), 7);
  AddBirth4(*f.Mob, EncodeDate(2023, 9, 6), 12);
  // The guard stays active to the end of the test. Both events are left out when writing, so the
  // stream opens with 0 although the list holds two.
  TLegacyLayoutGuard layout(true, true, true);
  TMemoryStream s;
  f.Events().WriteStream(s);
  s.SetPosition(0);
  EXPECT_EQ(s.ReadInt32(), 0);
}

// The dam mob is the first of the list whose own mating weans its females into the record's mob; the nearest birth
// event is that mob's, the first in its event order of two equally near.
TEST(BirthEvents, DamMobAndNearestBirth) {
  TMatingFixture f;
  TFakeEventMob* hoggets = f.AddMob("Hoggets");
  TFakeEventMob* lambs = f.AddMob("Lambs");
  TFakeEventMob* other = f.AddMob("Other ewes");
  // The mating dates play no part in the choice: the record in Lambs is dated September 2020 and
  // still finds the mob through its mating of April 2021. Two mobs wean into Lambs, and the one
  // earlier in the list wins.
  AddWeaningMating(*f.Mob, EncodeDate(2020, 4, 1), hoggets);
  AddWeaningMating(*f.Mob, EncodeDate(2021, 4, 1), lambs);
  AddWeaningMating(*other, EncodeDate(2021, 4, 1), lambs);
  const double day = EncodeDate(2020, 9, 15);
  TBirth4& record = AddBirth4(*lambs, day, 12);
  TBirth4& toHoggets = AddBirth4(*hoggets, day, 4);
  TBirth4& nowhere = AddBirth4(*other, day, 9);
  TBirth3& after = AddBirth3(*f.Mob, day + 10, 20);
  TBirth3& before = AddBirth3(*f.Mob, day - 10, 20);
  // At 2 days this is nearer than the births 10 days away, but it is null and passed over. The
  // next birth, on the very day, belongs to a mob that is not the dam mob.
  AddBirth3(*f.Mob, day - 2, 20).SetIsNull(true);
  AddBirth3(*other, day, 20);
  RefreshEventSets(f);

  EXPECT_EQ(record.GetDamMob(), f.Mob);
  EXPECT_EQ(toHoggets.GetDamMob(), f.Mob);
  EXPECT_EQ(nowhere.GetDamMob(), nullptr);
  // Both births are 10 days away. The later one was added first, but in the refreshed order the
  // earlier one comes first and wins.
  EXPECT_EQ(record.GetNearestBirth3(), &before);
  EXPECT_EQ(nowhere.GetNearestBirth3(), nullptr);
  after.SetEventDate(day + 9);
  f.Mob->Events().RefreshSets();
  EXPECT_EQ(record.GetNearestBirth3(), &after);

  // Both records count at the nearer birth; the one without a dam mob nowhere.
  EXPECT_EQ(after.GetRecordedCount(), 16);
  EXPECT_EQ(before.GetRecordedCount(), 0);
  // No refresh follows, so the count looks at the null flag when it is asked: 16 - 12 = 4.
  record.SetIsNull(true);
  EXPECT_EQ(after.GetRecordedCount(), 4);

  // A dam mob without births, and a mob outside any list.
  TBirth4& young = AddBirth4(*f.Mob, day, 3);
  // Hoggets now weans into the first mob and becomes the dam mob there, but it has no birth event
  // of its own, so the nearest birth is null.
  AddWeaningMating(*hoggets, EncodeDate(2021, 4, 1), f.Mob);
  RefreshEventSets(f);
  EXPECT_EQ(young.GetDamMob(), hoggets);
  EXPECT_EQ(young.GetNearestBirth3(), nullptr);
  TEventFixture alone;
  TBirth4& loose = AddBirth4(*alone.Mob, day, 3);
  TBirth3& looseBirth = AddBirth3(*alone.Mob, day, 3);
  alone.Events().RefreshSets();
  EXPECT_EQ(loose.GetDamMob(), nullptr);
  EXPECT_EQ(loose.GetNearestBirth3(), nullptr);
  EXPECT_EQ(looseBirth.GetRecordedCount(), 0);
}

// Without a mating that weans into the record's mob, the dam mob is the first that transfers young into it; a
// mating's weaning destination wins over a transfer, and null transfers or transfers of adults do not count.
TEST(BirthEvents, DamMobFromATransferOfYoung) {
  TMatingFixture f;
  TFakeEventMob* lambs = f.AddMob("Lambs");
  TFakeEventMob* other = f.AddMob("Other ewes");
  const double day = EncodeDate(2020, 9, 15);
  // The source says whether young or adults move, and the target is Lambs each time. The date, 60
  // days after the record, does not keep a transfer from counting.
  auto transferInto = [&](TFakeEventMob& AFrom, TSaleSource ASource, bool ANull) {
    auto* out = static_cast<TTransferOut*>(AFrom.Events().AddByType(etTransferOut));
    out->SetEventDate(day + 60);
    out->SetSource(ASource);
    out->GetDest().GetMobPart().SetTarget(lambs);
    out->SetIsNull(ANull);
  };
  TBirth4& record = AddBirth4(*lambs, day, 12);
  // Each of these two fails on one condition: the first is not a transfer of young, the second is
  // null.
  transferInto(*f.Mob, dpsAll, false);
  transferInto(*f.Mob, dpsOffspringAll, true);
  RefreshEventSets(f);
  EXPECT_EQ(record.GetDamMob(), nullptr);

  transferInto(*other, dpsOffspringFemale, false);
  RefreshEventSets(f);
  EXPECT_EQ(record.GetDamMob(), other);

  // The mating counts at once, with no refresh of the event sets, and takes precedence over the
  // transfer from the other mob, which is still there.
  AddWeaningMating(*f.Mob, EncodeDate(2020, 4, 1), lambs);
  EXPECT_EQ(record.GetDamMob(), f.Mob);
}

// A mob that weans its females into itself: the records it holds count at the birth events of its matings as the
// birth modules count them.
TEST(BirthEvents, RecordedCountAgreesWithTheBirthModule) {
  TMatingFixture f;
  // Both matings wean into the mob itself, so it is its own dam mob, and its two birth events lie
  // about a year apart.
  TTestMating& first = AddWeaningMating(*f.Mob, EncodeDate(2020, 4, 1), f.Mob);
  TTestMating& second = AddWeaningMating(*f.Mob, EncodeDate(2021, 4, 1), f.Mob);
  const double birth1 = first.GetBirthDate(), birth2 = second.GetBirthDate();
  TBirth3& atFirst = AddBirth3(*f.Mob, birth1, 100);
  TBirth3& atSecond = AddBirth3(*f.Mob, birth2, 100);
  AddBirth4(*f.Mob, birth1 + 5, 12);
  // Three days before and 20 days after the second birth are both nearest to that birth, which
  // gives 5 + 3 = 8; the null 40 is skipped.
  AddBirth4(*f.Mob, birth2 - 3, 5);
  AddBirth4(*f.Mob, birth2 + 20, 3);
  AddBirth4(*f.Mob, birth2 + 21, 40).SetIsNull(true);
  f.Mob->Events().RefreshSets();

  EXPECT_EQ(atFirst.GetRecordedCount(), 12);
  EXPECT_EQ(atSecond.GetRecordedCount(), 8);
  for (TTestMating* mating : {&first, &second}) {
    TMateBirth& module = mating->GetBirth();
    // The flag is cleared first so that finding it true below shows that it was set again by
    // reading from the module.
    module.SetFarmIQIntact(false);
    EXPECT_EQ(module.GetTailNumActual(), mating == &first ? 12 : 8);
    EXPECT_TRUE(module.GetFarmIQIntact());
  }
}

TEST(BirthEvents, BirthNumberAndRecordedBirthsOfASet) {
  TEventFixture f;
  AddBirth3(*f.Mob, EncodeDate(2023, 9, 4), 7);
  AddBirth3(*f.Mob, EncodeDate(2023, 9, 30), 2);
  AddBirth3(*f.Mob, EncodeDate(2023, 9, 12), 50).SetIsNull(true);
  AddBirth3(*f.Mob, EncodeDate(2023, 10, 1), 9);
  AddBirth4(*f.Mob, EncodeDate(2023, 9, 5), 5);
  auto* wean = static_cast<TWeanIn*>(f.Events().AddByType(etWeanIn));
  wean->SetEventDate(EncodeDate(2023, 9, 10));
  wean->GetAdult().SetNumber(30);
  AddBirth4(*f.Mob, EncodeDate(2023, 9, 14), 3);
  AddBirth4(*f.Mob, EncodeDate(2023, 9, 20) + 0.75, 4);
  AddBirth4(*f.Mob, EncodeDate(2023, 9, 22), 60).SetIsNull(true);
  f.Events().RefreshSets();

  const TEventSet& september = *f.Events().GetMonthByCode(202309, 0);
  // This is 7 on the 4th plus 2 on the 30th; the null 50 is skipped, and the 9 of 1 October
  // belongs to the next month.
  EXPECT_EQ(september.BirthNumber(), 9);
  EXPECT_EQ(f.Events().GetMonthByCode(202310, 0)->BirthNumber(), 9);
  EXPECT_EQ(f.Events().GetMonthByCode(202309, 1)->BirthNumber(), 7);

  // The running count starts again at the wean-in on the 10th, so the 5 recorded on the 5th drops
  // out: 0 on the 10th, 3 from the 14th and 3 + 4 = 7 from the 20th. The null 60 on the 22nd adds
  // nothing.
  const struct {
    int Day;
    int32_t Recorded;
  } kCases[] = {{1, 0}, {5, 5}, {9, 5}, {10, 0}, {14, 3}, {19, 3}, {20, 7}, {30, 7}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Day);
    // The argument is a whole day number. The record at three quarters through the 20th still
    // counts for day 20, so the comparison goes by day and not by time.
    EXPECT_EQ(september.RecordedBirthsTo(static_cast<int>(EncodeDate(2023, 9, c.Day))), c.Recorded);
  }
}
