/*
 * Checks the events that bring stock into a mob: purchases, transfers in, weanings in, found stock
 * and month closings. Each event keeps its adults, offspring, pregnancy and lactation in child
 * objects, many of which are made only when asked for, and the tests hold that this makes no
 * difference to stored bytes or undo. The fixture supplies the mob, the event list and a clock
 * that moves only when told. The later tests cover refused values, stock written by a run,
 * merging, prices and records of older versions.
 */
#include "model/events/acquire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/missing_single.h"
#include "model/links/crs_event.h"
#include "model/links/import_event_id.h"
#include "model/core/lifetime_id.h"
#include "model/events/acquire_age.h"
#include "model/events/acquire_repro.h"
#include "model/events/dairy_mating.h"
#include "model/events/found.h"
#include "model/events/mating_history.h"
#include "model/events/month_final.h"
#include "model/events/purchase.h"
#include "model/events/remote_mob.h"
#include "model/events/transfer_in.h"
#include "model/events/wean_in.h"
#include "support/event_fixture.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"

namespace {

TAcquire& AddAcquire(TEventFixture& AFixture, int AType, int32_t AAdults = 0, float ALiveWt = 0) {
  auto* event = static_cast<TAcquire*>(AFixture.Events().AddByType(AType));
  // Zero for the number or weight means leaving it unset, so the event keeps its own starting
  // value. The number goes in before the weight.
  event->SetEventDate(EncodeDate(2023, 9, 4));
  if (AAdults) event->GetAdult().SetNumber(AAdults);
  if (ALiveWt) event->GetAdult().SetLiveWt(ALiveWt);
  return *event;
}

// The legacy event head of a stream of version 6302 or later and before 6381: reserved integer, empty name, the
// date, System, the old 4-byte PAMID and an empty comment (SortIndex and later come from 6389 on).
TLegacyBytes HeadBefore6381(double ADate) {
  TLegacyBytes bytes;
  bytes.Int(0).Text("").Double(ADate).Bool(false).Int(0).Text("");
  return bytes;
}

// A month closing as the run makes it, with a lifetime stamp that every such event shares.
TMonthFinal& AddMonthFinal(TEventFixture& AFixture) {
  auto* event = static_cast<TMonthFinal*>(AFixture.Events().AddEvent(&TMonthFinal::ClassInfo()));
  event->SetEventDate(EncodeDate(2023, 9, 30));
  event->GetLifetimeID().Clear();
  return *event;
}

// The number picks the form: 0 is the legacy one and 1 the tagged one, while 2 is used below for
// JSON.
std::vector<uint8_t> TaggedForm(const TUndoObject& AObject) { return WriteFormSeed(AObject, 1); }
std::vector<uint8_t> LegacyForm(const TUndoObject& AObject) { return WriteFormSeed(AObject, 0); }

// The stock written as a run wrote it before SetRunStock: each group's and state's setter in turn.
void WriteBySetters(TAcquire& AEvent, const TAcquire::TRunStock& AStock) {
  AEvent.GetAdult().SetNumber(AStock.Number);
  AEvent.GetAdult().SetLiveWt(AStock.LiveWt);
  AEvent.GetAdult().SetWoolWt(AStock.WoolWt);
  AEvent.GetAdult().SetLiveCV(AStock.LiveCV);
  AEvent.GetPreg().SetPct(AStock.PregPct);
  // Lactation comes before the offspring number because the two depend on each other through the
  // adults. The number written later decides the final percentage.
  AEvent.GetLact().SetPct(AStock.LactPct);
  AEvent.GetOffspring().SetNumber(AStock.OffspringNumber);
  AEvent.GetOffspring().SetLiveWt(AStock.OffspringLiveWt);
  AEvent.GetOffspring().SetLiveCV(AStock.OffspringLiveCV);
}

// 57 young over 40 adults are 142.5 percent, not the 140 given as LactPct. The mismatch shows
// whether the run's single write ends at the same percentage as the setters.
constexpr TAcquire::TRunStock kEwesWithLambs = {.Number = 40, .LiveWt = 62.5f, .WoolWt = 3.1f, .LiveCV = 0.12f,
                                                .PregPct = 0, .LactPct = 140, .OffspringNumber = 57,
                                                .OffspringLiveWt = 18.4f, .OffspringLiveCV = 0.2f};

// The children an acquisition makes only when asked for: the owner that holds each, and its child index there.
struct TUnmadeCase {
  const char* name;
  // A function instead of a pointer, so that one case can be applied to several events and can
  // reach the event itself or one of its groups and states.
  std::function<TUndoObject&(TAcquire&)> owner;
  int index;
};

// The indexes are positions in each owner's list of children. If a child is inserted or moved,
// these numbers have to follow.
const TUnmadeCase kUnmadeCases[] = {
    {"UIDNotUsed", [](TAcquire& e) -> TUndoObject& { return e; }, 5},
    {"PAMID", [](TAcquire& e) -> TUndoObject& { return e; }, 6},
    {"CRS", [](TAcquire& e) -> TUndoObject& { return e; }, 7},
    {"Permanent", [](TAcquire& e) -> TUndoObject& { return e; }, 8},
    {"Comment", [](TAcquire& e) -> TUndoObject& { return e; }, 9},
    {"SortIndex", [](TAcquire& e) -> TUndoObject& { return e; }, 10},
    {"ImportSource", [](TAcquire& e) -> TUndoObject& { return e; }, 11},
    {"BuyDry", [](TAcquire& e) -> TUndoObject& { return e; }, 15},
    {"PurchaseSource", [](TAcquire& e) -> TUndoObject& { return e; }, 16},
    {"adult price", [](TAcquire& e) -> TUndoObject& { return e.GetAdult(); }, 0},
    {"adult unit", [](TAcquire& e) -> TUndoObject& { return e.GetAdult(); }, 1},
    {"offspring price", [](TAcquire& e) -> TUndoObject& { return e.GetOffspring(); }, 0},
    {"offspring unit", [](TAcquire& e) -> TUndoObject& { return e.GetOffspring(); }, 1},
    {"pregnancy scanned", [](TAcquire& e) -> TUndoObject& { return e.GetPreg(); }, 2},
    {"pregnancy dries", [](TAcquire& e) -> TUndoObject& { return e.GetPreg(); }, 3},
    {"pregnancy singles", [](TAcquire& e) -> TUndoObject& { return e.GetPreg(); }, 4},
    {"pregnancy twins", [](TAcquire& e) -> TUndoObject& { return e.GetPreg(); }, 5},
    {"pregnancy triplets", [](TAcquire& e) -> TUndoObject& { return e.GetPreg(); }, 6},
    {"lactation scanned", [](TAcquire& e) -> TUndoObject& { return e.GetLact(); }, 2},
    {"lactation triplets", [](TAcquire& e) -> TUndoObject& { return e.GetLact(); }, 6},
};

}  // namespace

TEST(AcquireTest, ChildrenLeftUnmadeWriteAsMadeAtTheirFirstValues) {
  for (const TUnmadeCase& c : kUnmadeCases) {
    SCOPED_TRACE(c.name);
    TEventFixture f;
    TMonthFinal& unmade = AddMonthFinal(f);
    TMonthFinal& made = AddMonthFinal(f);
    // Asks without making the child, so the first event stays as it was for the comparisons below.
    ASSERT_TRUE(c.owner(unmade).IsChildUnmade(c.index));
    // GetChild is what makes the child, so this line changes the second event as well as checking
    // it.
    ASSERT_NE(c.owner(made).GetChild(c.index), nullptr);
    EXPECT_FALSE(c.owner(made).IsChildUnmade(c.index));
    // The two events now differ only in whether the child exists. Equal bytes mean that an unmade
    // child is written with its first value and not left out.
    EXPECT_EQ(TaggedForm(unmade), TaggedForm(made));
    EXPECT_EQ(unmade.GetSize(), made.GetSize());
    EXPECT_EQ(LegacyForm(unmade), LegacyForm(made));
    // The older layouts: 6.3.71 also writes the adult price and unit and the matings history.
    for (const bool layout : {false, true}) {
      // Each round turns on exactly one of the first two layout flags.
      const TLegacyLayoutGuard older(layout, !layout, false);
      EXPECT_EQ(LegacyForm(unmade), LegacyForm(made));
      // Made while the first guard is still in force, and asks for the third flag alone.
      const TLegacyLayoutGuard older646(false, false, true);
      EXPECT_EQ(LegacyForm(unmade), LegacyForm(made));
    }
    // The JSON writer makes what it writes: last.
    EXPECT_EQ(WriteFormSeed(unmade, 2), WriteFormSeed(made, 2));
  }
}

TEST(AcquireTest, MakingOneChildLeavesEveryOtherUnmadeAtItsFirstValue) {
  for (const TUnmadeCase& c : kUnmadeCases) {
    SCOPED_TRACE(c.name);
    TEventFixture f;
    TMonthFinal& e = AddMonthFinal(f);
    // Kept from before any child is made, so the comparison at the end of the loop shows that
    // asking for a child does not alter what is stored.
    const std::vector<uint8_t> tagged = TaggedForm(e);
    const std::vector<uint8_t> legacy = LegacyForm(e);
    ASSERT_NE(c.owner(e).GetChild(c.index), nullptr);
    for (const TUnmadeCase& other : kUnmadeCases) {
      // Both loops run over the same array by reference, so comparing addresses is enough to leave
      // out the child that was just made.
      if (&other == &c) continue;
      SCOPED_TRACE(other.name);
      EXPECT_TRUE(other.owner(e).IsChildUnmade(other.index));
    }
    EXPECT_EQ(TaggedForm(e), tagged);
    EXPECT_EQ(LegacyForm(e), legacy);
  }
}

TEST(AcquireTest, ATaggedFormAtFirstValuesReadsBackLeavingTheChildrenUnmade) {
  TEventFixture f;
  TMonthFinal& source = AddMonthFinal(f);
  // Gives the lactation one count that is not at its first value, so the stream carries something
  // that has to be read back.
  source.GetLact().SetCounts(0, 0, 3, 0);
  TMemoryStream s;
  source.WriteStream2(s);
  TMonthFinal& read = AddMonthFinal(f);
  // Writing leaves the position at the end, so the stream has to be rewound before it is read.
  s.SetPosition(0);
  read.ReadStream2(s);
  EXPECT_EQ(s.Remaining(), 0u);
  EXPECT_EQ(read.GetLact().GetTwins(), 3);
  for (const TUnmadeCase& c : kUnmadeCases) {
    SCOPED_TRACE(c.name);
    const bool set = &c.owner(read) == &read.GetLact() && c.index == 5;
    EXPECT_EQ(c.owner(read).IsChildUnmade(c.index), !set);
  }
  EXPECT_EQ(TaggedForm(read), TaggedForm(source));
}

TEST(AcquireTest, AChildMadeAfterASnapshotUndoesToItsFirstValue) {
  const struct {
    const char* name;
    // Each case changes a child that does not exist at the time of the snapshot, and isFirst tells
    // whether its starting value is back.
    std::function<void(TAcquire&)> set;
    std::function<bool(const TAcquire&)> isFirst;
  } kCases[] = {
      {"PAMID", [](TAcquire& e) { e.SetPAMID("P-7"); }, [](const TAcquire& e) { return e.GetPAMID().empty(); }},
      {"comment", [](TAcquire& e) { e.SetComment("Counted"); },
       [](const TAcquire& e) { return e.GetComment().empty(); }},
      {"sort index", [](TAcquire& e) { e.SetSortIndex(4); }, [](const TAcquire& e) { return e.GetSortIndex() == 0; }},
      {"permanent", [](TAcquire& e) { e.SetPermanent(true); }, [](const TAcquire& e) { return !e.GetPermanent(); }},
      {"import source", [](TAcquire& e) { e.GetEventSource().SetSource(esFarmIQ); },
       [](const TAcquire& e) { return e.GetImportSource() == esTovrel && e.GetCanDelete(); }},
      {"purchase source", [](TAcquire& e) { e.SetSource1(psTransfer); },
       [](const TAcquire& e) { return e.GetSource1() == psStore; }},
      {"CRS", [](TAcquire& e) { e.GetCRS().GetID().SetValue("R-12"); },
       [](const TAcquire& e) { return !e.GetHasCRS(); }},
      {"actual price", [](TAcquire& e) { e.GetAdult().SetActualPricePerKg(2.5f); },
       [](const TAcquire& e) {
         // Entering a price per kg changes the unit along with the amount, so the undo has to
         // bring back both.
         return !e.GetAdult().GetHasActualPrice() && e.GetAdult().GetUserField() == pufPricePerHead;
       }},
      {"scanning counts",
       [](TAcquire& e) {
         // Touches five children at once, the scanned flag and the four counts, none of which the
         // snapshot had seen.
         e.GetPreg().SetScanned(true);
         e.GetPreg().SetCounts(1, 2, 3, 4);
       },
       [](const TAcquire& e) { return !e.GetPreg().GetScanned() && e.GetPreg().GetTriplets() == 0; }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TEventFixture f;
    TMonthFinal& e = AddMonthFinal(f);
    const std::vector<uint8_t> tagged = TaggedForm(e);
    const std::vector<uint8_t> legacy = LegacyForm(e);
    f.Clock.AdvanceSeconds(1);
    // The snapshot is taken while the child is still unmade. Undo therefore finds no earlier
    // record for it and must fall back on its first value.
    e.SaveSnapshot();
    const double before = f.Clock.Now();
    // Without this second the change would share its time with the undo point, and the undo could
    // not tell them apart.
    f.Clock.AdvanceSeconds(1);
    c.set(e);
    e.Undo(before);
    EXPECT_TRUE(c.isFirst(e));
    EXPECT_EQ(TaggedForm(e), tagged);
    EXPECT_EQ(LegacyForm(e), legacy);
  }
}

TEST(AcquireTest, NewPurchaseWeightsBySpecies) {
  const struct {
    TSpecies species;
    float adult, offspring;
  } kCases[] = {{spSheep, 30, 10}, {spBeef, 300, 100}, {spDeer, 150, 50}, {spDairy, 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.species));
    TEventFixture f;
    f.Mob->Species = c.species;
    TAcquire& p = AddAcquire(f, etPurchase);
    // No weight was entered, so the getter answers with the default of the species. Dairy has none
    // at this point and gives 0.
    EXPECT_EQ(p.GetAdult().GetLiveWt(), c.adult);
    EXPECT_EQ(p.GetOffspring().GetLiveWt(), c.offspring);
    EXPECT_FLOAT_EQ(p.GetAdult().GetLiveCV(), 0.1f);
    EXPECT_EQ(p.GetAdult().GetUserField(), pufPricePerHead);
    EXPECT_TRUE(p.GetPreg().GetMissing());
    EXPECT_TRUE(p.GetLact().GetMissing());
    EXPECT_EQ(p.GetNumber(), 0);
  }
}

TEST(AcquireTest, WeightsNumbersAndScanningCounts) {
  TEventFixture f;
  TAcquire& purchase = AddAcquire(f, etPurchase, 10, 70);
  EXPECT_EQ(purchase.GetAdult().GetLiveWt(), 60);  // cut to the mature weight
  TAcquire& in = AddAcquire(f, etTransferIn, 10, 70);
  // A transfer in keeps the 70 as entered; the cut to the mature weight seen on the purchase does
  // not apply to it.
  EXPECT_EQ(in.GetAdult().GetLiveWt(), 70);
  // Negative values are dropped and the earlier ones stay: 70 for the weight, 0 for the wool and
  // 0.1 for the CV.
  in.GetAdult().SetLiveWt(-1);
  in.GetAdult().SetWoolWt(-1);
  in.GetAdult().SetLiveCV(-1);
  EXPECT_EQ(in.GetAdult().GetLiveWt(), 70);
  EXPECT_EQ(in.GetAdult().GetWoolWt(), 0);
  EXPECT_FLOAT_EQ(in.GetAdult().GetLiveCV(), 0.1f);

  in.SetBaseNumber(101);
  in.GetLact().SetMissing(false);
  in.GetLact().SetPct(50);
  EXPECT_EQ(in.GetOffspring().GetNumber(), 50);  // 50.5 to the even 50
  in.SetBaseNumber(-3);
  EXPECT_EQ(in.GetBaseNumber(), 101);

  TAcquire& empty = AddAcquire(f, etPurchase);
  empty.GetLact().SetMissing(false);
  // With no adults there is nothing to relate the 20 young to. The percentage stays 0, and so the
  // number reads back as 0 too.
  empty.GetOffspring().SetNumber(20);
  EXPECT_EQ(empty.GetLact().GetPct(), 0);
  EXPECT_EQ(empty.GetOffspring().GetNumber(), 0);

  TAcquireRepro& preg = purchase.GetPreg();
  preg.SetMissing(false);
  preg.SetScanned(true);
  // The counts are dries, singles, twins and triplets. (50 + 2 × 40 + 3 × 0) young over 100
  // scanned give 130 percent.
  preg.SetCounts(10, 50, 40, 0);
  EXPECT_FLOAT_EQ(preg.GetPct(), 130);
  EXPECT_EQ(preg.GetPctAsString(), "130.0%");
  // Nothing scanned means a total of zero, which gives 0 percent and not a division by zero.
  preg.SetCounts(0, 0, 0, 0);
  EXPECT_EQ(preg.GetPct(), 0);
  preg.SetMissing(true);
  // While the state is missing, GetPct answers with DefPct and not with the stored percentage.
  preg.DefPct = 85;
  EXPECT_EQ(preg.GetPct(), 85);
}

TEST(AcquireTest, NegativeWritesAreRefusedWithAChangeNotice) {
  TEventFixture f;
  TAcquire& p = AddAcquire(f, etTransferIn, 10, 40);
  p.GetAdult().SetWoolWt(2);
  const struct {
    const char* name;
    std::function<void()> write;
  } kCases[] = {{"number", [&] { p.SetBaseNumber(-1); }},
                {"live weight", [&] { p.GetAdult().SetLiveWt(-1); }},
                {"CV", [&] { p.GetAdult().SetLiveCV(-1); }},
                {"wool", [&] { p.GetAdult().SetWoolWt(-1); }}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Read anew for each case, as every refused write raises it. The test asks for more notices
    // than before, not for an exact number.
    const int before = f.Mob->Changes;
    c.write();
    EXPECT_GT(f.Mob->Changes, before);
    EXPECT_EQ(p.GetBaseNumber(), 10);
    EXPECT_EQ(p.GetAdult().GetLiveWt(), 40);
    EXPECT_FLOAT_EQ(p.GetAdult().GetLiveCV(), 0.1f);
    EXPECT_EQ(p.GetAdult().GetWoolWt(), 2);
  }
}

// A run writes the stock it finds into its month events as the groups' and states' own setters would, one after
// the other, but the lactation percentage once, as the young over the adults give it: writing the same stock again
// changes nothing, so a pass that finds the stock of the last one neither notifies nor records.
TEST(AcquireTest, RunStockWritesAsTheSettersDoAndTheSameStockAgainChangesNothing) {
  const struct {
    const char* name;
    // Members a case does not name take their defaults. The case without adults gives a lactation
    // of 35 percent that no head count can bear out, to show that both ways of writing still end
    // alike.
    TAcquire::TRunStock stock;
  } kCases[] = {
      {"ewes with lambs", kEwesWithLambs},
      {"dry ewes",
       {.Number = 25, .LiveWt = 58, .WoolWt = 2.4f, .LiveCV = 0.1f, .PregPct = 150, .LactPct = 0,
        .OffspringNumber = 0, .OffspringLiveWt = 0, .OffspringLiveCV = 0}},
      {"no adults", {.Number = 0, .LiveWt = 0, .LiveCV = 0.1f, .LactPct = 35, .OffspringNumber = 3}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TEventFixture f;
    TMonthFinal& bySetters = AddMonthFinal(f);
    TMonthFinal& byRun = AddMonthFinal(f);
    const TAcquire::TRunStock& s = c.stock;
    WriteBySetters(bySetters, s);
    byRun.SetRunStock(s);
    EXPECT_EQ(TaggedForm(byRun), TaggedForm(bySetters));
    EXPECT_EQ(LegacyForm(byRun), LegacyForm(bySetters));
    EXPECT_EQ(byRun.GetOffspring().GetNumber(), bySetters.GetOffspring().GetNumber());

    f.Clock.AdvanceSeconds(1);
    byRun.SaveSnapshot();
    // Counted after the snapshot, so that only a notice from the repeated write could change it.
    const int changes = f.Mob->Changes;
    byRun.SetRunStock(s);
    EXPECT_EQ(f.Mob->Changes, changes);
    // The undo point is read after the repeated write, at the same clock time as the snapshot.
    // Undoing to it must leave the stock as it was first written.
    const double before = f.Clock.Now();
    f.Clock.AdvanceSeconds(1);
    byRun.Undo(before);
    EXPECT_EQ(TaggedForm(byRun), TaggedForm(bySetters));
  }
}

// A stock that differs from the one the event holds in any one value, or one the event holds but for its scanning,
// is written as the setters write it.
TEST(AcquireTest, RunStockDifferingInAnyOneValueIsWrittenAsTheSettersDo) {
  const struct {
    const char* name;
    // Edits a copy of the stock both events already hold, so each case differs from it in one
    // respect.
    std::function<void(TAcquire::TRunStock&)> change;
    // Optional step between the two writes that marks a state as scanned. Those cases then write
    // an unchanged stock, and it must not be passed over as already held.
    std::function<void(TAcquire&)> beforehand;
  } kCases[] = {
      {"number", [](TAcquire::TRunStock& s) { s.Number = 41; }, nullptr},
      {"no adults", [](TAcquire::TRunStock& s) { s.Number = 0; }, nullptr},
      {"a refused number", [](TAcquire::TRunStock& s) { s.Number = -1; }, nullptr},
      {"weight", [](TAcquire::TRunStock& s) { s.LiveWt = 62.75f; }, nullptr},
      {"no weight", [](TAcquire::TRunStock& s) { s.LiveWt = 0; }, nullptr},
      {"a refused weight", [](TAcquire::TRunStock& s) { s.LiveWt = -1; }, nullptr},
      {"wool", [](TAcquire::TRunStock& s) { s.WoolWt = 3.2f; }, nullptr},
      {"CV", [](TAcquire::TRunStock& s) { s.LiveCV = 0.13f; }, nullptr},
      {"a CV that is not a number", [](TAcquire::TRunStock& s) { s.LiveCV = std::nanf(""); }, nullptr},
      {"pregnancy", [](TAcquire::TRunStock& s) { s.PregPct = 1; }, nullptr},
      {"lactation without adults",
       [](TAcquire::TRunStock& s) {
         // With no adults the 100 percent cannot be worked out from heads, so the number and the
         // percentage are changed together.
         s.Number = 0;
         s.LactPct = 100;
       },
       nullptr},
      {"young", [](TAcquire::TRunStock& s) { s.OffspringNumber = 56; }, nullptr},
      {"young weight of minus zero", [](TAcquire::TRunStock& s) { s.OffspringLiveWt = -0.0f; }, nullptr},
      {"young CV", [](TAcquire::TRunStock& s) { s.OffspringLiveCV = 0.21f; }, nullptr},
      {"the pregnancy scanned", [](TAcquire::TRunStock&) {}, [](TAcquire& e) { e.GetPreg().SetScanned(true); }},
      {"the lactation scanned", [](TAcquire::TRunStock&) {}, [](TAcquire& e) { e.GetLact().SetScanned(true); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TEventFixture f;
    TMonthFinal& bySetters = AddMonthFinal(f);
    TMonthFinal& byRun = AddMonthFinal(f);
    TAcquire::TRunStock next = kEwesWithLambs;
    // Two of the cases need care in any comparison: NaN is unequal to every number, itself
    // included, and minus zero is not less than zero, so a plain test for negatives lets both
    // through.
    c.change(next);
    // Both events hold the same stock before the second write, which makes that write a change to
    // held values and not a first filling.
    WriteBySetters(bySetters, kEwesWithLambs);
    byRun.SetRunStock(kEwesWithLambs);
    // A std::function made from nullptr is empty and tests as false; calling it would throw.
    if (c.beforehand) {
      c.beforehand(bySetters);
      c.beforehand(byRun);
    }
    WriteBySetters(bySetters, next);
    byRun.SetRunStock(next);
    EXPECT_EQ(TaggedForm(byRun), TaggedForm(bySetters));
    EXPECT_EQ(LegacyForm(byRun), LegacyForm(bySetters));
  }
}

TEST(AcquireTest, MergingAddsHeadAndWeighsTheWeights) {
  const struct {
    const char* name;
    // Heads and weight of the event merged into, then those of the other one. With 100 at 40 and
    // 100 at 50 the result is (4000 + 5000) / 200 = 45, and a side without heads has no pull on
    // the weight, so 0 at 40 with 100 at 50 gives 50.
    int32_t a;
    float u;
    int32_t b;
    float w;
    int32_t head;
    float weight;
  } kCases[] = {{"both", 100, 40, 100, 50, 200, 45}, {"other empty", 100, 40, 0, 50, 100, 40},
                {"this empty", 0, 40, 100, 50, 100, 50}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TEventFixture f;
    f.Mob->MatureLwt = 100;
    TAcquire& a = AddAcquire(f, etPurchase, c.a, c.u);
    TAcquire& b = AddAcquire(f, etPurchase, c.b, c.w);
    // Asked before the merge because it holds the conditions: the checks at the end show a refusal
    // for an event one day later and for one of another type.
    ASSERT_TRUE(a.CanMerge(b));
    a.MergeWith(b);
    EXPECT_EQ(a.GetAdult().GetNumber(), c.head);
    EXPECT_FLOAT_EQ(a.GetAdult().GetLiveWt(), c.weight);
  }
  TEventFixture f;
  TAcquire& a = AddAcquire(f, etPurchase, 1);
  TAcquire& later = AddAcquire(f, etPurchase, 1);
  later.SetEventDate(EncodeDate(2023, 9, 5));
  EXPECT_FALSE(a.CanMerge(later));
  EXPECT_FALSE(a.CanMerge(AddAcquire(f, etFound, 1)));
}

TEST(AcquireTest, ActualPricesConvertByTheirUnit) {
  TEventFixture f;
  TAcquire& p = AddAcquire(f, etPurchase, 10, 40);
  TAcquireAge& adult = p.GetAdult();
  const struct {
    uint8_t unit;
    float price, perKg, perHead, total;
  } kCases[] = {{pufPricePerKg, 3, 3, 120, 1200},
                {pufPricePerHead, 80, 2, 80, 800},
                {pufPriceTotal, 1000, 2.5, 100, 1000},
                {3, 50, 0, 0, 0}};
  // The event has 10 head at 40 kg. A price of 3 per kg is 120 per head and 1200 in total, and a
  // total of 1000 is 100 per head and 2.5 per kg. The last case uses a unit outside the three and
  // reads 0 everywhere.
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.unit));
    adult.SetUserField(c.unit);
    adult.SetActualPrice(c.price);
    EXPECT_FLOAT_EQ(adult.GetActualPricePerKg(), c.perKg);
    EXPECT_FLOAT_EQ(adult.GetActualPricePerHead(), c.perHead);
    EXPECT_FLOAT_EQ(adult.GetActualPriceTotal(), c.total);
    // Once an actual price is entered, the general price per head follows it.
    EXPECT_FLOAT_EQ(adult.GetPricePerHead(), c.perHead);
  }
  // The zero guards.
  TAcquire& none = AddAcquire(f, etPurchase);
  f.Mob->Species = spDairy;
  // There are no heads to divide the total by, and so no price per head or per kg.
  none.GetAdult().SetActualPriceTotal(500);
  EXPECT_EQ(none.GetAdult().GetActualPricePerKg(), 0);
  EXPECT_EQ(none.GetAdult().GetActualPricePerHead(), 0);
  // Now the weight is what is lacking, since dairy has no default, so the price per kg stays 0.
  none.GetAdult().SetActualPricePerHead(500);
  EXPECT_EQ(none.GetAdult().GetActualPricePerKg(), 0);
  // Per kg with no weight entered reads the default weight.
  f.Mob->Species = spBeef;
  // The default follows the species the mob has now, not the one it had when the event was added:
  // 2 × 300 kg for beef gives 600.
  none.GetAdult().SetActualPricePerKg(2);
  EXPECT_FLOAT_EQ(none.GetAdult().GetActualPricePerHead(), 600);
  EXPECT_TRUE(none.GetAdult().GetHasActualPrice());
}

TEST(AcquireTest, ModelPricesFromThePricingQuery) {
  TEventFixture f;
  TFakeEventPricing pricing;
  f.Mob->Pricing = &pricing;
  TAcquire& purchase = AddAcquire(f, etPurchase, 10, 40);
  EXPECT_FLOAT_EQ(purchase.BasePricePerHead(), 90);  // 40 × 2 + 10 charges
  EXPECT_FLOAT_EQ(purchase.GetAdult().GetPriceTotal(), 900);
  EXPECT_EQ(purchase.GetOffspring().GetModelPricePerHead(), 0);
  auto& offFarm = static_cast<TTransferIn&>(AddAcquire(f, etTransferIn, 10, 40));
  EXPECT_FLOAT_EQ(offFarm.BasePricePerHead(), 80);  // a purchase without charges
  // The fake keeps the flag of its last call, which shows that the query was told it priced a
  // transfer.
  EXPECT_TRUE(pricing.LastTransfer);
  auto& onFarm = static_cast<TTransferIn&>(AddAcquire(f, etTransferIn, 10, 40));
  // Naming a source event makes this a transfer within the farm. Its price is then the updated 71
  // and no longer the answer of the pricing query.
  onFarm.GetSourceEvent().SetName("Hoggets");
  onFarm.SetUpdatedPricePerHead(71);
  EXPECT_FLOAT_EQ(onFarm.BasePricePerHead(), 71);
  EXPECT_EQ(onFarm.SourceAsString(), "Hoggets");
  EXPECT_EQ(purchase.SourceAsString(), "Store");
  // Neither number nor weight was entered, so the price is 0 even though the sheep default weight
  // is 30.
  EXPECT_EQ(AddAcquire(f, etPurchase).BasePricePerHead(), 0);

  EXPECT_FLOAT_EQ(purchase.GetAdult().GetCarcWt(), 20);
  EXPECT_FALSE(pricing.LastWeaning);
  EXPECT_FLOAT_EQ(purchase.GetOffspring().GetCarcWt(), 4);  // the sheep offspring default of 10 kg at weaning
  EXPECT_TRUE(pricing.LastWeaning);
  TAcquire& wean = AddAcquire(f, etWeanIn, 5, 30);
  // One day before the purchase, which is dated 4 September by AddAcquire.
  wean.SetEventDate(EncodeDate(2023, 9, 3));
  // Called only for the weaning flag it passes to the query; the weight it returns does not matter
  // here.
  purchase.GetAdult().GetCarcWt();
  EXPECT_TRUE(pricing.LastWeaning);  // the adults of a purchase the day after a weaning
}

TEST(AcquireTest, DairyNumberTakesTheDefaultWeightAndDatesClearStates) {
  TEventFixture f;
  f.Mob->Species = spDairy;
  TAcquire& p = AddAcquire(f, etPurchase);
  p.SetBaseNumber(10);
  // A dairy purchase starts without a weight. Setting the number is what stores the mob's default,
  // so the stored value is read here and not the one the getter may fill in.
  EXPECT_EQ(p.GetAdult().GetStoredLiveWt(), 55);
  EXPECT_EQ(p.GetAdult().GetWoolWt(), 0);

  f.Mob->PregnantFrom = EncodeDate(2023, 10, 1);
  f.Mob->LactatingFrom = EncodeDate(2023, 9, 1);
  p.GetPreg().SetMissing(false);
  p.GetLact().SetMissing(false);
  // 20 September is before the pregnancy start of 1 October but after the lactation start of 1
  // September. Moving the event there clears the pregnancy alone.
  p.SetEventDate(EncodeDate(2023, 9, 20));
  EXPECT_TRUE(p.GetPreg().GetMissing());
  EXPECT_FALSE(p.GetLact().GetMissing());
}

TEST(AcquireTest, NumberHookMayRefuseAChange) {
  TEventFixture f;
  bool allow = false;
  int calls = 0;
  f.Events().SetOnInitialNumberChanging([&](TAcquire*, bool& AAllow) {
    ++calls;
    // The hook is handed a flag that already says yes, so a handler that does nothing lets the
    // change through.
    EXPECT_TRUE(AAllow);
    AAllow = allow;
  });
  TPurchase& initial = f.Events().GetInitialEvent();
  initial.SetBaseNumber(5);
  EXPECT_EQ(initial.GetBaseNumber(), 0);
  allow = true;
  initial.SetBaseNumber(5);
  EXPECT_EQ(initial.GetBaseNumber(), 5);
  initial.SetBaseNumber(5);
  // One refused and one accepted change make two calls; the third write of 5 did not differ from
  // the number held.
  EXPECT_EQ(calls, 2);  // not called when the number stays
}

TEST(AcquireTest, FoundReinstatedLivesInTheComment) {
  TEventFixture f;
  auto& found = static_cast<TFound&>(AddAcquire(f, etFound, 3));
  found.SetComment("Reinstated ewes, Reinstated again");
  // The word is already in the comment, so nothing is added. The flag is read from that text and
  // has no place of its own.
  found.SetReinstated(true);
  EXPECT_EQ(found.GetComment(), "Reinstated ewes, Reinstated again");
  EXPECT_EQ(found.GetZUZCode(), 1);
  found.SetReinstated(false);
  // Clearing takes out every "Reinstated" but leaves the spaces around it, here one at the front
  // and two before "again".
  EXPECT_EQ(found.GetComment(), " ewes,  again");
  EXPECT_EQ(found.GetZUZCode(), 0);
  found.SetReinstated(true);
  // The word and a space go in front of what is left. That text already began with a space, hence
  // the two.
  EXPECT_EQ(found.GetComment(), "Reinstated  ewes,  again");
  EXPECT_EQ(found.GetCaption(), "Found 3");
}

TEST(AcquireTest, CaptionsAndSortOrders) {
  TEventFixture f;
  auto& p = static_cast<TPurchase&>(AddAcquire(f, etPurchase, 4));
  const struct {
    // The source chooses the word before the number. psWeanNotUsed has an empty one, so its
    // caption starts with the space.
    TPurchaseSrc source;
    const char* caption;
  } kSources[] = {{psStore, "Buy 4"}, {psWeanNotUsed, " 4"}, {psTransfer, "Transfer 4"}, {psInitial, "Initial 4"}};
  for (const auto& c : kSources) {
    p.SetSource1(c.source);
    EXPECT_EQ(p.GetCaption(), c.caption);
  }
  TAcquire& in = AddAcquire(f, etTransferIn, 4);
  EXPECT_EQ(in.GetCaption(), "Transfer In 4");
  EXPECT_EQ(in.GetShortCaption(), "Tfr In 4");
  EXPECT_EQ(in.GetSortOrder(), 40);
  TAcquire& wean = AddAcquire(f, etWeanIn, 4);
  EXPECT_EQ(wean.GetShortCaption(), "Wean 4");
  EXPECT_EQ(wean.GetSortOrder(), 25);
  // Neither event has any stock, yet a transfer in still counts as present while an empty purchase
  // does not.
  EXPECT_TRUE(AddAcquire(f, etTransferIn).GetAny());
  EXPECT_FALSE(AddAcquire(f, etPurchase).GetAny());
}

TEST(AcquireTest, LegacyRecordsOfOlderVersions) {
  TEventFixture f;
  TAcquireAge age(nullptr, true);
  TMemoryStream ageBytes;
  age.WriteStream(ageBytes);
  EXPECT_EQ(ageBytes.Size(), 18u);

  // Version 6380: head, number, adult weights, 16 skipped bytes, actual price, BuyDry, source, user field, 8 skipped
  // bytes, matings history.
  const double date = EncodeDate(2023, 9, 4);
  TLegacyBytes bytes = HeadBefore6381(date);
  bytes.Int(25).Single(42).Single(0.2f).Single(3).Zeros(16);
  // The byte 1 in front of 95 says that an actual price was entered. The old source value
  // psWeanNotUsed is turned into psTransfer by the reader.
  bytes.Byte(1).Single(95).Bool(false).Byte(psWeanNotUsed).Byte(pufPriceTotal).Zeros(8);
  // The matings history: its true flag comes back below as GetOnceADay.
  bytes.Int(0).Bool(true).Int(0).Int(0);
  TMemoryStream s = bytes.Stream();
  TAcquire& read = AddAcquire(f, etPurchase);
  {
    // The guard is held just for the read, so the older version does not affect the rest of the
    // test.
    TStreamVersionGuard v(6380);
    read.ReadStream(s);
  }
  EXPECT_EQ(s.Remaining(), 0u);
  EXPECT_EQ(read.GetBaseNumber(), 25);
  EXPECT_FLOAT_EQ(read.GetAdult().GetStoredLiveWt(), 42);
  EXPECT_FLOAT_EQ(read.GetAdult().GetLiveCV(), 0.2f);
  EXPECT_FLOAT_EQ(read.GetAdult().GetWoolWt(), 3);
  EXPECT_FLOAT_EQ(read.GetAdult().GetActualPrice(), 95);
  EXPECT_TRUE(read.GetAdult().GetHasActualPrice());
  EXPECT_EQ(read.GetSource1(), psTransfer);
  EXPECT_EQ(read.GetAdult().GetUserField(), pufPriceTotal);
  EXPECT_TRUE(read.GetMatings().GetOnceADay());

  // A damaged number reads 0; BuyDry in a 6340 record clears both states.
  TLegacyBytes old = HeadBefore6381(date);
  // In this older record the BuyDry flag comes first, and the number comes after the next value.
  // The 2000000 is the damaged number, which is replaced by 0 and not kept.
  old.Single(0).Bool(true).Single(0).Int(2000000).Byte(psStore).Byte(pufPricePerHead).Single(0.1f).Single(40).Zeros(8);
  old.Int(0).Bool(false).Int(0).Int(0);
  TMemoryStream s2 = old.Stream();
  TAcquire& dry = AddAcquire(f, etPurchase);
  // Both states get percentages before the read, so that the zeros expected afterwards can come
  // only from BuyDry clearing them.
  dry.GetPreg().SetMissing(false);
  dry.GetPreg().SetPct(80);
  dry.GetLact().SetMissing(false);
  dry.GetLact().SetPct(90);
  {
    TStreamVersionGuard v(6340);
    dry.ReadStream(s2);
  }
  EXPECT_EQ(s2.Remaining(), 0u);
  EXPECT_EQ(dry.GetBaseNumber(), 0);
  EXPECT_EQ(dry.GetPreg().GetPct(), 0);
  EXPECT_EQ(dry.GetLact().GetPct(), 0);
  EXPECT_TRUE(dry.GetBuyDry());
}

TEST(AcquireTest, WeanInsBefore6377HoldNoSourceAndTransfersInRoundTrip) {
  TEventFixture f;
  auto& wean = static_cast<TWeanIn&>(AddAcquire(f, etWeanIn, 30, 25));
  wean.GetSourceEvent().SetName("Ewes");
  TMemoryStream out;
  {
    // Writes in the older layout, which the read below takes back under version 6371.
    TLegacyLayoutGuard layout(true, true, true);
    wean.WriteStream(out);
  }
  auto& back = static_cast<TWeanIn&>(AddAcquire(f, etWeanIn));
  // A name that is not in the record. The read has to reset it, or the event would still point at
  // a source it never had.
  back.GetSourceEvent().SetName("Other");
  out.SetPosition(0);
  {
    TStreamVersionGuard v(6371);
    back.ReadStream(out);
  }
  EXPECT_EQ(out.Remaining(), 0u);
  EXPECT_EQ(back.GetBaseNumber(), 30);
  EXPECT_FLOAT_EQ(back.GetAdult().GetStoredLiveWt(), 25);
  EXPECT_TRUE(back.GetSourceEvent().GetOffFarm());
  EXPECT_FALSE(back.CouldBeDodgy);

  // A 6376 record: the acquisition's fields and nothing of the source.
  TLegacyBytes bytes = HeadBefore6381(EncodeDate(2023, 9, 4));
  bytes.Int(12).Single(20).Single(0.1f).Single(0).Zeros(16);
  bytes.Byte(0).Single(0).Bool(false).Byte(psTransfer).Byte(pufPricePerHead).Zeros(8);
  bytes.Int(0).Bool(false).Int(0).Int(0);
  TMemoryStream s = bytes.Stream();
  auto& read = static_cast<TWeanIn&>(AddAcquire(f, etWeanIn));
  // Set for the same reason as above. Version 6376 ends with the matings history, so the reader
  // must clear the source without looking for more bytes.
  read.GetSourceEvent().SetName("Other");
  {
    TStreamVersionGuard v(6376);
    read.ReadStream(s);
  }
  EXPECT_EQ(s.Remaining(), 0u);
  EXPECT_EQ(read.GetBaseNumber(), 12);
  EXPECT_TRUE(read.GetSourceEvent().GetOffFarm());

  auto& in = static_cast<TTransferIn&>(AddAcquire(f, etTransferIn, 7, 33));
  in.GetSourceEvent().SetName("[Hill] Sheep: Hoggets");
  in.SetUpdatedPricePerHead(55);
  in.SetSaleSource(3);
  TMemoryStream current;
  // Written and read without any guard, so both sides use the current layout. The source name,
  // updated price and sale source must all survive it.
  in.WriteStream(current);
  auto& copy = static_cast<TTransferIn&>(AddAcquire(f, etTransferIn));
  current.SetPosition(0);
  copy.ReadStream(current);
  EXPECT_EQ(current.Remaining(), 0u);
  EXPECT_EQ(copy.GetSourceEvent().GetName(), "[Hill] Sheep: Hoggets");
  EXPECT_FLOAT_EQ(copy.GetUpdatedPricePerHead(), 55);
  EXPECT_EQ(copy.GetSaleSource(), 3);
  EXPECT_EQ(copy.GetBaseNumber(), 7);
}
