/*
 * Exercises pasture types from their monthly green, dead and stem shares up to the list that owns
 * them, its default types and each stored form. A fixture ties a farm that counts notices, a
 * calendar, a type list and a fake use query together, and most tests add types to that list,
 * change them and read the values back. The storage tests write a type, read it into a second list
 * or a bare type and compare values, or the stored bytes against a reference type built another
 * way. Months run from 1 to 12; part 0 stands for the whole month and parts 1 to 3 for its thirds.
 */
#include "model/land/pasture_type.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/series/daily_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/lifetime_id.h"
#include "model/land/pasture_control.h"
#include "model/land/pasture_defaults.h"
#include "model/land/pasture_target.h"
#include "model/land/pasture_type_list.h"
#include "support/fake_clock.h"
#include "support/fake_pasture_type_use_query.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"
#include "support/tagged_without.h"
#include "support/test_farm.h"

namespace {

// A test farm that counts the change notices reaching it.
class TPastureNoticeFarm : public TTestFarm {
public:
  // Counts first and then forwards, so the base farm still reacts to the change as it would
  // without the counter.
  void Change() override {
    ++Notices;
    TTestFarm::Change();
  }
  int Notices = 0;
};

// The farm is declared before the calendar and the list because both take its address when they
// are built; members are constructed in declaration order, so moving it below them would hand them
// an object not yet constructed.
class PastureTypeTest : public ::testing::Test {
protected:
  PastureTypeTest() {
    FFarm.Cal = &FCal;
    // The run starts in July 2023, so its February is that of 2024. The interpolation test depends
    // on this for its 29-day case; another start year would change the expected value there.
    FCal.GetRun().SetStart1Code(202307);
    FList.SetUseQuery(&FUse);
  }

  // The reference points at the item the list holds, so an edit through it is an edit of the
  // list's own type. The cast relies on this list making TPastureType items.
  TPastureType& Add() { return *static_cast<TPastureType*>(FList.AddItem()); }

  TFakeClock FClock{45000.5};
  TPastureNoticeFarm FFarm;
  TCalendar FCal{&FFarm};
  TPastureTypeList FList{&FFarm};
  TFakePastureTypeUseQuery FUse;
};

// Twelve values, January first, in the legacy array form.
void PutTwelve(TLegacyBytes& ABytes, float AFirst, float AStep) {
  // January gets AFirst and month m + 1 gets AFirst + m steps: 60 with a step of 1 runs from 60 to
  // 71 in December.
  for (int m = 0; m < 12; ++m) ABytes.Single(AFirst + AStep * static_cast<float>(m));
}

}  // namespace

// In each row the three shares still add up to 100 after the set. Green gives way to stem only
// once dead is down to 5: from 60/35/5, a stem of 50 first takes dead down by 30 to 5, then green
// down by 15 to 45. Setting green to 50 instead leaves dead at 35 and lets stem take the remaining
// 15.
TEST_F(PastureTypeTest, SwardTargetsKeepAtLeastFivePercentDead) {
  const struct {
    const char* name;
    float green0;  // green set first (dead stays 35 until the stem is set)
    bool setStem;
    float value;
    float green, dead, stem;
  } kCases[] = {
      {"green 100 is capped", 65, false, 100, 95, 5, 0},
      {"stem 50 at green 60", 60, true, 50, 45, 5, 50},
      {"negative green stores nothing", 65, false, -1, 65, 35, 0},
      {"stem -5 stores 0", 65, true, -5, 65, 35, 0},
      {"stem 96 stores 95", 65, true, 96, 0, 5, 95},
      {"green 50 keeps dead", 65, false, 50, 50, 35, 15},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TPastureTarget target(&FFarm);
    target.SetGreen(4, 0, c.green0);
    // Setting the starting green may send notices too, so the count restarts here and covers just
    // the set under test.
    FFarm.Notices = 0;
    if (c.setStem)
      target.SetStem(4, 0, c.value);
    else
      target.SetGreen(4, 0, c.value);
    EXPECT_FLOAT_EQ(target.GetGreen(4, 0), c.green);
    EXPECT_FLOAT_EQ(target.GetDead(4, 0), c.dead);
    EXPECT_FLOAT_EQ(target.GetStem(4, 0), c.stem);
    // A rejected negative green leaves the shares alone but still sends exactly one notice, so a
    // caller cannot take a notice as proof that a value changed.
    if (c.value < 0 && !c.setStem) {
      EXPECT_EQ(FFarm.Notices, 1);
    }
    EXPECT_FLOAT_EQ(target.GetGreen(5, 0), 65);  // the neighbours keep their values
  }
}

TEST_F(PastureTypeTest, PartsAreMeansOverTheirDaysAndDaysInterpolateBetweenMonths) {
  TPastureTarget target(&FFarm);
  // The three parts of January get different values so that the whole-month figure shows how it is
  // weighted.
  target.SetStem(1, 1, 10);
  target.SetStem(1, 2, 20);
  target.SetStem(1, 3, 30);
  EXPECT_FLOAT_EQ(target.GetStem(1, 2), 20);
  // Parts 1 and 2 have ten days each and part 3 has the rest, 11 in January. The month is weighted
  // by days, (100 + 200 + 330) / 31 = 20.32, not the plain mean of 20.
  EXPECT_NEAR(target.GetStem(1, 0), (10 * 10 + 20 * 10 + 30 * 11) / 31.0, 1e-4);
  // February of the reference year: part 3 is days 21-28.
  target.SetGreen(2, 3, 50);
  EXPECT_FLOAT_EQ(target.GetGreen(2, 3), 50);
  // March's first part directly follows the days just set, so a part 3 running past the end of
  // February would show up here.
  EXPECT_FLOAT_EQ(target.GetGreen(3, 1), 65);

  TPastureTarget days(&FFarm);
  // Each month gets its own green, 41 in January up to 52 in December, so an expected value shows
  // which two months were blended.
  for (int m = 1; m <= 12; ++m) days.SetGreen(m, 0, static_cast<float>(40 + m));
  // A month's own value applies at its middle, and days on either side blend linearly with the
  // nearer neighbouring month, reaching an equal mix at the month's edge. For the leap February
  // the end of day 14 is 14/29 through the month, so February weighs 0.5 + 14/29 = 0.983 and
  // January the remaining 0.017. The start flag chooses between the start and the end of the day.
  const struct {
    const char* name;
    int month, day;
    bool start;
    double want;
  } kCases[] = {
      {"start of day 1 is the mean with the month before", 6, 1, true, (46 + 45) / 2.0},
      {"end of day 15 of a 30-day month is the month's own", 6, 15, false, 46},
      {"end of the last day is the mean with the month after", 6, 30, false, (46 + 47) / 2.0},
      {"January blends with December", 1, 1, true, (41 + 52) / 2.0},
      {"December blends with January", 12, 31, false, (52 + 41) / 2.0},
      // The run from July 2023 holds February 2024: 29 days, so the end of day 14 is short of the middle.
      {"February of a leap run year", 2, 14, false, 42 * (0.5 + 14 / 29.0) + 41 * (0.5 - 14 / 29.0)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(days.GreenByDay(c.month, c.day, c.start), c.want, 1e-4);
  }
  // June's green is 46 and dead is still at its starting 35, so stem is the remaining 19; the
  // derived share follows the same day interpolation.
  EXPECT_NEAR(days.StemByDay(6, 15, false), 100 - 46 - 35, 1e-4);
}

// The share is 1 up to the first cover, 0 from the second, and linear between: at 2700 with covers
// 2400 and 3000 it is (3000 - 2700) / 600 = 0.5. Equal covers make a step, with the cover itself
// still giving 1. When the second cover is below the first, the first one decides: 2700 gives 1
// and 3100 gives 0. A disabled control gives 1 even at a cover of 9000.
TEST_F(PastureTypeTest, ControlShareFallsBetweenTheTwoCovers) {
  TPastureControl control(nullptr);
  const struct {
    float cover1, cover2;
    bool enabled;
    float cover, want;
  } kCases[] = {{2400, 3000, true, 2400, 1},   {2400, 3000, true, 2700, 0.5f}, {2400, 3000, true, 3000, 0},
                {2500, 2500, true, 2500, 1},   {2500, 2500, true, 2501, 0},    {2400, 3000, false, 9000, 1},
                {3000, 2400, true, 2700, 1}, {3000, 2400, true, 3100, 0}};
  // The starting values are checked before the loop, which overwrites them on this same object.
  EXPECT_TRUE(control.GetEnabled());
  EXPECT_EQ(control.GetCover1(), 2400);
  EXPECT_EQ(control.GetCover2(), 3000);
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.cover1 << "/" << c.cover2 << " at " << c.cover);
    // One control serves all cases, so each case sets both covers and the flag; otherwise the
    // disabled case would carry over into the one after it.
    control.SetCover1(c.cover1);
    control.SetCover2(c.cover2);
    control.SetEnabled(c.enabled);
    EXPECT_FLOAT_EQ(control.CtrlPct(c.cover), c.want);
  }
}

TEST_F(PastureTypeTest, DefaultTypesFollowTheFarmsRegionAndTheTables) {
  for (const bool uk : {false, true}) {
    SCOPED_TRACE(uk ? "UK" : "elsewhere");
    TFarm farm(nullptr);
    if (uk) farm.GetContext().SetRegion(TFarmContext::kRegionUK);
    TPastureTypeList list(&farm);
    // This item must be gone after the load. If the defaults were appended to it, the count would
    // be 2 or 4 rather than 1 or 3.
    list.AddItem();
    // Counted without being made, as a file whose blocks refer to them is looked at before they are.
    const int counted = list.GetDefaultCount();
    list.LoadDefaults();
    // The count taken beforehand has to match what the load makes, even though the list held
    // another item at the time.
    EXPECT_EQ(counted, list.GetCount());
    const std::vector<TDefaultPastureKind> kinds =
        uk ? std::vector<TDefaultPastureKind>{dpUK} : std::vector<TDefaultPastureKind>{dpLow, dpMedium, dpHigh};
    // An assert, because the loop below indexes the list by kind and would reach past its end if
    // types were missing.
    ASSERT_EQ(list.GetCount(), static_cast<int>(kinds.size()));
    const TEnergyRows& energy = uk ? UKEnergy() : DefaultEnergy();
    for (size_t i = 0; i < kinds.size(); ++i) {
      const TPastureType& type = *list.GetPastureType(static_cast<int>(i));
      const TDefaultPasture& rows = DefaultPasture(kinds[i]);
      EXPECT_EQ(type.GetName(), rows.Name);
      EXPECT_TRUE(type.GetSystem());
      for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        // Months count from 1 but the table rows from 0, hence m - 1. Dead is expected as what
        // green and stem leave of 100.
        const auto check = [m](const TPastureTarget& ATarget, const TSwardRows& ARows) {
          EXPECT_FLOAT_EQ(ATarget.GetGreen(m, 0), ARows.Green[m - 1]);
          EXPECT_FLOAT_EQ(ATarget.GetStem(m, 0), ARows.Stem[m - 1]);
          EXPECT_FLOAT_EQ(ATarget.GetDead(m, 0), 100 - ARows.Green[m - 1] - ARows.Stem[m - 1]);
        };
        check(type.GetControlled(), rows.Controlled);
        check(type.GetUnControlled(), rows.Uncontrolled);
        EXPECT_NEAR(type.GetQualGreen(m, 0), energy.Green[m - 1], 1e-5);
        EXPECT_NEAR(type.GetQualDead(m, 0), energy.Dead[m - 1], 1e-5);
        EXPECT_NEAR(type.GetQualStem(m, 0), energy.Stem[m - 1], 1e-5);
      }
    }
  }
  // The loop takes its expected values from the tables themselves, so a wrong figure in a table
  // could pass there. These two literals pin one figure of the low type and one of the UK
  // energies.
  EXPECT_EQ(DefaultPasture(dpLow).Controlled.Green[0], 55);
  EXPECT_EQ(UKEnergy().Stem[11], 6.0f);
}

TEST_F(PastureTypeTest, NewTypesTakeTheFirstFreeNameAndTheMediumRows) {
  TPastureType& first = Add();
  EXPECT_EQ(first.GetName(), "Pasture");
  EXPECT_EQ(Add().GetName(), "Pasture 2");
  TPastureType& third = Add();
  EXPECT_EQ(third.GetName(), "Pasture 3");
  EXPECT_FALSE(third.GetSystem());
  EXPECT_EQ(third.GetCode(), 'Y');
  // A type added to the list starts from the Medium rows, 60 green in January, whereas a target
  // made on its own starts with 65 green and 35 dead.
  EXPECT_FLOAT_EQ(third.GetControlled().GetGreen(1, 0), 60);
  EXPECT_FLOAT_EQ(third.GetUnControlled().GetStem(1, 0), 35);
  EXPECT_FALSE(third.GetNoLoss());
  EXPECT_FALSE(third.GetNoDecay());
  EXPECT_FALSE(third.GetEditDecay());
  EXPECT_TRUE(third.GetControl().GetEnabled());
  // The energy of the whole sward is the mean of the green, dead and stem energies weighted by
  // their shares: (654 + 237 + 94) / 100 = 9.85 controlled. The uncontrolled sward has the same
  // energies but more stem and less green, which gives 9.625.
  EXPECT_FLOAT_EQ(third.GetQualCtrl(1, 0), (10.9f * 60 + 7.9f * 30 + 9.4f * 10) / 100);
  EXPECT_FLOAT_EQ(third.GetQualUnctrl(1, 0), (10.9f * 40 + 7.9f * 25 + 9.4f * 35) / 100);

  FFarm.Notices = 0;
  // Like a negative green share, a negative energy is refused, and one notice goes out all the
  // same.
  third.SetQualGreen(1, 0, -1);
  EXPECT_FLOAT_EQ(third.GetQualGreen(1, 0), 10.9f);
  EXPECT_EQ(FFarm.Notices, 1);
}

// A new type's rows are copied from one type made with them once: each holds what a type given the targets' default
// rows and then the medium rows holds, down to the stored bytes, and an edit of one is its own.
TEST_F(PastureTypeTest, NewTypesHoldTheMediumRowsEachOfTheirOwn) {
  // Each stamp is fresh: the types are compared without theirs.
  const auto add = [this](const std::string& AName) -> TPastureType& {
    TPastureType& type = Add();
    // The name is part of the stored bytes, and the list would give each new type a different one,
    // so all compared types get the reference's.
    type.SetName(AName);
    type.GetLifetimeID().Clear();
    return type;
  };
  // Built without the list or an owner and filled through SetRows, so it reaches the Medium rows
  // by a route separate from AddItem.
  TPastureType reference(nullptr);
  reference.SetRows(DefaultPasture(dpMedium), DefaultEnergy());
  reference.GetLifetimeID().Clear();
  TPastureType& first = add(reference.GetName());
  TPastureType& second = add(reference.GetName());
  EXPECT_EQ(StoredBytes(first), StoredBytes(reference));
  // Kept before the first type is edited; comparing against it afterwards reveals rows shared
  // between the two types.
  const std::vector<uint8_t> untouched = StoredBytes(second);
  EXPECT_EQ(untouched, StoredBytes(reference));

  FFarm.Notices = 0;
  first.GetControlled().SetGreen(4, 0, 80);
  first.SetQualStem(4, 0, 3);
  EXPECT_GE(FFarm.Notices, 1);
  EXPECT_FLOAT_EQ(first.GetControlled().GetGreen(4, 0), 80);
  EXPECT_FLOAT_EQ(first.GetQualStem(4, 0), 3);
  EXPECT_EQ(StoredBytes(second), untouched);
  // A type added after the edit must match as well, which shows that the edit did not reach the
  // rows new types are copied from.
  EXPECT_EQ(StoredBytes(add(reference.GetName())), untouched);

  // Types read from "{}" each: an edit of one leaves the others as read.
  TPastureTypeList read(&FFarm);
  TMemoryStream json(std::string_view("[{}, {}, {}]"));
  read.ReadJSON(json);
  ASSERT_EQ(read.GetCount(), 3);
  // Taken before the edits below, so it holds the third type exactly as it was read.
  const std::vector<uint8_t> asRead = StoredBytes(*read.GetPastureType(2));
  read.GetPastureType(0)->GetUnControlled().SetStem(7, 0, 50);
  read.GetPastureType(0)->SetQualGreen(7, 0, 9);
  EXPECT_FLOAT_EQ(read.GetPastureType(0)->GetUnControlled().GetStem(7, 0), 50);
  EXPECT_FLOAT_EQ(read.GetPastureType(1)->GetUnControlled().GetStem(7, 0),
                  reference.GetUnControlled().GetStem(7, 0));
  EXPECT_FLOAT_EQ(read.GetPastureType(1)->GetQualGreen(7, 0), reference.GetQualGreen(7, 0));
  for (int i = 1; i < 3; ++i) {
    // Both types get the same name so that the byte comparison turns on their other contents.
    read.GetPastureType(i)->SetName(read.GetPastureType(2)->GetName());
    EXPECT_EQ(StoredBytes(*read.GetPastureType(i)), asRead);
  }
}

// The list reports no loss unless some type in use lacks the flag, so an empty list, or one whose
// unflagged types are unused, reports true. Being in use also blocks deletion.
TEST_F(PastureTypeTest, UseDecidesNoLossDeletionAndRecalculation) {
  EXPECT_TRUE(FList.GetNoLoss());
  TPastureType& flagged = Add();
  flagged.SetNoLoss(true);
  flagged.SetNoDecay(true);
  TPastureType& plain = Add();
  EXPECT_TRUE(FList.GetNoLoss());  // the plain type is not used
  EXPECT_TRUE(plain.GetCanDelete());
  FUse.InUse.insert(&plain);
  EXPECT_FALSE(FList.GetNoLoss());
  EXPECT_FALSE(plain.GetCanDelete());
  // Replaces the whole set, so the plain type is out of use again and the flagged one is the sole
  // type that counts.
  FUse.InUse = {&flagged};
  EXPECT_TRUE(FList.GetNoLoss());

  // Every change of the list marks the plans; a type in use marks them once more itself.
  FFarm.TouchAllCount = 0;
  // New types start with this flag off, so setting it is a real change here and again on the
  // flagged type below.
  plain.SetEditDecay(true);
  const int unused = FFarm.TouchAllCount;
  EXPECT_EQ(unused, 1);
  FFarm.TouchAllCount = 0;
  flagged.SetEditDecay(true);
  EXPECT_EQ(FFarm.TouchAllCount, unused + 1);
}

TEST_F(PastureTypeTest, TaggedAndJSONCarryEveryChild) {
  TPastureType& type = Add();
  type.SetName("Ryegrass");
  type.SetSystem(true);
  type.GetControlled().SetStem(1, 2, 12);
  type.GetUnControlled().SetGreen(7, 0, 81);
  type.SetQualGreen(2, 3, 11.5f);
  type.SetQualDead(5, 0, 6.5f);
  type.SetQualStem(9, 1, 8.25f);
  type.GetControl().SetCover2(3300);
  type.GetControl().SetEnabled(false);
  type.SetNoLoss(true);
  type.SetNoDecay(true);
  type.SetEditDecay(true);
  // A child's ID is not its index: index 10 has ID 10 but index 11 has ID 12. Stored forms that
  // refer to children by ID depend on these pairs, so inserting a child must not shift them.
  EXPECT_EQ(type.GetChildID(11), 12);
  EXPECT_EQ(type.GetChildName(11), "EditDecay");
  EXPECT_EQ(type.GetChildName(3), "Uncontrolled");
  EXPECT_EQ(type.GetChildID(10), 10);
  for (const uint8_t form : {uint8_t{1}, uint8_t{2}}) {
    SCOPED_TRACE(form);
    TPastureTypeList copy(&FFarm);
    CopyThroughForm(FList, copy, form);
    ASSERT_EQ(copy.GetCount(), 1);
    const TPastureType& c = *copy.GetPastureType(0);
    EXPECT_EQ(c.GetName(), "Ryegrass");
    EXPECT_TRUE(c.GetSystem());
    EXPECT_FLOAT_EQ(c.GetControlled().GetStem(1, 2), 12);
    // Only part 2 of January was set to 12, so part 1 must come back with the Medium value of 10.
    // A form that stored one value per month would fail here, as it would at the February green
    // energies below.
    EXPECT_FLOAT_EQ(c.GetControlled().GetStem(1, 1), 10);
    EXPECT_FLOAT_EQ(c.GetUnControlled().GetGreen(7, 0), 81);
    EXPECT_FLOAT_EQ(c.GetQualGreen(2, 3), 11.5f);
    EXPECT_FLOAT_EQ(c.GetQualGreen(2, 2), 10.9f);
    EXPECT_FLOAT_EQ(c.GetQualDead(5, 0), 6.5f);
    EXPECT_FLOAT_EQ(c.GetQualStem(9, 1), 8.25f);
    EXPECT_EQ(c.GetControl().GetCover2(), 3300);
    EXPECT_FALSE(c.GetControl().GetEnabled());
    EXPECT_TRUE(c.GetNoLoss());
    EXPECT_TRUE(c.GetNoDecay());
    EXPECT_TRUE(c.GetEditDecay());
    EXPECT_EQ(c.GetLifetimeID().GetStatus(), idsInternal);
  }
  TMemoryStream json;
  type.WriteJSON(json, "", "", "", "");
  // JSON names start with a lower-case letter where the child names, such as EditDecay, start with
  // a capital.
  EXPECT_NE(json.AsString().find("\"editDecay\""), std::string::npos);
  EXPECT_NE(json.AsString().find("\"uncontrolled\""), std::string::npos);
}

// A read skips the rows a new type starts with when the stored type holds them all; a stored type that leaves one
// out, as an older file may, still gets that one from the defaults.
TEST_F(PastureTypeTest, AStoredTypeTakesTheDefaultsOfTheRowsItLeavesOut) {
  TPastureType& type = Add();
  // The energies are moved away from the defaults, which in January are 10.9, 7.9 and 9.4, so that
  // a value read back shows whether it was stored or filled in.
  for (int m = 1; m <= 12; ++m) {
    type.GetControlled().SetGreen(m, 0, 50);
    type.GetUnControlled().SetGreen(m, 0, 30);
    type.SetQualGreen(m, 0, 12);
    type.SetQualDead(m, 0, 6);
    type.SetQualStem(m, 0, 5);
  }
  // Dead was not set directly, so the value that the target settled on is recorded here rather
  // than assumed.
  const float kControlledDead = type.GetControlled().GetDead(3, 0);
  const float kUncontrolledDead = type.GetUnControlled().GetDead(3, 0);
  TPastureType fresh(nullptr);
  fresh.SetRows(DefaultPasture(dpMedium), DefaultEnergy());
  const TPastureTarget& uncontrolled = type.GetUnControlled();
  // Dropped lists child IDs of the type: 2 is the controlled target and 6 the stem energy. The
  // last case keeps both targets but leaves a series out one level down, which a check of the
  // type's own children alone would miss.
  const struct {
    const char* Case;
    std::vector<int> Dropped;  // the type's children left out
    bool DeadLeftOut;          // the uncontrolled target stored without its dead series
    bool Whole;
  } kCases[] = {
      {"whole", {}, false, true},
      {"no stem energy", {6}, false, false},
      {"no controlled target", {2}, false, false},
      {"no uncontrolled dead", {}, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Case);
    TMemoryStream form;
    // Child 3, the uncontrolled target, is written by the callback when its dead series is to be
    // left out; -1 matches no child, so the other cases write it normally.
    WriteTaggedWithout(form, type, c.Dropped, c.DeadLeftOut ? 3 : -1,
                       [&](TMemoryStream& AStream) { WriteTaggedWithout(AStream, uncontrolled, {2}); });
    TPastureType probe(nullptr);
    // Writing leaves the stream at its end, so it is rewound for the probe. HoldsAllRows must then
    // put the position back, since the real read starts from the same place.
    form.SetPosition(0);
    EXPECT_EQ(probe.HoldsAllRows(form), c.Whole);
    EXPECT_EQ(form.Position(), 0u);
    TMemoryStream stored = AsOneItemList(form);
    TPastureTypeList copy(&FFarm);
    copy.ReadStream2(stored);
    // Nothing may remain unread: a read that skips the default rows still has to consume the
    // entire item.
    EXPECT_EQ(stored.Remaining(), 0u);
    ASSERT_EQ(copy.GetCount(), 1);
    const TPastureType& read = *copy.GetPastureType(0);
    const bool controlled = std::find(c.Dropped.begin(), c.Dropped.end(), 2) == c.Dropped.end();
    const bool stem = std::find(c.Dropped.begin(), c.Dropped.end(), 6) == c.Dropped.end();
    EXPECT_FLOAT_EQ(read.GetControlled().GetGreen(3, 0), controlled ? 50 : fresh.GetControlled().GetGreen(3, 0));
    EXPECT_FLOAT_EQ(read.GetControlled().GetDead(3, 0), controlled ? kControlledDead : fresh.GetControlled().GetDead(3, 0));
    EXPECT_FLOAT_EQ(read.GetUnControlled().GetGreen(3, 0), 30);
    EXPECT_FLOAT_EQ(read.GetUnControlled().GetDead(3, 0),
                    c.DeadLeftOut ? fresh.GetUnControlled().GetDead(3, 0) : kUncontrolledDead);
    EXPECT_FLOAT_EQ(read.GetQualGreen(3, 0), 12);
    EXPECT_FLOAT_EQ(read.GetQualDead(3, 0), 6);
    EXPECT_FLOAT_EQ(read.GetQualStem(3, 0), stem ? 5 : fresh.GetQualStem(3, 0));
    // The list makes a type about to be read without its targets' default rows: it still ends as a type made with
    // every default, given the Medium rows when the form leaves some out and then read, down to the stored bytes.
    TPastureType reference(&FFarm);
    // Setting the Medium rows for a whole form too would hide a series that the read failed to
    // replace, so that reference keeps just the rows it was constructed with.
    if (!c.Whole) reference.SetRows(DefaultPasture(dpMedium), DefaultEnergy());
    form.SetPosition(0);
    reference.ReadStream2(form);
    EXPECT_EQ(StoredBytes(read), StoredBytes(reference));
  }

  // A form cut short cannot be walked: no, and the read then fails as before.
  TMemoryStream whole;
  type.WriteStream2(whole);
  // Forty bytes end inside the stored type, which must be longer than that for the iterator range
  // to be valid.
  TMemoryStream cut(std::vector<uint8_t>(whole.Bytes().begin(), whole.Bytes().begin() + 40));
  TPastureType probe(nullptr);
  EXPECT_FALSE(probe.HoldsAllRows(cut));
  EXPECT_EQ(cut.Position(), 0u);
}

namespace {

// The JSON member of AOwner's child named AName, ending in AComma.
std::string MemberJSON(const TUndoObject& AOwner, const std::string& AName, const std::string& AComma) {
  // Children are looked up by their JSON spelling, so AName has to be written as it appears in the
  // file, for example qualGreen.
  for (int i = 0; i < AOwner.GetChildCount(); ++i) {
    if (AOwner.GetChildNameLCC(i) != AName) continue;
    TMemoryStream member;
    AOwner.GetChild(i)->WriteJSON(member, AName, "", AComma, "");
    return member.AsString();
  }
  // Marks the test as failed but lets it run on; the empty text then leaves the member out of the
  // object being built.
  ADD_FAILURE() << "no child " << AName;
  return std::string();
}

// What a JSON type list read from AText stores (the bytes of its types), or the message it fails with.
std::string ReadJSONList(TPastureTypeList& AList, const std::string& AText) {
  TMemoryStream json(AText);
  // A read error becomes part of the result, so a case that fails can be compared with its
  // reference by message just as a good one is by bytes. Other exceptions are not caught.
  try {
    AList.ReadJSON(json);
  } catch (const TReadError& e) {
    return std::string("error: ") + e.what();
  }
  std::string stored;
  for (int i = 0; i < AList.GetCount(); ++i) {
    const std::vector<uint8_t> bytes = StoredBytes(*AList.GetPastureType(i));
    stored.append(bytes.begin(), bytes.end());
  }
  return stored;
}

}  // namespace

// A JSON type takes the new type's default for every series it leaves out, whatever else it holds and however its
// members are written: it reads as a type made with all the defaults and then read from the same object.
TEST_F(PastureTypeTest, AJSONTypeTakesTheDefaultsOfTheSeriesItLeavesOut) {
  TPastureType& type = Add();
  type.SetName("Kikuyu");
  for (int m = 1; m <= 12; ++m) {
    type.GetControlled().SetGreen(m, 0, 50);
    type.GetControlled().SetStem(m, 0, 20);
    type.GetUnControlled().SetGreen(m, 0, 30);
    type.GetUnControlled().SetStem(m, 0, 10);
    type.SetQualGreen(m, 0, 12);
    type.SetQualDead(m, 0, 6);
    type.SetQualStem(m, 0, 5);
  }
  // Builds a target object holding just the named series, with a comma after each but the last, so
  // the text stays valid JSON whichever series are chosen.
  const auto target = [&](const TPastureTarget& ATarget, const std::vector<std::string>& AMembers) {
    std::string text = "{";
    for (size_t i = 0; i < AMembers.size(); ++i)
      text += MemberJSON(ATarget, AMembers[i], i + 1 < AMembers.size() ? "," : "");
    return text + "}";
  };
  // Each fragment ends in a comma except rest, whose last member has none. Rest therefore normally
  // closes the object, and a case that puts something after it must add the comma itself.
  const std::string name = MemberJSON(type, "name", ",");
  const std::string controlled = MemberJSON(type, "controlled", ",");
  const std::string uncontrolled = MemberJSON(type, "uncontrolled", ",");
  const std::string green = MemberJSON(type, "qualGreen", ",");
  const std::string dead = MemberJSON(type, "qualDead", ",");
  const std::string stem = MemberJSON(type, "qualStem", ",");
  const std::string rest = MemberJSON(type, "system", ",") + MemberJSON(type, "control", "");
  const std::string targets = controlled + uncontrolled;
  const std::string energies = green + dead + stem;
  const struct {
    const char* Case;
    std::string Members;  // of the type's object
  } kCases[] = {
      {"every series", name + targets + energies + rest},
      {"nothing", ""},
      {"only a name", name + MemberJSON(type, "system", "")},
      {"no green energy", name + targets + dead + stem + rest},
      {"no dead energy", name + targets + green + stem + rest},
      {"no stem energy", name + targets + green + dead + rest},
      {"no controlled target", name + uncontrolled + energies + rest},
      {"no uncontrolled target", name + controlled + energies + rest},
      {"controlled without green",
       name + "\"controlled\": " + target(type.GetControlled(), {"dead"}) + "," + uncontrolled + energies + rest},
      {"controlled without dead",
       name + "\"controlled\": " + target(type.GetControlled(), {"green"}) + "," + uncontrolled + energies + rest},
      {"uncontrolled without green",
       name + controlled + "\"uncontrolled\": " + target(type.GetUnControlled(), {"dead"}) + "," + energies + rest},
      {"uncontrolled without dead",
       name + controlled + "\"uncontrolled\": " + target(type.GetUnControlled(), {"green"}) + "," + energies + rest},
      {"an empty target", name + "\"controlled\": {}," + uncontrolled + energies + rest},
      {"members backwards", rest + "," + stem + dead + green + uncontrolled + controlled + name + "\"noLoss\": false"},
      {"a series twice", name + targets + energies + stem + rest},
      {"series null and empty", name + targets + "\"qualGreen\": null,\"qualDead\": []," + stem + rest},
      {"a target null", name + "\"controlled\": null," + uncontrolled + energies + rest},
      {"a series as a number", name + targets + green + "\"qualDead\": 5," + stem + rest},
      {"series names inside another member", name + "\"other\": {" + energies + "\"x\": 1}," + targets + rest},
      // The type's read ends at such a name; the list reads on from there.
      {"a member named null last", name + targets + green + rest + ",\"null\": 1"},
      {"cut inside a series", name + targets + green.substr(0, green.size() / 2)},
  };
  TPastureType fresh(nullptr);
  fresh.SetRows(DefaultPasture(dpMedium), DefaultEnergy());
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Case);
    // Wraps the members as a list of one type. The cut case gets the closing brackets too, so its
    // text breaks off inside the series and not at the end of the input.
    const std::string text = "[{" + c.Members + "}]";
    TPastureTypeList read(&FFarm);
    const std::string got = ReadJSONList(read, text);
    // The reference: a type made as a new one is, with every default, then read from the same object.
    TPastureTypeList reference(&FFarm);
    TMemoryStream json(text);
    std::string expected;
    try {
      TPastureType& made = *static_cast<TPastureType*>(reference.AddItem());
      // Skips the two characters "[{", so the type's own read begins inside its object, while the
      // list above reads the same text from the start.
      json.SetPosition(2);
      made.ReadJSON(json);
      const std::vector<uint8_t> bytes = StoredBytes(made);
      expected.assign(bytes.begin(), bytes.end());
    } catch (const TReadError& e) {
      expected = std::string("error: ") + e.what();
    }
    // Compares bytes or error messages alike: the list must fail exactly where a type made with
    // all its defaults fails.
    EXPECT_EQ(got, expected);
  }
  // The cases do what they say: a series left out holds the default, one stored what was stored.
  TPastureTypeList read(&FFarm);
  // The loop shows that two reads agree, which they could also do if both were wrong. Here the
  // stem energy is left out and checked against known values: the default for stem, the stored 6
  // for dead and 50 for green.
  ReadJSONList(read, "[{" + name + targets + green + dead + rest + "}]");
  ASSERT_EQ(read.GetCount(), 1);
  EXPECT_FLOAT_EQ(read.GetPastureType(0)->GetQualStem(3, 0), fresh.GetQualStem(3, 0));
  EXPECT_FLOAT_EQ(read.GetPastureType(0)->GetQualDead(3, 0), 6);
  EXPECT_FLOAT_EQ(read.GetPastureType(0)->GetControlled().GetGreen(3, 0), 50);
}

// Adding to the list stamps a type, whereas one constructed directly has no stamp, and reading
// JSON that carries none must not create one.
TEST_F(PastureTypeTest, AFileWithoutAStampLeavesItEmpty) {
  TPastureType& type = Add();
  TPastureType bare(&FList);
  TMemoryStream json(std::string("{\"name\":\"Bare\",\"system\":true}"));
  bare.ReadJSON(json);
  EXPECT_EQ(bare.GetName(), "Bare");
  EXPECT_EQ(bare.GetLifetimeID().GetStatus(), idsUnassigned);
  EXPECT_EQ(type.GetLifetimeID().GetStatus(), idsInternal);
}

TEST_F(PastureTypeTest, LegacyRecordsFollowTheirVersion) {
  // 6401 and later: daily series; 6400: twelve values a series; 6302 and before: no leading word; before 5538 no
  // uncontrolled target; before 5450, 96 bytes after the controlled target.
  TPastureType source(&FList);
  source.SetName("Source");
  source.GetControlled().SetGreen(3, 1, 70);
  source.SetQualStem(8, 0, 7.5f);
  source.SetSystem(true);
  TMemoryStream written;
  source.WriteStream(written);
  {
    // The guard sets the version the read goes by and is confined to this block, so it does not
    // reach the older versions below.
    TStreamVersionGuard version(7011);
    TPastureType read(&FList);
    written.SetPosition(0);
    read.ReadStream(written);
    EXPECT_EQ(written.Remaining(), 0u);
    EXPECT_EQ(read.GetName(), "Source");
    EXPECT_FLOAT_EQ(read.GetControlled().GetGreen(3, 1), 70);
    // Part 2 was left at the source's starting 65, so the parts of a month survive separately in
    // this form.
    EXPECT_FLOAT_EQ(read.GetControlled().GetGreen(3, 2), 65);
    EXPECT_FLOAT_EQ(read.GetQualStem(8, 0), 7.5f);
    EXPECT_TRUE(read.GetSystem());
    EXPECT_EQ(read.GetLifetimeID().GetStatus(), idsUnassigned);
  }

  // From 5538 on the uncontrolled target is stored, and 50 green with 30 dead leaves a stem of 20.
  // Before that the type's name decides: Medium gets the Medium rows, 40 and 35 in January, the
  // two names containing High get 55 and 20, and Plain, which matches no default, keeps the
  // target's starting 65 and 0.
  const struct {
    int version;
    const char* name;
    bool word, uncontrolled, skip96;
    float wantUncontrolledGreenJan, wantUncontrolledStemJan;
  } kCases[] = {
      {6400, "Mine", true, true, false, 50, 20},
      {6303, "Mine", true, true, false, 50, 20},
      {6302, "Mine", false, true, false, 50, 20},
      {5538, "Mine", false, true, false, 50, 20},
      {5400, "High country", false, false, true, 55, 20},
      {5537, "Low and High", false, false, false, 55, 20},
      {5400, "Medium", false, false, true, 40, 35},
      {5400, "Plain", false, false, true, 65, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.version << " " << c.name);
    TLegacyBytes bytes;
    // None of the expected values depends on the 99; it is there so that a read which wrongly
    // keeps or skips the leading word goes out of step with the rest of the record.
    if (c.word) bytes.Int(99);
    bytes.Text(c.name);
    PutTwelve(bytes, 60, 1);  // controlled green
    PutTwelve(bytes, 30, 0);  // controlled dead
    if (c.uncontrolled) {
      PutTwelve(bytes, 50, 0);
      PutTwelve(bytes, 30, 0);
    }
    if (c.skip96) bytes.Zeros(96);
    // Green energy rises by 0.5 a month from 10, so March holds 10 + 2 * 0.5 = 11, while dead and
    // stem energies are flat at 7 and 9.
    PutTwelve(bytes, 10, 0.5f);
    PutTwelve(bytes, 7, 0);
    PutTwelve(bytes, 9, 0);
    bytes.Bool(true);
    TMemoryStream stream = bytes.Stream();
    TStreamVersionGuard version(static_cast<uint16_t>(c.version));
    TPastureType read(&FList);
    read.ReadStream(stream);
    // Every byte must be used up, which catches a series or block skipped for the wrong version
    // even where the values happen to agree.
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(read.GetName(), c.name);
    EXPECT_FLOAT_EQ(read.GetControlled().GetGreen(1, 0), 60);
    EXPECT_FLOAT_EQ(read.GetControlled().GetGreen(12, 0), 71);
    // A legacy month has a single value, so its parts all take it: December's third part is 71,
    // the same as the whole month.
    EXPECT_FLOAT_EQ(read.GetControlled().GetGreen(12, 3), 71);
    EXPECT_FLOAT_EQ(read.GetControlled().GetDead(6, 0), 30);
    EXPECT_FLOAT_EQ(read.GetUnControlled().GetGreen(1, 0), c.wantUncontrolledGreenJan);
    EXPECT_FLOAT_EQ(read.GetUnControlled().GetStem(1, 0), c.wantUncontrolledStemJan);
    EXPECT_FLOAT_EQ(read.GetQualGreen(3, 0), 11);
    EXPECT_FLOAT_EQ(read.GetQualGreen(3, 2), 11);
    EXPECT_FLOAT_EQ(read.GetQualStem(3, 0), 9);
    EXPECT_TRUE(read.GetSystem());
  }
}
