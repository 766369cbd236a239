/*
 * Runs transfers out of a mob against the transfers in that they produce in the destination.
 * AddTransferTo drafts one and refreshes the source's sets; UpdateDestEvent then resolves the
 * named destination and makes or updates the counterpart there, which the tests read back from the
 * destination's own list. Both events refer to each other by names, and Touch is called where a
 * reference must be looked up again. Other tests turn sales and purchases into transfers, read old
 * layouts under a version guard, and check the caches, sets and finders that work with transfers.
 */
#include "model/events/transfer_out.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "model/events/acquire_age.h"
#include "model/events/acquire_repro.h"
#include "model/events/dispose_age.h"
#include "model/events/event_set.h"
#include "model/events/purchase.h"
#include "model/events/remote_mob.h"
#include "model/events/sale.h"
#include "model/events/transfer_cache.h"
#include "model/events/transfer_in.h"
#include "model/events/wean_in.h"
#include "support/event_list_copy.h"
#include "support/farm_set_env.h"
#include "support/legacy_bytes.h"
#include "support/transfer_fixture.h"
#include "support/undo_records.h"

namespace {

// A whole date with no time of day, so a test can add 0.2 or 0.5 to learn whether a search goes by
// the day or by the exact moment.
const double kTransferDay = EncodeDate(2023, 10, 16);

// A transfer out of a mob to a named destination, drafting ANumber adults (or young for an offspring source) at
// 50 kg, with the mob's month sets refreshed.
TTransferOut& AddTransferTo(TFakeEventMob& AMob, const std::string& ADest, int32_t ANumber,
                            TSaleSource ASource = dpsAll) {
  auto* out = static_cast<TTransferOut*>(AMob.Events().AddByType(etTransferOut));
  out->SetEventDate(kTransferDay);
  out->SetSource(ASource);
  out->GetDest().SetName(ADest);
  // The head count must go into the group that the source draws from; an offspring source with its
  // number in the adult group would have no young to wean.
  TDisposeAge& group = IsOffspringSource(ASource) ? out->GetOffspring() : out->GetAdult();
  group.SetModelNum(ANumber);
  group.ModelLiveWt = 50;
  AMob.Events().RefreshSets();
  return *out;
}

// Events marked null can still sit in the list and be part of GetCount, so they are left out here.
int LiveCount(const TEventList& AList) {
  int n = 0;
  for (int i = 0; i < AList.GetCount(); ++i) n += AList.GetEvent(i)->GetIsNull() ? 0 : 1;
  return n;
}

// Gives null unless the list holds exactly one event and that event is a transfer in, so a second
// counterpart made by mistake fails the caller's assertion just as a missing one does. The opening
// event is kept apart and does not count.
TTransferIn* OnlyTransferIn(const TFakeEventMob& AMob) {
  const TEventList& list = AMob.Events();
  if (list.GetCount() != 1 || !list.GetEvent(0)->InheritsFrom(TTransferIn::ClassInfo())) return nullptr;
  return static_cast<TTransferIn*>(list.GetEvent(0));
}

}  // namespace

TEST(TransferOutTest, ATransferWithinTheEnterpriseMakesAndUpdatesItsCounterpart) {
  TTransferFixture f;
  TTransferOut& out = AddTransferTo(*f.Ewes, "Hoggets", 40);
  out.SetComment("to the hill");
  // The 90 entered here makes the counterpart report an actual price, but does not become its
  // updated price, which reads 100 below.
  out.GetAdult().SetActualPricePerHead(90);
  out.TempByte = 3;
  out.SetActual(true);
  out.UpdateDestEvent();

  TTransferIn* in = OnlyTransferIn(*f.Hoggets);
  ASSERT_NE(in, nullptr);
  // DestFound tells whether the pass met an existing counterpart: false here because it has just
  // been made, true after the second pass.
  EXPECT_FALSE(out.DestFound);
  EXPECT_EQ(in->GetEventDate(), kTransferDay);
  EXPECT_TRUE(in->GetActual());
  // Farm and enterprise stay empty when both mobs share them; the bare mob name is enough to find
  // the way back.
  EXPECT_EQ(in->GetSourceEvent().GetFarm().GetName(), "");
  EXPECT_EQ(in->GetSourceEvent().GetEnterprise().GetName(), "");
  EXPECT_EQ(in->GetSourceEvent().GetName(), "Ewes");
  EXPECT_EQ(in->GetSaleSource(), dpsAll);
  EXPECT_EQ(in->TempByte, 3);
  EXPECT_FALSE(in->Temporary);
  EXPECT_TRUE(in->UpdatedFlag);
  EXPECT_EQ(in->GetAdult().GetNumber(), 40);
  EXPECT_FLOAT_EQ(in->GetAdult().GetLiveWt(), 50);
  EXPECT_EQ(in->GetComment(), "to the hill");
  EXPECT_TRUE(in->GetAdult().GetHasActualPrice());
  EXPECT_EQ(in->GetAdult().GetUserField(), out.GetAdult().GetUserField());
  // The transfer price: no charges.
  EXPECT_FLOAT_EQ(in->GetUpdatedPricePerHead(), 100);
  EXPECT_TRUE(f.Pricing.LastTransfer);
  EXPECT_EQ(out.GetCacheMain().GetNumber(), 40);
  EXPECT_FLOAT_EQ(out.GetCacheMain().GetWeight(), 50);
  EXPECT_TRUE(f.Ewes->TransferReports.empty());
  EXPECT_EQ(out.GetTransferred(), 40);
  EXPECT_FLOAT_EQ(out.GetTransferWt(), 50);

  // Once the counterpart exists the passes report what changed.
  out.GetAdult().SetModelNum(38);
  out.UpdateDestEvent();
  EXPECT_TRUE(out.DestFound);
  // The same pointer shows that the counterpart was changed in place, with 40 becoming 38, and not
  // replaced by a new event.
  EXPECT_EQ(OnlyTransferIn(*f.Hoggets), in);
  EXPECT_EQ(in->GetAdult().GetNumber(), 38);
  // One pass gives two reports, the number first and the weight second, and the checks by index
  // below rely on that order.
  ASSERT_EQ(f.Ewes->TransferReports.size(), 2u);
  EXPECT_EQ(f.Ewes->TransferReports[0].Caption, "Transfer Adult Num");
  EXPECT_EQ(f.Ewes->TransferReports[0].NewValue, 38);
  EXPECT_EQ(f.Ewes->TransferReports[0].OldValue, 40);
  EXPECT_EQ(f.Ewes->TransferReports[1].Caption, "Transfer Adult Wt");

  // The counterpart's source resolves back to this transfer, and its price follows the source's class.
  in->GetSourceEvent().Touch();
  EXPECT_EQ(in->GetSourceEvent().GetEvent().GetTarget(), &out);
  // Zero gives the first UpdatePrice a difference to put right, 0 to 100, so it returns true; the
  // second finds 100 already there and returns false. It is set before the snapshot so that this
  // change itself is not what the undo count sees.
  in->SetUpdatedPricePerHead(0);
  // The price is derived: it moves without an undo record, and says so once.
  in->SaveSnapshot();
  EXPECT_TRUE(in->UpdatePrice());
  EXPECT_FLOAT_EQ(in->GetUpdatedPricePerHead(), 100);
  EXPECT_FALSE(in->UpdatePrice());
  EXPECT_EQ(UndoRecordCount(*in), 0u);
}

TEST(TransferOutTest, WeaningTransfersCaptionsAndSortOrders) {
  TTransferFixture f;
  TTransferOut& wean = AddTransferTo(*f.Ewes, "Hoggets", 30, dpsOffspringAll);
  wean.UpdateDestEvent();
  ASSERT_EQ(f.Hoggets->Events().GetCount(), 1);
  // An offspring source makes a wean-in in the destination, where an adult source makes a plain
  // transfer in.
  ASSERT_TRUE(f.Hoggets->Events().GetEvent(0)->InheritsFrom(TWeanIn::ClassInfo()));
  const auto* in = static_cast<const TWeanIn*>(f.Hoggets->Events().GetEvent(0));
  // The young change groups on the way: 30 offspring leave the ewes and arrive as 30 in the adult
  // group, while the source side keeps its figures in the offspring cache.
  EXPECT_EQ(in->GetAdult().GetNumber(), 30);
  EXPECT_EQ(wean.GetCacheOffspring().GetNumber(), 30);
  EXPECT_EQ(wean.GetTransferred(), 30);

  // The sort order starts from 31 for weanings and 36 for adults. Keeping some back adds 2, giving
  // 33 and 38, and a temporary weaning goes to 51. The short caption drops the sex that the long
  // one shows.
  const struct {
    const char* name;
    TSaleSource source;
    bool allButKept, temporary;
    const char* caption;
    const char* shortCaption;
    int sortOrder;
  } kCases[] = {
      {"weaning", dpsOffspringAll, false, false, "Wean 15", "Wean 15", 31},
      {"female weaning", dpsOffspringFemale, false, false, "Wean Female 15", "Wean 15", 31},
      {"male weaning, all but kept", dpsOffspringMale, true, false, "Wean Male 15", "Wean 15", 33},
      {"generated weaning", dpsOffspringAll, false, true, "Wean 15", "Wean 15", 51},
      {"adults", dpsAll, false, false, "Transfer Out 15", "Tfr Out 15", 36},
      {"adults, all but kept", dpsDry, true, false, "Transfer Out 15", "Tfr Out 15", 38},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TTransferOut& t = AddTransferTo(*f.Ewes, "", 15, c.source);
    if (c.allButKept) {
      // All but kept needs both rules: Sell takes all while an active Keep holds back 5. The
      // captions still show 15, the model number, not 15 less 5.
      t.GetSell().SetVerb(svAll);
      t.GetKeep().SetActive(true);
      t.GetKeep().SetVerb(svNumber);
      t.GetKeep().SetNumber(5);
    }
    t.Temporary = c.temporary;
    EXPECT_EQ(t.GetCaption(), c.caption);
    EXPECT_EQ(t.GetShortCaption(), c.shortCaption);
    EXPECT_EQ(t.GetSortOrder(), c.sortOrder);
  }
  // Adults without head show the offspring number.
  TTransferOut& young = AddTransferTo(*f.Ewes, "", 0);
  young.GetOffspring().SetModelNum(7);
  EXPECT_EQ(young.GetCaption(), "Transfer Out 7");
  EXPECT_EQ(young.GetDescription(), "Transfer Out");
}

TEST(TransferOutTest, SameDayTransfersEachMatchTheirOwnCounterpart) {
  TTransferFixture f;
  TTransferOut& first = AddTransferTo(*f.Ewes, "Hoggets", 10);
  TTransferOut& second = AddTransferTo(*f.Ewes, "Hoggets", 20);
  TTransferOut& other = AddTransferTo(*f.Ewes, "Hoggets", 5, dpsDry);
  // The index counts earlier transfers of the day that look the same. The third shares day and
  // destination with the others but draws on dry animals, so its count starts again at 0.
  EXPECT_EQ(first.GetSameDayIndex(), 0);
  EXPECT_EQ(second.GetSameDayIndex(), 1);
  EXPECT_EQ(other.GetSameDayIndex(), 0);
  // The three are updated before any is checked, so a transfer that took over another's
  // counterpart would show up in the count of events or in the differing numbers 10, 20 and 5.
  for (TTransferOut* t : {&first, &second, &other}) t->UpdateDestEvent();
  ASSERT_EQ(f.Hoggets->Events().GetCount(), 3);
  for (TTransferOut* t : {&first, &second, &other}) {
    // A fresh lookup is asked for, so the check covers the matching of same-day events and not
    // just a target remembered from the update.
    t->GetDest().Touch();
    const auto* in = static_cast<const TTransferIn*>(t->GetDest().GetEvent().GetTarget());
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->GetAdult().GetNumber(), t->GetAdult().GetNumber());
  }
  EXPECT_TRUE(f.Ewes->Events().GetAll().HasTransfersInto(f.Hoggets));
  EXPECT_FALSE(f.Ewes->Events().GetAll().HasTransfersInto(f.Steers));

  // Outside the farm's current plan an old file's transfer in matches by its adult number.
  TTransferFixture g;
  g.Ewes->IsFarmPlan = false;
  auto* old = static_cast<TTransferIn*>(g.Hoggets->Events().AddByType(etTransferIn));
  old->SetEventDate(kTransferDay);
  old->GetAdult().SetNumber(12);
  old->CouldBeDodgy = true;
  g.Hoggets->Events().RefreshSets();
  TTransferOut& t = AddTransferTo(*g.Ewes, "Hoggets", 12);
  // The 12 head drafted are not enough for a match: the number compared is the one in the main
  // cache, which is filled on the next line.
  EXPECT_EQ(t.GetDest().GetEvent().GetTarget(), nullptr);
  t.GetCacheMain().SetNumber(12);
  t.GetDest().Touch();
  EXPECT_EQ(t.GetDest().GetEvent().GetTarget(), old);
  // Back in the farm's current plan, equal numbers no longer make a match and the same pair comes
  // apart.
  g.Ewes->IsFarmPlan = true;
  t.GetDest().Touch();
  EXPECT_EQ(t.GetDest().GetEvent().GetTarget(), nullptr);
}

TEST(TransferOutTest, DestinationFarmAndEnterpriseResolution) {
  TTransferFixture f;
  TTransferOut& t = AddTransferTo(*f.Ewes, "", 10);
  // An empty destination still has a farm: the source mob's own.
  EXPECT_EQ(t.GetDest().GetFarm().GetTarget(), &f.Home.Farm);
  t.GetDest().SetName("[Home] Beef: Steers");
  EXPECT_EQ(t.GetDest().GetMob(), f.Steers);
  // The prefix of the transfer's own farm is dropped from the reference, while the enterprise
  // stays because the steers belong to another one than the ewes.
  EXPECT_EQ(t.GetDest().GetFarm().GetName(), "");
  EXPECT_EQ(t.GetDest().GetName(), "Beef: Steers");

  // Another open farm is looked up only while the plan is active.
  f.Ewes->PlanActive = false;
  t.GetDest().SetName("[Away] Sheep: Lambs");
  EXPECT_EQ(t.GetDest().GetFarm().GetTarget(), nullptr);
  EXPECT_EQ(t.GetDest().GetStatusAsString(), "Target Farm not loaded");
  f.Ewes->PlanActive = true;
  // The name is unchanged and only the plan's state differs, so the reference has to be told to
  // look again.
  t.GetDest().Touch();
  EXPECT_EQ(t.GetDest().GetMob(), f.Lambs);
  t.UpdateDestEvent();
  TTransferIn* in = OnlyTransferIn(*f.Lambs);
  ASSERT_NE(in, nullptr);
  // Between farms the source is spelled out in full, farm and enterprise included, since a bare
  // mob name would be looked for on the counterpart's own farm.
  EXPECT_EQ(in->GetSourceEvent().GetFarm().GetName(), "Home");
  EXPECT_EQ(in->GetSourceEvent().GetName(), "[Home] Sheep: Ewes");

  t.GetDest().SetName("Deer: Stags");
  EXPECT_EQ(t.GetDest().GetStatus(), rsNoEnterprise);
  t.GetDest().SetName("Sheep: Rams");
  EXPECT_EQ(t.GetDest().GetStatus(), rsNoMob);
  t.UpdateDestEvent();
  // An update with an unresolved destination must not create a mob under the unknown name: Ewes
  // and Hoggets remain the two in this enterprise.
  EXPECT_EQ(f.HomeSheep().GetMobCount(), 2);
}

TEST(TransferOutTest, DestinationMobsByLastYearsAndExtendedNames) {
  TTransferFixture f;
  TFakeEventMob& twoTooths = f.HomeSheep().AddMob("Two-tooths");
  twoTooths.Template = f.Hoggets;
  TTransferOut& t = AddTransferTo(*f.Ewes, "??Hoggets", 10);
  EXPECT_EQ(t.GetDest().GetMob(), &twoTooths);
  EXPECT_EQ(t.GetDest().GetMobPart().GetName(), "Two-tooths");
  f.Hoggets->MixedAge = true;
  t.GetDest().SetName("??Hoggets");
  EXPECT_EQ(t.GetDest().GetMob(), f.Hoggets);
  t.GetDest().SetName("??Nobody");
  EXPECT_EQ(t.GetDest().GetMob(), nullptr);

  // A renamed mob is found by its extended name and the reference takes its name at the event's month.
  f.Steers->Names[202401] = "Bulls";
  t.GetDest().SetName("Beef: Steers/Bulls");
  EXPECT_EQ(t.GetDest().GetMob(), f.Steers);
  EXPECT_EQ(t.GetDest().GetMobPart().GetName(), "Steers");

  // Files of versions 6303-6306 named destinations by identifiers: nothing resolves and the name goes.
  TTransferOut& old = AddTransferTo(*f.Ewes, "", 0);
  old.ResolveByID = true;
  old.GetDest().SetName("Hoggets");
  EXPECT_EQ(old.GetDest().GetMob(), nullptr);
  EXPECT_EQ(old.GetDest().GetMobPart().GetName(), "");
  // The lookup clears the flag too, so the identifier handling applies to that one resolution.
  EXPECT_FALSE(old.ResolveByID);
}

TEST(TransferOutTest, CreatingTheDestinationMob) {
  // A destination starting with <Create asks for a copy of the source mob. A unit named in
  // brackets decides where it starts; without one the copy keeps the source's unit, here 5.
  const struct {
    const char* name;
    const char* dest;
    bool made;
    int unit;
  } kCases[] = {
      {"in a named unit", "Sheep: <Create (Create in Unit B)", true, 1},
      {"unit as copied", "<Create new mob>", true, 5},
      {"no such enterprise", "Goats: <Create (Create in Unit B)", false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TTransferFixture f;
    // The added unit sits at index 1, which is the unit number the first row expects for Unit B.
    f.Home.Plan.Farmlets->GetList().AddItem();
    f.Home.Plan.Farmlets->GetUnit(1)->SetName("Unit B");
    f.Ewes->InitialUnit = 5;
    // With Ewes 1 already taken, the next free number gives the new mob the name Ewes 2.
    f.HomeSheep().AddMob("Ewes 1");
    auto* kept = static_cast<TMobEvent*>(f.Ewes->Events().AddByType(etWeight));
    kept->SetEventDate(EncodeDate(2023, 8, 1));
    // The opening number must not survive the copying: the new mob is expected to start from 0,
    // since keeping the 100 would count the same ewes twice.
    f.Ewes->Events().GetInitialEvent().GetAdult().SetNumber(100);
    TTransferOut& t = AddTransferTo(*f.Ewes, c.dest, 10);
    t.UpdateDestEvent();
    EXPECT_EQ(f.HomeSheep().Copies, c.made ? 1 : 0);
    // For an unknown enterprise no mob is made, so there is nothing further to look at.
    if (!c.made) continue;
    TFakeEventMob& made = *f.HomeSheep().Mobs.back();
    EXPECT_EQ(made.GetMostRecentName(202307), "Ewes 2");
    EXPECT_EQ(t.GetDest().GetMobPart().GetName(), "Ewes 2");
    EXPECT_EQ(made.InitialUnit, c.unit);
    EXPECT_EQ(made.ImportedMobClears, 1);
    EXPECT_EQ(made.Events().GetInitialEvent().GetAdult().GetNumber(), 0);
    // The weighing stays, the copied transfer goes; the counterpart arrives.
    ASSERT_EQ(made.Events().GetCount(), 2);
    EXPECT_EQ(made.Events().GetEvent(0)->GetEventType(), etWeight);
    EXPECT_EQ(made.Events().GetEvent(1)->GetEventType(), etTransferIn);
  }
}

TEST(TransferOutTest, DeletionTakesTheCounterpartAndAGoneCounterpartIsMadeAgain) {
  TTransferFixture f;
  TTransferOut& t = AddTransferTo(*f.Ewes, "Hoggets", 10);
  t.UpdateDestEvent();
  ASSERT_EQ(LiveCount(f.Hoggets->Events()), 1);
  f.Hoggets->Events().RefreshSets();
  f.Ewes->Events().DeleteItem(f.Ewes->Events().IndexOf(&t));
  EXPECT_EQ(f.Hoggets->Events().GetCount(), 0);
  // The reference must be let go along with the counterpart, or it would still point at an event
  // that has left the hoggets' list.
  EXPECT_FALSE(t.GetDest().GetEvent().GetResolved());

  TTransferOut& u = AddTransferTo(*f.Ewes, "Hoggets", 12);
  u.UpdateDestEvent();
  TTransferIn* first = OnlyTransferIn(*f.Hoggets);
  ASSERT_NE(first, nullptr);
  // Deleted on its own: the remembered counterpart is noticed gone and never used again.
  f.Hoggets->Events().DeleteItem(0);
  EXPECT_EQ(f.Hoggets->Events().GetCount(), 0);
  u.UpdateDestEvent();
  TTransferIn* again = OnlyTransferIn(*f.Hoggets);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, first);
  // False although this transfer had a counterpart before: the one now in the list was made by
  // this pass, not found by it.
  EXPECT_FALSE(u.DestFound);
  EXPECT_EQ(again->GetAdult().GetNumber(), 12);

  // A transfer in about to go resets its transfer out's reference.
  ASSERT_TRUE(u.GetDest().GetEvent().GetResolved());
  // Called directly and without removing anything from the list, so what is seen is the effect of
  // the notification alone.
  again->AboutToBeDeleted();
  EXPECT_FALSE(u.GetDest().GetEvent().GetResolved());
}

TEST(TransferOutTest, OffFarmTransfersAndTheCounterpartsState) {
  // Declared ahead of the fixture, so it is set up before the farms and mobs and taken down after
  // them.
  TFarmSetEnv env(false);
  TTransferFixture f;
  TTransferOut& off = AddTransferTo(*f.Ewes, "", 10);
  off.UpdateDestEvent();
  for (const TFakeEventMob* mob : {f.Hoggets, f.Steers, f.Lambs}) EXPECT_EQ(mob->Events().GetCount(), 0);
  EXPECT_FALSE(off.GetDeadEvent());
  // With this setting off, a transfer without a destination counts as dead, unless the mob is
  // grazed on. A transfer that names a destination is not affected, as the steers show.
  GetPersist().SetAsBool("OffFarmTransfers", false);
  EXPECT_TRUE(off.GetDeadEvent());
  f.Ewes->Ownership = osGrazedOn;
  EXPECT_FALSE(off.GetDeadEvent());
  f.Ewes->Ownership = osNormal;
  EXPECT_FALSE(AddTransferTo(*f.Ewes, "Beef: Steers", 3).GetDeadEvent());

  TTransferOut& t = AddTransferTo(*f.Ewes, "Sheep: Hoggets", 10);
  t.SetPAMID("P1");
  t.SetSoldPregPct(80);
  t.SetSoldLactPct(20);
  t.GetOffspring().SetModelNum(5);
  t.UpdateDestEvent();
  // The list is no longer known to hold a single event's worth of state to rely on, so the
  // counterpart is reached through the reference itself, which the update has resolved.
  const TTransferIn* in = static_cast<const TTransferIn*>(t.GetDest().GetEvent().GetTarget());
  ASSERT_NE(in, nullptr);
  // The counterpart takes over the identifier with a star in front, which keeps the two events
  // apart.
  EXPECT_EQ(in->GetPAMID(), "*P1");
  // Without matings in the destination the sold pregnancy passes as it is; the young at foot that arrive with their
  // dams make the lactation.
  EXPECT_FLOAT_EQ(in->GetPreg().GetPct(), 80);
  EXPECT_FALSE(in->GetPreg().GetMissing());
  EXPECT_EQ(in->GetOffspring().GetNumber(), 5);
  // Five young over ten adults give 50 percent, which takes the place of the 20 set as sold
  // lactation.
  EXPECT_FLOAT_EQ(in->GetLact().GetPct(), 50);
  // The same enterprise's name is cleared on both sides.
  EXPECT_EQ(t.GetDest().GetEnterprise().GetName(), "");
  EXPECT_EQ(in->GetSourceEvent().GetEnterprise().GetName(), "");
}

TEST(TransferOutTest, PregnantAndLactatingDestinations) {
  TFarmSetEnv env(false);
  // The last two columns say which percentage must arrive as 0 in spite of the 60 and 70 set
  // below. Empty animals carry no pregnancy and dry ones no lactation; a dry sale clears both for
  // sheep and neither for beef.
  const struct {
    const char* name;
    TSaleSource source;
    bool sellDry;
    TSpecies species;
    bool pregZero, lactZero;
  } kCases[] = {
      {"empty ones", dpsEmpty, false, spSheep, true, false},
      {"dry ones", dpsDry, false, spSheep, false, true},
      {"dry sale of sheep", dpsAll, true, spSheep, true, true},
      {"dry sale of beef", dpsAll, true, spBeef, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TTransferFixture f;
    // Both mobs change species together, so the transfer stays within one kind of animal.
    f.Ewes->Species = c.species;
    f.Hoggets->Species = c.species;
    auto* mating = static_cast<TTestMating*>(f.Hoggets->Matings().AddMating());
    // Whether a mating 200 days back leaves the mob pregnant or lactating on the transfer day
    // depends on the species, so the checks below ask the mating list and do not assume it.
    mating->SetMateDate(kTransferDay - 200);
    mating->SetCompatibilityMode(true);
    TTransferOut& t = AddTransferTo(*f.Ewes, "Hoggets", 10, c.source);
    t.SetSellDry1(c.sellDry);
    t.SetSoldPregPct(60);
    t.SetSoldLactPct(70);
    t.UpdateDestEvent();
    const TTransferIn* in = OnlyTransferIn(*f.Hoggets);
    ASSERT_NE(in, nullptr);
    TMatingList& matings = f.Hoggets->Matings();
    if (matings.GetIsPregnant(kTransferDay) && c.pregZero) {
      EXPECT_FLOAT_EQ(in->GetPreg().GetPct(), 0);
      // Zero has to be a stated figure: a missing percentage would mean unknown, not empty.
      EXPECT_FALSE(in->GetPreg().GetMissing());
    }
    if (matings.GetIsLactating1(kTransferDay) && c.lactZero) {
      EXPECT_FLOAT_EQ(in->GetLact().GetPct(), 0);
      EXPECT_FALSE(in->GetLact().GetMissing());
    }
  }
}

TEST(TransferOutTest, ConversionOfSalesAndPurchases) {
  TTransferFixture f;
  TEventList& list = f.Ewes->Events();
  auto* sale = static_cast<TSale*>(list.AddByType(etSale));
  sale->SetEventDate(kTransferDay);
  // This destination is what marks the sale for conversion in the first pass; psTransfer does the
  // same for the purchase below.
  sale->SetDest(sdTransfer);
  sale->SetComment("for the hill");
  sale->SetRuleType(rtAboveWt);
  sale->GetSell().SetVerb(svNumber);
  sale->GetSell().SetNumber(8);
  sale->GetAdult().SetActualLiveWt(48);
  auto* store = static_cast<TSale*>(list.AddByType(etSale));
  store->SetEventDate(kTransferDay);
  store->SetDest(sdStore);
  auto* bought = static_cast<TPurchase*>(list.AddByType(etPurchase));
  bought->SetEventDate(kTransferDay);
  bought->SetSource1(psTransfer);
  bought->SetComment("from the hill");
  bought->GetAdult().SetNumber(6);
  bought->GetAdult().SetLiveWt(44);
  bought->GetPreg().SetMissing(false);
  bought->GetPreg().SetPct(90);
  auto* bought2 = static_cast<TPurchase*>(list.AddByType(etPurchase));
  bought2->SetEventDate(kTransferDay);
  bought2->GetAdult().SetNumber(2);

  // The first pass converts the two events marked as transfers and puts the new ones at the end,
  // so the store sale and the plain purchase move up to places 0 and 1. Results are read through
  // the list because the earlier pointers name events that have been replaced.
  list.ConvertEvents(false);
  ASSERT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.GetEvent(0)->GetEventType(), etSale);
  EXPECT_EQ(list.GetEvent(1)->GetEventType(), etPurchase);
  ASSERT_EQ(list.GetEvent(2)->GetEventType(), etTransferOut);
  const auto* out = static_cast<const TTransferOut*>(list.GetEvent(2));
  EXPECT_EQ(out->GetEventDate(), kTransferDay);
  EXPECT_EQ(out->GetComment(), "for the hill");
  EXPECT_EQ(out->GetRuleType(), rtAboveWt);
  EXPECT_EQ(out->GetSell().GetNumber(), 8);
  // The weight entered as actual on the sale must remain an actual weight, not turn into a
  // modelled one.
  EXPECT_FLOAT_EQ(out->GetAdult().GetActualLiveWt(), 48);
  ASSERT_EQ(list.GetEvent(3)->GetEventType(), etTransferIn);
  const auto* in = static_cast<const TTransferIn*>(list.GetEvent(3));
  EXPECT_EQ(in->GetComment(), "from the hill");
  EXPECT_EQ(in->GetAdult().GetNumber(), 6);
  EXPECT_FLOAT_EQ(in->GetAdult().GetLiveWt(), 44);
  EXPECT_FLOAT_EQ(in->GetPreg().GetPct(), 90);
  // With true, the remaining sale and purchase are converted as well, whatever their destination
  // or source.
  list.ConvertEvents(true);
  for (int i = 0; i < list.GetCount(); ++i) {
    const TMobEventType type = list.GetEvent(i)->GetEventType();
    EXPECT_TRUE(type == etTransferOut || type == etTransferIn) << i;
  }

  // Duplicates: another transfer in of the day with the same number and source.
  list.RefreshSets();
  auto* twin = static_cast<TTransferIn*>(list.AddByType(etTransferIn));
  // Six hours later is still the same day, and 6 head match the transfer in converted above, so
  // this one counts as a duplicate.
  twin->SetEventDate(kTransferDay + 0.25);
  twin->GetAdult().SetNumber(6);
  list.RefreshSets();
  EXPECT_TRUE(twin->GetIsDuplicate());
  // Day and number still agree; a different source name alone is enough to tell the two apart.
  twin->GetSourceEvent().SetName("Hoggets");
  EXPECT_FALSE(twin->GetIsDuplicate());
}

TEST(TransferOutTest, ALegacyListOf6127ConvertsItsTransfers) {
  TTransferFixture f;
  TMemoryStream rule;
  {
    TLegacyLayoutGuard layout(true, false, false);  // a rule without its Active flag, as before 6385
    TSale probe(nullptr);
    probe.GetSell().SetVerb(svNumber);
    probe.GetSell().SetNumber(5);
    // The rule's bytes come from the real writer under the old layout and are spliced into the
    // record built by hand below.
    probe.GetSell().WriteStream(rule);
  }
  // The event head of these versions: name, date, system flag, PAMID as a number, comment.
  const auto head = [](TLegacyBytes& ABytes) { ABytes.Text("").Double(kTransferDay).Bool(false).Int(0).Text(""); };
  TLegacyBytes bytes;
  // The count covers the sale and the purchase. The opening event comes after them, is not
  // included in the 2 and has no type byte before it.
  bytes.Int(2);
  // A sale of the oldest layout to a transfer: price, weight, destination, index, rule type, Sell rule, SellDry.
  bytes.Byte(etSale);
  head(bytes);
  bytes.Single(0).Single(45).Byte(sdTransfer).Int(-1).Byte(rtRandom).Append(rule).Bool(false);
  // A purchase from a transfer: price, wool, number, source, CV, live weight; then the opening event alike.
  bytes.Byte(etPurchase);
  head(bytes);
  bytes.Single(0).Single(2).Int(9).Byte(psTransfer).Single(0).Single(44);
  head(bytes);
  bytes.Single(0).Single(0).Int(100).Byte(psInitial).Single(0).Single(40);
  TMemoryStream stream = bytes.Stream();
  {
    // The version holds for the reading alone and makes the list expect the old layout.
    TStreamVersionGuard version(6127);
    f.Ewes->Events().ReadStream(stream);
  }
  // Nothing left over means that every field was taken at its proper width; one field too many or
  // too few would shift what follows.
  EXPECT_EQ(stream.Remaining(), 0u);
  const TEventList& list = f.Ewes->Events();
  ASSERT_EQ(list.GetCount(), 2);
  // Reading alone has turned the sale into a transfer out: no call to ConvertEvents is made here.
  ASSERT_EQ(list.GetEvent(0)->GetEventType(), etTransferOut);
  const auto* out = static_cast<const TTransferOut*>(list.GetEvent(0));
  EXPECT_EQ(out->GetSell().GetNumber(), 5);
  EXPECT_FLOAT_EQ(out->GetAdult().GetActualLiveWt(), 45);
  ASSERT_EQ(list.GetEvent(1)->GetEventType(), etTransferIn);
  const auto* in = static_cast<const TTransferIn*>(list.GetEvent(1));
  EXPECT_EQ(in->GetAdult().GetNumber(), 9);
  EXPECT_FLOAT_EQ(in->GetAdult().GetLiveWt(), 44);
  EXPECT_EQ(list.GetInitialEvent().GetAdult().GetNumber(), 100);
}

TEST(TransferOutTest, LegacyRecordsByVersion) {
  // A rule with its Active flag (from 6385) and without.
  TMemoryStream ruleBytes, oldRuleBytes;
  {
    TSale probe(nullptr);
    probe.GetSell().SetVerb(svNumber);
    probe.GetSell().SetNumber(5);
    probe.GetSell().WriteStream(ruleBytes);
    // From here to the end of the block rules are written without the flag, so the same rule gives
    // both byte runs.
    TLegacyLayoutGuard layout(true, false, false);
    probe.GetSell().WriteStream(oldRuleBytes);
  }
  // The versions lie on different sides of the layout changes: 6305 names destinations by
  // identifiers, 6355 has a cache but a price without a flag in front, 6371 adds that flag and two
  // more cache fields, and 6390 has an actual offspring number.
  const struct {
    int version;
    bool barePrice, cacheExtras, offspringActual;
  } kCases[] = {{6305, true, false, false}, {6355, true, false, false}, {6371, false, true, false},
                {6390, false, false, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TLegacyBytes bytes;
    bytes.Int(0).Text("").Double(kTransferDay).Bool(false);
    if (c.version > 6380)
      bytes.Text("");
    else
      bytes.Int(0);
    bytes.Text("");
    if (c.version > 6388) bytes.Int(0).Bool(false);
    // The stock-out event: actual weight, rule type, Sell (and Keep), SellDry, numbers, source, percentages.
    const TMemoryStream& rule = c.version > 6384 ? ruleBytes : oldRuleBytes;
    // For 6371 this part comes to weight, rule type, one old rule, the dry flag and 10 head. For
    // 6390 it is weight, rule type, two new rules, both head counts, the source byte and two
    // singles, with no dry flag.
    bytes.Single(0).Byte(rtRandom).Append(rule);
    if (c.version > 6382) bytes.Append(rule);
    if (c.version < 6387) bytes.Bool(false);
    if (c.version > 6352) bytes.Int(10);
    if (c.version > 6385) bytes.Int(0);
    if (c.version > 6374) bytes.Byte(c.offspringActual ? dpsOffspringAll : dpsAll);
    if (c.version > 6385) bytes.Single(0).Single(0);
    // The transfer's own fields.
    const bool byID = c.version < 6309;
    if (c.offspringActual) bytes.Bool(true).Int(7);
    // Three identifiers come before the name, and the reader has to step over them to reach the
    // text.
    if (byID) bytes.Int(1).Int(2).Int(3);
    bytes.Text("Sheep: Hoggets");
    if (c.barePrice)
      bytes.Single(70);
    else
      bytes.Bool(true).Single(70);
    bytes.Int(0);
    if (!byID) {
      bytes.Byte(pufPricePerHead);
      // The stream puts weight before number and fleece weight before the 0.1, unlike the order of
      // the arguments of the cache's Set.
      bytes.Single(48).Int(10).Single(3).Single(0.1f);
      if (c.cacheExtras) bytes.Single(0).Single(0);
      bytes.Int(0);
    }
    TTransferFixture f;
    // Starts without destination or head, so what the checks find has come from the stream.
    TTransferOut& t = AddTransferTo(*f.Ewes, "", 0);
    TMemoryStream stream = bytes.Stream();
    {
      TStreamVersionGuard version(static_cast<uint16_t>(c.version));
      t.ReadStream(stream);
    }
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_FALSE(t.Loading);
    EXPECT_EQ(t.GetDest().GetName(), "Sheep: Hoggets");
    EXPECT_TRUE(t.GetActualInternalPrice().GetExists());
    EXPECT_TRUE(t.GetAdult().GetHasActualPrice());
    EXPECT_FLOAT_EQ(t.GetAdult().GetActualPrice(), 70);
    // The 6305 record has no byte for this, yet its price too must end up as a price per head.
    EXPECT_EQ(t.GetAdult().GetUserField(), pufPricePerHead);
    EXPECT_TRUE(t.CacheInitialised);
    EXPECT_EQ(t.ResolveByID, byID);
    // Identifier-era records end before the cache, so its figures stay 0 although the cache is
    // marked as initialised.
    EXPECT_EQ(t.GetCacheMain().GetNumber(), byID ? 0 : 10);
    EXPECT_FLOAT_EQ(t.GetCacheMain().GetWeight(), byID ? 0 : 48);
    EXPECT_FLOAT_EQ(t.GetCacheMain().GetFleeceWt(), byID ? 0 : 3);
    EXPECT_EQ(t.GetOffspring().GetHasActualNum(), c.offspringActual);
    // The first resolution of an identifier-era destination finds nothing and forgets the name.
    EXPECT_EQ(t.GetDest().GetMob(), byID ? nullptr : f.Hoggets);
    EXPECT_EQ(t.GetDest().GetMobPart().GetName(), byID ? "" : "Hoggets");
  }

  // The 6.3.71 layout reads back whole, the cache with its two legacy singles.
  TTransferFixture f;
  TTransferOut& t = AddTransferTo(*f.Ewes, "Sheep: Hoggets", 10);
  t.GetCacheMain().Set(10, 48, 0.1f, 3);
  t.GetActualInternalPrice().SetValue(70);
  TMemoryStream written;
  {
    TLegacyLayoutGuard layout(true, false, false);
    t.WriteStream(written);
  }
  TTransferOut& back = AddTransferTo(*f.Ewes, "", 0);
  // Writing leaves the position at the end, so the stream is wound back before it is read.
  written.SetPosition(0);
  {
    TStreamVersionGuard version(6371);
    back.ReadStream(written);
  }
  EXPECT_EQ(written.Remaining(), 0u);
  EXPECT_EQ(back.GetDest().GetName(), "Sheep: Hoggets");
  EXPECT_EQ(back.GetCacheMain().GetNumber(), 10);
  EXPECT_FLOAT_EQ(back.GetAdult().GetActualPrice(), 70);
}

TEST(TransferOutTest, TheCachesInTheStoredForms) {
  // The forms differ in what they keep: form 0 loses the offspring cache but reads back as
  // initialised, while the other two keep both caches and leave the flag unset.
  for (int form = 0; form < 3; ++form) {
    SCOPED_TRACE(form);
    TTransferFixture f;
    TTransferOut& t = AddTransferTo(*f.Ewes, "Hoggets", 0, dpsOffspringAll);
    t.GetSell().SetVerb(svAll);
    t.GetOffspring().SetActualNum(7);
    t.GetCacheMain().Set(10, 48, 0.1f, 3);
    t.GetCacheOffspring().Set(7, 20, 0.2f, 1);
    // The copy goes into a second fixture, so nothing read there can be left over from the first.
    TTransferFixture g;
    CopyEventListThroughForm(f.Ewes->Events(), g.Ewes->Events(), form);
    ASSERT_EQ(g.Ewes->Events().GetCount(), 1);
    ASSERT_TRUE(g.Ewes->Events().GetEvent(0)->InheritsFrom(TTransferOut::ClassInfo()));
    const auto& read = static_cast<const TTransferOut&>(*g.Ewes->Events().GetEvent(0));
    EXPECT_EQ(read.GetDest().GetName(), "Hoggets");
    EXPECT_EQ(read.GetCacheMain().GetNumber(), 10);
    EXPECT_EQ(read.GetCacheOffspring().GetNumber(), form == 0 ? 0 : 7);
    EXPECT_TRUE(read.GetOffspring().GetHasActualNum());
    EXPECT_EQ(read.CacheInitialised, form == 0);
  }
  TTransferFixture f;
  TTransferOut& t = AddTransferTo(*f.Ewes, "Hoggets", 3);
  TMemoryStream json;
  t.WriteJSON(json, "", "", "", "");
  EXPECT_EQ(json.AsString().find("targetNotUsed"), std::string::npos);
  // The offspring cache is written even for this transfer of adults.
  EXPECT_NE(json.AsString().find("cacheOffspring"), std::string::npos);
}

TEST(TransferOutTest, ConsolidatingWeaningsAndTheListsFinders) {
  TTransferFixture f;
  TEventList& list = f.Ewes->Events();
  TTransferOut& first = AddTransferTo(*f.Ewes, "Hoggets", 0, dpsOffspringAll);
  first.GetSell().SetVerb(svNumber);
  first.GetSell().SetNumber(10);
  first.IsWeanFemale = true;
  TTransferOut& second = AddTransferTo(*f.Ewes, "Hoggets", 0, dpsOffspringAll);
  second.GetSell().SetVerb(svNumber);
  second.GetSell().SetNumber(5);
  second.IsWeanMale = true;
  TTransferOut& elsewhere = AddTransferTo(*f.Ewes, "Steers", 0, dpsOffspringAll);
  elsewhere.GetSell().SetVerb(svNumber);
  elsewhere.GetSell().SetNumber(2);
  // This rule type is what AutoDraftIfExists looks for; the two weanings above do not have it and
  // are passed over.
  elsewhere.SetRuleType(rtEarly);
  // The finders for weanings go by the day, so 0.2 later still matches and a full day does not.
  // AutoDraftIfExists is stricter and finds nothing half a day off.
  EXPECT_EQ(list.FindWeanFemale(kTransferDay + 0.2), &first);
  EXPECT_EQ(list.FindWeanMale(kTransferDay), &second);
  EXPECT_EQ(list.FindWeanMale(kTransferDay + 1), nullptr);
  EXPECT_EQ(list.AutoDraftIfExists(kTransferDay), &elsewhere);
  EXPECT_EQ(list.AutoDraftIfExists(kTransferDay + 0.5), nullptr);

  // Weanings of the same day to the same destination are merged into the first, 10 + 5 = 15, even
  // though one was marked female and the other male. The second leaves the list, so its reference
  // is not used from here on.
  list.GetAll().ConsolidateWeanings();
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(first.GetSell().GetNumber(), 15);
  EXPECT_EQ(list.GetEvent(1), &elsewhere);

  elsewhere.GetDest().SetName("[Away] Sheep: Lambs");
  // A transfer to another farm is redirected to that farm's plan, Away becoming Away Plan, while
  // one that names no farm is left as it is.
  list.AdjustPlanTransfers();
  EXPECT_EQ(elsewhere.GetDest().GetFarm().GetName(), "Away Plan");
  EXPECT_EQ(first.GetDest().GetFarm().GetName(), "");
}

TEST(TransferOutTest, TransfersOutInTheSetsCountsAndSetters) {
  TTransferFixture f;
  // The rule needs animals to draft from: a fixed number of 10 is taken out of these 100.
  f.Ewes->OpeningNumber = 100;
  TEventList& list = f.Ewes->Events();
  TTransferOut& t = AddTransferTo(*f.Ewes, "Hoggets", 0);
  t.GetSell().SetVerb(svNumber);
  t.GetSell().SetNumber(10);
  f.Ewes->RefillMobPeriods();
  list.RefreshSets();
  const TEventSet& all = list.GetAll();
  // Transfers out are kept apart from sales in the totals, 10 against 0, yet SalesOn includes them
  // in what leaves on the day.
  EXPECT_EQ(all.TransferOutNumber1(saMain), 10);
  EXPECT_EQ(all.SaleNumber(saMain), 0);
  EXPECT_EQ(all.SalesOn(kTransferDay), 10);
  // The setter works back into the event: with a single transfer in the set, its Sell rule takes
  // the whole new total of 14.
  list.GetAll().SetTransferOutNumber1(saMain, 14);
  EXPECT_EQ(list.GetAll().TransferOutNumber1(saMain), 14);
  EXPECT_EQ(t.GetSell().GetNumber(), 14);
  list.GetAll().SetSalesOn(kTransferDay, 4);
  EXPECT_EQ(list.GetAll().SalesOn(kTransferDay), 4);
  AddTransferTo(*f.Ewes, "Hoggets", 6, dpsOffspringAll);
  EXPECT_TRUE(list.GetAll().AnyWeaningsBetween(kTransferDay - 1, kTransferDay + 1));
  // A weaning on the first day of the range is not counted, so the start is exclusive; the line
  // above succeeds because it starts a day earlier.
  EXPECT_FALSE(list.GetAll().AnyWeaningsBetween(kTransferDay, kTransferDay + 1));
  EXPECT_EQ(list.GetAll().WeaningDatesAfter(kTransferDay - 1), "16 Oct 23");

  // Up to the current month the rules of the transfers out become plain numbers.
  f.Home.Cal.SetMonitoring(true);
  // The current month is the month of the transfers, so they already count as past for
  // SimplifyPastEvents.
  f.Home.Cal.SetCurrent1Code(202310);
  TTransferOut& half = AddTransferTo(*f.Ewes, "Hoggets", 9);
  half.GetSell().SetVerb(svPercent);
  half.GetSell().SetPercent(50);
  list.SimplifyPastEvents();
  EXPECT_EQ(half.GetSell().GetVerb(), svNumber);
  // The number fixed is the 9 head the model drafted, not the 50 of the percentage, so the outcome
  // stays the same once the rule is gone.
  EXPECT_EQ(half.GetSell().GetNumber(), 9);
}

TEST(TransferOutTest, CachesFilledFromTheCounterpart) {
  for (const TSaleSource source : {dpsAll, dpsOffspringAll}) {
    SCOPED_TRACE(static_cast<int>(source));
    TTransferFixture f;
    TTransferOut& t = AddTransferTo(*f.Ewes, "Hoggets", 12, source);
    t.UpdateDestEvent();
    TTransferIn* in = OnlyTransferIn(*f.Hoggets);
    ASSERT_NE(in, nullptr);
    // Number and weight move away from the 12 head at 50 kg that were sent, so 11 and 47 in the
    // cache can have come from the counterpart only.
    in->GetAdult().SetNumber(11);
    in->GetAdult().SetLiveWt(47);
    // The update has already filled a cache; clearing both shows that UpdateFromDestEvent does the
    // filling.
    t.GetCacheMain().Set(0, 0, 0, 0);
    t.GetCacheOffspring().Set(0, 0, 0, 0);
    t.UpdateFromDestEvent();
    EXPECT_TRUE(t.CacheInitialised);
    const TTransferCache& filled = source == dpsAll ? t.GetCacheMain() : t.GetCacheOffspring();
    EXPECT_EQ(filled.GetNumber(), 11);
    EXPECT_FLOAT_EQ(filled.GetWeight(), 47);
    // The cache that does not belong to the source must stay at 0, or the same animals would
    // appear both as adults and as young.
    EXPECT_EQ((source == dpsAll ? t.GetCacheOffspring() : t.GetCacheMain()).GetNumber(), 0);
  }
}

TEST(TransferOutTest, ExtendingNamesLastYearsDestinations) {
  TTransferFixture f;
  // Hoggets takes Ewes as its template, so extending it copies the ewes' events; the transfer
  // below is therefore added to Ewes.
  f.Hoggets->Template = f.Ewes;
  AddTransferTo(*f.Ewes, "Hoggets", 10);
  // The run is set to 24 months to leave room for the 12 by which the mob is extended.
  f.Home.Cal.GetRun().SetCount(24);
  f.Hoggets->Events().Extend(12);
  const TEventList& list = f.Hoggets->Events();
  const TTransferOut* copy = nullptr;
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.GetEvent(i)->GetEventType() == etTransferOut) copy = static_cast<const TTransferOut*>(list.GetEvent(i));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetDest().GetMobPart().GetName(), "??Hoggets");
  // The date moves by calendar months, not by 365 days: 2024 has a 29 February, so the copy lies
  // 366 days later.
  EXPECT_EQ(copy->GetEventDate(), EncodeDate(2024, 10, 16));
}
