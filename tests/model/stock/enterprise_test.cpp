/*
 * Checks an enterprise and the plan's enterprise list on small plans built in memory: names,
 * units, price sets, mob lookups, transfers between farms and figures worked out over mobs. Data
 * go in through setters; after events or stock periods are added, their list's RefreshSets is
 * called before results are asked for. Stock periods filled by hand are also marked intact, as the
 * list would otherwise rebuild them from the mobs. TRenameScene supplies two linked farms for the
 * rename and merge prompts, and AddDisposal the stock-out events for the mating tallies.
 */
#include "model/stock/enterprise.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_object_pointer.h"
#include "model/events/death.h"
#include "model/events/dispose_age.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/mate_birth.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_tallies.h"
#include "model/events/sale.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/feed/diet_item.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/mob_intake.h"
#include "model/feed/supplement_list.h"
#include "model/finance/contract.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "model/finance/dressing_out.h"
#include "model/finance/dressing_out_item.h"
#include "model/finance/local_prices.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/finance/stock_price_class.h"
#include "model/finance/stock_prices.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_kind_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/constraint_list.h"
#include "model/stock/dest_mob_item.h"
#include "model/stock/dest_mob_list.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/sex_object.h"
#include "model/stock/mob_system.h"
#include "model/stock/mob_system_list.h"
#include "model/stock/persist_mob.h"
#include "model/stock/persist_mob_list.h"
#include "support/enterprise_plan.h"
#include "support/fake_message_prompt.h"
#include "support/test_mob_period.h"

// The same code can read differently by species: 2 is "Finishing Prime" for beef but plain
// "Finishing" for sheep and deer. A code past the known ones, such as 7, gives an empty text and
// not "unassigned", which belongs to 0.
TEST(EnterpriseTest, CategoriesReadBySpecies) {
  const struct {
    int Category;
    TSpecies Species;
    const char* Words;
  } kCases[] = {{0, spSheep, "unassigned"},     {1, spDeer, "Breeding"},        {2, spBeef, "Finishing Prime"},
                {2, spSheep, "Finishing"},      {2, spDeer, "Finishing"},       {3, spBeef, "Breeding/Finishing"},
                {4, spSheep, "Grazers/Contract"}, {5, spSheep, "Stud"},           {6, spBeef, "Finishing Bull"},
                {7, spBeef, ""}};
  TEnterprisePlan S;
  TEnterprise& ent = S.AddEnterprise();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Category);
    ent.SetSpecies(c.Species);
    ent.SetCategory(c.Category);
    EXPECT_EQ(ent.GetCategoryAsString(), c.Words);
  }
}

// The number in a default name is the first one free, not a running count. After the first
// enterprise is renamed "Sheep", the next takes the bare "Enterprise" again, and the one after it
// "Enterprise 3", since 2 is still in use.
TEST(EnterpriseTest, NewEnterprisesTakeTheFirstFreeNameAndCycleTheirColours) {
  TEnterprisePlan S;
  TEnterpriseList& list = S.Plan.GetEnterprises();
  EXPECT_EQ(S.AddEnterprise().GetName(), "Enterprise");
  EXPECT_EQ(S.AddEnterprise().GetName(), "Enterprise 2");
  list.GetEnterprise(0)->SetName("Sheep");
  EXPECT_EQ(S.AddEnterprise().GetName(), "Enterprise");
  EXPECT_EQ(S.AddEnterprise().GetName(), "Enterprise 3");
  // Brings the list to nine, so index 8 exists and the colours have had to start again from the
  // first.
  for (int i = 0; i < 5; ++i) S.AddEnterprise();
  EXPECT_EQ(list.GetEnterprise(0)->GetCorvithColor(), 0xA0C0C0u);
  EXPECT_EQ(list.GetEnterprise(1)->GetCorvithColor(), 0xC0B0A0u);
  EXPECT_EQ(list.GetEnterprise(8)->GetCorvithColor(), list.GetEnterprise(0)->GetCorvithColor());
  // The number in the ID is the place in the list counted from 0, so the ninth enterprise is E8.
  EXPECT_EQ(list.GetEnterprise(8)->GetIDString(), "E8");
}

// With no mobs to tell where it is, an enterprise shows in its default unit alone. Unit -1 stands
// for the whole farm and is visible as well. Being visible does not mean having stock: the last
// line expects none in any of the units asked.
TEST(EnterpriseTest, AnEmptyEnterpriseIsVisibleInItsDefaultUnitAndHasNoStock) {
  TEnterprisePlan S;
  TEnterprise& ent = S.AddEnterprise();
  ent.SetDefaultUnit(2);
  EXPECT_TRUE(ent.GetVisible());
  EXPECT_TRUE(ent.GetVisibleForUnit(-1));
  EXPECT_TRUE(ent.GetVisibleForUnit(2));
  EXPECT_FALSE(ent.GetVisibleForUnit(1));
  EXPECT_TRUE(ent.GetVisibleForUnitAll(2));
  EXPECT_FALSE(ent.GetVisibleForUnitAll(0));
  for (const int unit : {-1, 0, 2}) EXPECT_FALSE(ent.GetAnyStock(unit));
}

TEST(EnterpriseTest, AMissingScheduleFallsBackToTheFarmsFirst) {
  TEnterprisePlan S;
  TEnterprise& ent = S.AddEnterprise();
  // No price set exists on the farm yet, so there is nothing to fall back to and callers must
  // expect null.
  EXPECT_EQ(ent.GetSchedule(), nullptr);
  TPriceList& schedules = S.Farm->GetSchedules();
  auto* first = static_cast<TPrice*>(schedules.AddItem());
  auto* second = static_cast<TPrice*>(schedules.AddItem());
  EXPECT_EQ(ent.GetSchedule(), first);
  // The fallback is worked out on asking and not stored: the index stays -1 while GetSchedule
  // gives the farm's first. Code that needs to know whether a set was chosen has to look at the
  // index.
  EXPECT_EQ(ent.GetScheduleIndex(), -1);
  ent.SetSchedule(second);
  EXPECT_EQ(ent.GetSchedule(), second);
  EXPECT_EQ(ent.GetScheduleIndex(), 1);
}

// A denominator is the daily average over the period asked for. The totals are head-days: 30 head
// for 10 days is 300, and 300 over the 10 days from d1 to d2, both included, gives 30 again.
TEST(EnterpriseTest, DenominatorsComeFromTheStockListOfTheUnit) {
  TEnterprisePlan S(202401, 2);
  TEnterprise& ent = S.AddEnterprise();
  TStockPeriodList& list = *ent.GetStockPeriods().GetAllUnits();
  TStockPeriod& period = list.Add();
  period.SetStartDate(EncodeDate(2024, 1, 1));
  period.SetEndDate(EncodeDate(2024, 1, 10));
  period.GetData().GetOnFarm().GetDMSheep().GetNumber().SetTotal(10 * 30.0f);
  // Filled with 50 a day so that a denominator taken from the wrong figures would show: the answer
  // has to be the 30 of the on-farm stock.
  period.GetData().GetInclOffFarm().GetDMSheep().GetNumber().SetTotal(10 * 50.0f);
  list.RefreshSets();
  list.SetIntact(true);  // filled here, not from the mobs
  const int d1 = static_cast<int>(EncodeDate(2024, 1, 1)), d2 = static_cast<int>(EncodeDate(2024, 1, 10));
  // 'T' is a plain total, so its divisor is 1. A letter that is not known gives 0, which a caller
  // must not divide by.
  EXPECT_FLOAT_EQ(ent.GetDenom('T', d1, d2, 0), 1);
  EXPECT_FLOAT_EQ(ent.GetDenom('X', d1, d2, 0), 0);
  EXPECT_FLOAT_EQ(ent.GetDenom('S', d1, d2, 0), 30);
  EXPECT_FLOAT_EQ(ent.GetDenom('S', d1, d2, -1), 30);
}

// The list numbers mobs straight through the enterprises: Ewes is 0 and Steers, the first mob of
// the second enterprise, is 1. An index equal to the count gives null.
TEST(EnterpriseTest, TheListNumbersThePlansMobsAcrossEnterprises) {
  TEnterprisePlan S;
  TEnterprisePlan other;
  TEnterprise& sheep = S.AddEnterprise(spSheep, "Sheep");
  TEnterprise& beef = S.AddEnterprise(spBeef, "Beef");
  TMob& ewes = S.AddMob(sheep, "Ewes");
  TMob& steers = S.AddMob(beef, "Steers");
  // Has the same name as this plan's Ewes but belongs to another plan. MobIndexOf goes by the
  // object, so it answers -1 for this one.
  TMob& stranger = other.AddMob(other.AddEnterprise(), "Ewes");
  TEnterpriseList& list = S.Plan.GetEnterprises();
  EXPECT_EQ(list.GetMobCount(), 2);
  EXPECT_EQ(list.GetMob(1), &steers);
  EXPECT_EQ(list.GetMob(list.GetMobCount()), nullptr);
  EXPECT_EQ(list.MobIndexOf(&ewes), 0);
  EXPECT_EQ(list.MobIndexOf(&stranger), -1);
  // The walk over them all gives them in the order their places give.
  EXPECT_EQ(list.GetPlanMobs(), (std::vector<TMob*>{&list.GetPlanMob(0), &list.GetPlanMob(1)}));
  EXPECT_EQ(list.FindByName("Beef"), &beef);
  EXPECT_EQ(list.FindMobByLongName("Beef: Steers"), &steers);
  EXPECT_EQ(list.FindMobByName("Sheep: Ewes"), &ewes);
  EXPECT_EQ(list.GetEnterpriseBySpecies(spBeef, 0), &beef);
  EXPECT_EQ(list.GetCountBySpecies(spDeer), 0);
  EXPECT_EQ(list.FindOrCreateEnterprise(spBeef), &beef);
  // No deer enterprise exists, so one is made and named after its species; the beef call above
  // found the existing one and made nothing.
  TEnterprise* deer = list.FindOrCreateEnterprise(spDeer);
  EXPECT_EQ(deer->GetName(), "Deer");
  EXPECT_EQ(deer->GetSpecies(), spDeer);
  EXPECT_EQ(list.FindOrCreateEnterprise1("Beef", spBeef), &beef);
  // Name and species both have to match. "Beef" exists but holds beef, so asking for it with sheep
  // gives another enterprise.
  EXPECT_EQ(list.FindOrCreateEnterprise1("Beef", spSheep)->GetSpecies(), spSheep);
  // A mob from another plan is matched to an enterprise of this plan. By now there are two for
  // sheep, and the one named "Sheep" is given.
  EXPECT_EQ(list.FindEnterpriseFor(stranger)->GetName(), "Sheep");
}

// Deleting an enterprise has to delete its mobs as mobs, since that is what takes their
// constraints out of the pastoral blocks. Dropping the enterprise whole would leave the two
// constraints behind, pointing at mobs that are gone.
TEST(EnterpriseTest, DeletingAnEnterpriseDeletesItsMobsFirst) {
  TEnterprisePlan S;
  TEnterprise& sheep = S.AddEnterprise(spSheep, "Sheep");
  S.AddMob(sheep, "Ewes");
  S.AddMob(sheep, "Lambs");
  auto& block = static_cast<TPastoralBlock&>(*S.Plan.GetPastoralBlocks().AddItem());
  block.GetConstraints().AddConstraint(0, 1, ctNone);
  block.GetConstraints().AddConstraint(1, 2, ctNone);
  S.Plan.GetEnterprises().DeleteItem(0);
  EXPECT_EQ(S.Plan.GetEnterprises().GetCount(), 0);
  EXPECT_EQ(block.GetConstraints().GetCount(), 0);
}

// A mob system stores its mobs as a pair of indices, enterprise and mob. Resolve turns the pair
// into a mob, and writing works the pair out afresh from the mob.
TEST(EnterpriseTest, MobSystemsFindTheMobsOfRealEnterprises) {
  TEnterprisePlan S;
  TEnterprise& sheep = S.AddEnterprise(spSheep, "Sheep");
  TEnterprise& beef = S.AddEnterprise(spBeef, "Beef");
  TMob& ewes = S.AddMob(sheep, "Ewes");
  TMob& lambs = S.AddMob(sheep, "Lambs");
  TMob& steers = S.AddMob(beef, "Steers");
  TMobSystemList& systems = S.Plan.GetMobSystems();
  auto& system = *static_cast<TMobSystem*>(systems.AddItem());
  for (TMob* mob : {&ewes, &lambs, &steers}) system.GetMobs().AddMob(mob);

  // An empty record given the pair (1, 0): the second enterprise's first mob, so Resolve finds
  // Steers. The system now holds Steers twice.
  TPersistMob& record = system.GetMobs().AddMob(nullptr);
  record.SetIndices(1, 0);
  record.Resolve();
  EXPECT_EQ(record.GetMob(), &steers);
  // Puts Lambs at place 0 and Ewes at 1 while the records still hold the mobs themselves. The
  // write that follows must store the new places; old ones would bring back the wrong mob on
  // loading.
  sheep.GetMobs().SwapItems(0, 1);
  TMemoryStream stream;
  system.GetMobs().WriteStream2(stream);
  EXPECT_EQ(system.GetMobs().GetItem(1)->GetEntIndex(), 0);
  EXPECT_EQ(system.GetMobs().GetItem(1)->GetMobIndex(), 0);
  EXPECT_EQ(system.GetMobs().GetItem(0)->GetMobIndex(), 1);

  // Drops the records of both sheep mobs and keeps the two for Steers: duplicates are not merged.
  systems.RemoveFor(&sheep);
  ASSERT_EQ(system.GetMobs().GetCount(), 2);
  EXPECT_EQ(system.GetMobs().GetMob(0), &steers);
  EXPECT_EQ(system.GetMobs().GetMob(1), &steers);
}

namespace {

// Farm "Home" (enterprise "Sheep", mob "Ewes") and farm "Away" (enterprise "Flock", mob "Lambs"), both open. Ewes
// transfer to Lambs (the counterpart made on Away) and to a mob of each farm of AUnloaded, none of them open.
struct TRenameScene {
  // Builds both farms before the transfers, as the counterpart on Away can only be made once Lambs
  // exists. A farm named in AUnloaded is just a name in the destination, which is what the prompts
  // look for; naming one twice adds two transfers.
  explicit TRenameScene(const std::vector<std::string>& AUnloaded) {
    S.Farm->SetName("Home");
    Away.SetName("Away");
    // Away gets the same twelve months as Home, in its run and its display, so that the transfer
    // of October 2020 falls inside both calendars.
    for (TMonthRange* range : {&Away.GetCalendar().GetRun(), &Away.GetCalendar().GetDisplay()}) {
      range->SetStart1Code(202007);
      range->SetCount(12);
    }
    Sheep = &S.AddEnterprise(spSheep, "Sheep");
    TMob& ewes = S.AddMob(*Sheep, "Ewes");
    auto& flock = *static_cast<TEnterprise*>(Away.GetPlan()->GetEnterprises().AddItem());
    flock.SetName("Flock");
    Lambs = flock.GetMobs().AddSpeciesItem(spSheep);
    Lambs->GetNames().SetByCode(202007, "Lambs");
    const auto transfer = [&ewes](const std::string& AFarm, const std::string& AEnterprise,
                                  const std::string& AMob) -> TTransferOut& {
      auto& out = *static_cast<TTransferOut*>(ewes.GetEvents().AddEvent(&TTransferOut::ClassInfo()));
      out.SetEventDate(EncodeDate(2020, 10, 1));
      out.GetDest().GetFarm().SetName(AFarm);
      out.GetDest().GetEnterprise().SetName(AEnterprise);
      out.GetDest().GetMobPart().SetName(AMob);
      return out;
    };
    TTransferOut& toAway = transfer("Away", "Flock", "Lambs");
    for (const std::string& farm : AUnloaded) transfer(farm, "Sheep", "Rams");
    ewes.GetEvents().RefreshSets();
    // Makes the transfer in on Lambs. Lambs' event list has gained an event by this, hence the
    // second RefreshSets.
    Counterpart = toAway.FindOrCreateDestEvent();
    Lambs->GetEvents().RefreshSets();
  }

  // The counterpart's record of where the stock came from: farm, enterprise and mob by name. A
  // rename on Home has to be carried into it or the link no longer matches.
  TRemoteMob& CounterpartSource() const { return Counterpart->GetSourceEvent(); }

  TFakeMessagePrompt Prompt;
  TEnterprisePlan S{202007, 12, true};
  // Taken from the environment inside S, so S must be declared above it.
  TFarm& Away = S.Env.Set().AddFarm();
  TEnterprise* Sheep = nullptr;
  TMob* Lambs = nullptr;
  TTransferIn* Counterpart = nullptr;
};

}  // namespace

// The first block follows one rename that is cancelled and then one that is accepted; the second
// looks at how the names of several farms are put together.
TEST(EnterpriseTest, RenamingWarnsOfTransfersToUnloadedFarms) {
  {
    TRenameScene scene({"Gone"});
    ASSERT_NE(scene.Counterpart, nullptr);
    // Brings the stock list up to date first, so that the check for it being out of date below is
    // due to the rename and not to a list that had not been run.
    scene.Sheep->GetStockPeriods().GetAllUnits()->RunIfNeeded();
    scene.Prompt.Answer(TPromptButton::Cancel);
    scene.Sheep->SetName("Woolly");
    ASSERT_EQ(scene.Prompt.Shown().size(), 1u);
    EXPECT_EQ(scene.Prompt.Shown()[0].Text,
              "Renaming this enterprise will break existing transfers between it and Gone. To avoid this, click Cancel "
              "and load Gone before renaming this enterprise.");
    EXPECT_EQ(scene.Sheep->GetName(), "Sheep");
    // The list is marked out of date even though the rename was cancelled and the name is
    // unchanged.
    EXPECT_FALSE(scene.Sheep->GetStockPeriods().GetAllUnits()->GetIntact());
    EXPECT_EQ(scene.CounterpartSource().GetEnterprise().GetName(), "Sheep");

    // One answer was queued and the first call used it up; this call gets the prompt's default,
    // which lets the rename go ahead.
    scene.Sheep->SetName("Woolly");
    EXPECT_EQ(scene.Sheep->GetName(), "Woolly");
    EXPECT_EQ(scene.CounterpartSource().GetEnterprise().GetName(), "Woolly");
    // The counterpart finds the same enterprise under its new name, so the link still works and is
    // not just renamed text.
    EXPECT_EQ(scene.CounterpartSource().GetEnterprise().GetTarget(), scene.Sheep);
  }
  {
    // "Gone" is given twice and appears once in the message. The names are joined with commas, and
    // "Far Hill" is quoted because of its space.
    TRenameScene scene({"Gone", "Far Hill", "Gone"});
    scene.Sheep->SetName("Woolly");
    ASSERT_EQ(scene.Prompt.Shown().size(), 1u);
    EXPECT_EQ(scene.Prompt.Shown()[0].Text,
              "Renaming this enterprise will break existing transfers between it and the following unloaded farms: "
              "Gone,\"Far Hill\". To avoid this, click Cancel and load the other farms before renaming this "
              "enterprise.");
    EXPECT_EQ(scene.Prompt.Shown()[0].Kind, TPromptKind::Warning);
  }
}

// The two flags change what SetName does. Merging turns the warning into information that cannot
// stop the rename; loading drops the prompt altogether.
TEST(EnterpriseTest, MergingOnlyInformsAndLoadingAsksNothing) {
  {
    TRenameScene scene({"Gone"});
    scene.Sheep->SetMerging(true);
    // Cancel is queued to show that it has no effect here: the name changes anyway.
    scene.Prompt.Answer(TPromptButton::Cancel);
    scene.Sheep->SetName("Woolly");
    ASSERT_EQ(scene.Prompt.Shown().size(), 1u);
    EXPECT_EQ(scene.Prompt.Shown()[0].Text,
              "Merging this enterprise will break existing transfers between it and Gone. We recommend that you load "
              "Gone and check the transfers.");
    EXPECT_EQ(scene.Prompt.Shown()[0].Kind, TPromptKind::Information);
    EXPECT_EQ(scene.Sheep->GetName(), "Woolly");
  }
  {
    TRenameScene scene({"Gone", "Far"});
    scene.Sheep->SetMerging(true);
    scene.Sheep->SetName("Woolly");
    ASSERT_EQ(scene.Prompt.Shown().size(), 1u);
    EXPECT_EQ(scene.Prompt.Shown()[0].Text,
              "Merging this enterprise will break existing transfers between it and the following unloaded farms: "
              "Gone,Far. We recommend that you load these farms and check the transfers.");
  }
  {
    TRenameScene scene({"Gone"});
    scene.Sheep->SetLoading(true);
    scene.Sheep->SetName("Woolly");
    EXPECT_TRUE(scene.Prompt.Shown().empty());
    EXPECT_EQ(scene.Sheep->GetName(), "Woolly");
    // While loading, the counterpart keeps the old name as well. A name set by a read is not a
    // rename, so it must not change the records of other farms.
    EXPECT_EQ(scene.CounterpartSource().GetEnterprise().GetName(), "Sheep");
  }
}

// The farm's name follows the same pattern as the enterprise's: a warning that can be cancelled,
// the new name passed to the counterpart, and a different wording for one farm and for several.
TEST(EnterpriseTest, RenamingTheFarmWarnsAndPointsTheCounterpartsAtTheNewName) {
  {
    TRenameScene scene({"Gone", "Far"});
    scene.Prompt.Answer(TPromptButton::Cancel);
    scene.S.Farm->SetName("Homestead");
    ASSERT_EQ(scene.Prompt.Shown().size(), 1u);
    EXPECT_EQ(scene.Prompt.Shown()[0].Text,
              "Renaming this farm will break existing transfers between it and the following unloaded farms: "
              "Gone,Far. To avoid this, click Cancel and load the other farms before renaming this farm.");
    EXPECT_EQ(scene.S.Farm->GetName(), "Home");
    scene.S.Farm->SetName("Homestead");
    EXPECT_EQ(scene.S.Farm->GetName(), "Homestead");
    EXPECT_EQ(scene.CounterpartSource().GetFarm().GetName(), "Homestead");
  }
  {
    TRenameScene scene({"Gone"});
    scene.S.Farm->SetName("Homestead");
    ASSERT_EQ(scene.Prompt.Shown().size(), 1u);
    EXPECT_EQ(scene.Prompt.Shown()[0].Text,
              "Renaming this farm will break existing transfers between it and Gone. To avoid this, click Cancel and "
              "load Gone before renaming this farm.");
  }
  {
    // With no unloaded farm there is nothing to ask, but the counterpart on the open farm still
    // has to follow the new name.
    TRenameScene scene({});
    scene.S.Farm->SetName("Homestead");
    EXPECT_TRUE(scene.Prompt.Shown().empty());
    EXPECT_EQ(scene.CounterpartSource().GetFarm().GetName(), "Homestead");
  }
}

namespace {

// A stock-out event of AMob of class T on ADay, drafting AAdults adults and AOffspring offspring from ASource.
template <class T>
T& AddDisposal(TMob& AMob, int ADay, TSaleSource ASource, int AAdults, int AOffspring) {
  // The event is made from T's own class info, which is what makes the cast to T valid. The
  // numbers are set as model numbers; callers set the sex or pregnancy percentages and then
  // refresh the event list.
  auto& event = *static_cast<T*>(AMob.GetEvents().AddEvent(&T::ClassInfo()));
  event.SetEventDate(ADay);
  event.SetSource(ASource);
  event.GetAdult().SetModelNum(AAdults);
  event.GetOffspring().SetModelNum(AOffspring);
  return event;
}

}  // namespace

// Each event is placed in a different stretch of the mating: the death before tailing, the sale
// between tailing and weaning, the transfer on the weaning day. Each therefore lands in its own
// tally and can be checked alone.
TEST(EnterpriseTest, MatingTalliesCountTheOffspringThatLeftOrDied) {
  TEnterprisePlan S(202007, 12);
  TEnterprise& ent = S.AddEnterprise();
  TMob& ewes = S.AddMob(ent, "Ewes");
  TMating& mating = *ewes.GetMatings()->AddMating();
  mating.SetMateDate(EncodeDate(2020, 8, 1));
  mating.GetBirth().SetTailDate(mating.GetBirthDate() + 30);
  const int mate = static_cast<int>(mating.GetMateDate());
  const int tail = static_cast<int>(std::floor(mating.GetBirth().GetTailDate()));
  const int wean = mating.GetWeanDateInt();
  // The sale on tail + 5 has to come before weaning; otherwise it would be tallied elsewhere and
  // the figures below would mean nothing.
  ASSERT_LT(tail + 5, wean);

  // Of 25 offspring 30 % are female: 7.5, rounded to 8. The males are the rest, 17, and are not
  // rounded on their own, so the two still add up to 25.
  auto& sale = AddDisposal<TSale>(ewes, tail + 5, dpsOffspringAll, 0, 25);
  sale.SetSoldFemPct(30);  // 7.5 females: 8 by halves to even
  // Ten ewes die ten days after mating at 150 % pregnancy, which loses 15 unborn young. Half of
  // them is 7.5, so 8 are counted female and 7 male, though the event itself names no offspring.
  auto& death = AddDisposal<TDeath>(ewes, mate + 10, dpsAll, 10, 0);
  death.SetSoldPregPct(150);  // 15 young: 7.5 females, 8
  auto& weaned = AddDisposal<TTransferOut>(ewes, wean, dpsOffspringAll, 0, 40);
  // The transfer is marked temporary and its 40 offspring are counted all the same, 20 of each
  // sex.
  weaned.Temporary = true;
  weaned.SetSoldFemPct(50);
  ewes.GetEvents().RefreshSets();

  ent.UpdateMatingTallies();
  const TMatingTallies& tallies = mating.GetTallies();
  EXPECT_EQ(tallies.PreWean.Weaned.Female, 8);
  EXPECT_EQ(tallies.PreWean.Weaned.Male, 17);
  EXPECT_EQ(tallies.PreTail.Died.Female, 8);
  EXPECT_EQ(tallies.PreTail.Died.Male, 15 - 8);
  EXPECT_EQ(tallies.WeanDay.Weaned.Female, 20);
  EXPECT_EQ(tallies.WeanDay.Weaned.Male, 20);

  // A wrong figure planted to see whether the tallies are counted again. The next update leaves
  // it, as nothing has changed since the last; setting the category makes them out of date, and
  // the update after that puts back 8.
  mating.GetTallies().PreWean.Weaned.Female = 99;
  ent.UpdateMatingTallies();
  EXPECT_EQ(mating.GetTallies().PreWean.Weaned.Female, 99);
  ent.SetCategory(1);
  ent.UpdateMatingTallies();
  EXPECT_EQ(mating.GetTallies().PreWean.Weaned.Female, 8);
}

TEST(EnterpriseAnswersTest, MobsArePricedFromTheirEnterprisesPriceSet) {
  TEnterprisePlan S;
  TEnterprise& ent = S.AddEnterprise();
  TMob& ewes = S.AddMob(ent, "Ewes");
  ewes.GetMobClass().GetSex().SetSex(sxEwe);
  TPriceList& schedules = S.Farm->GetSchedules();
  auto& first = *static_cast<TPrice*>(schedules.AddItem());
  auto& own = *static_cast<TPrice*>(schedules.AddItem());
  // Doubles the second set's prices so that the two sets cannot give the same answer by chance.
  own.Scale(2);
  auto& sale = *static_cast<TSale*>(ewes.GetEvents().AddEvent(&TSale::ClassInfo()));
  sale.SetEventDate(EncodeDate(2020, 12, 10));
  sale.SetDest(sdWorks);
  const int code = sale.GetMonthCode();
  // Looks up the class as the sale does, by sex, age on the sale's date and age class, so the
  // expected price comes straight from the price set without passing through the enterprise.
  const auto classOf = [&](const TPrice& APrice, bool AWorks) {
    return APrice.GetStockPrices().FindClass(sxEwe, ewes.GetAgeByDate(sale.GetEventDate()), ewes.GetAgeClass(code),
                                             AWorks);
  };
  ASSERT_NE(classOf(first, true), nullptr);
  const float fromFirst = classOf(first, true)->PricePerHead(code, 25, false, false);
  ASSERT_GT(fromFirst, 0);
  // The enterprise has chosen no set yet, so the farm's first one prices the sale.
  EXPECT_FLOAT_EQ(sale.ClassPricePerHead(25), fromFirst);
  ent.SetSchedule(&own);
  EXPECT_FLOAT_EQ(sale.ClassPricePerHead(25), classOf(own, true)->PricePerHead(code, 25, false, false));
  EXPECT_NE(sale.ClassPricePerHead(25), fromFirst);
  // Two months are passed in, and the value is that of the second, 202106, not of the sale's
  // month. It comes from the store class (the false in FindClass), even though the sale goes to
  // the works.
  EXPECT_FLOAT_EQ(ent.CapitalValuePerHead(sxEwe, 30, 3, code, 202106, 60),
                  own.GetStockPrices().FindClass(sxEwe, 30, 3, false)->CapitalValuePerHead(202106, 60));

  // Dressing out belongs to the farm, not to the price set: the enterprise passes the question on
  // by sex and age, so changing its schedule has no effect on these weights.
  const TDressingOutItem* item = S.Farm->GetDressingOut().GetItem(sxEwe, 30);
  ASSERT_NE(item, nullptr);
  EXPECT_FLOAT_EQ(ent.GetCarcassWt(sxEwe, 30, 60, 3, false), item->GetCarcassWt(60, 3, false));
  EXPECT_FLOAT_EQ(ent.GetLiveWt(sxEwe, 30, 25, 3, true), item->GetLiveWt(25, 3, true));
  EXPECT_FLOAT_EQ(ent.GetCarcassWt(sxHeifer, 30, 60, 3, false),
                  S.Farm->GetDressingOut().GetItem(sxHeifer, 30)->GetCarcassWt(60, 3, false));
  S.Farm->GetPrices().SetWoolPrice(2, 3, 6.5f);
  S.Farm->GetPrices().SetVelvetPrice(2, 120);
  EXPECT_FLOAT_EQ(ent.GetWoolPrice(wtSuperFine, 2), 6.5f);
  EXPECT_FLOAT_EQ(ent.GetVelvetPricePerKg(30), 120);
  EXPECT_EQ(ewes.GetPricing(), &ent);
}

// A draft asks for the carcass weights of all its live-weight bins at once: each must be what the single question
// gives, to the bit, in every dressing-out range, at weaning or not, by live or by body weight.
TEST(EnterpriseAnswersTest, CarcassWeightsAskedTogetherAreEachAsAskedAlone) {
  TEnterprisePlan S;
  TEnterprise& ent = S.AddEnterprise();
  std::vector<float> lives;
  std::vector<float> wools;
  // Live weights run from 0.5 to 298 in steps of 2.5, and wool from 0 to 4.76, wide enough to
  // cross the limits of the dressing-out ranges.
  for (int i = 0; i < 120; ++i) {
    lives.push_back(0.5f + 2.5f * static_cast<float>(i));
    wools.push_back(0.04f * static_cast<float>(i));
  }
  const struct {
    TSexType Sex;
    int Age;
    bool Weaning;
    TDressingOutRef Reference;
  } kCases[] = {
      {sxEwe, 30, false, drLiveWt}, {sxEwe, 3, true, drLiveWt},     {sxEwe, 30, false, drBodyWt},
      {sxHeifer, 30, false, drLiveWt}, {sxHeifer, 8, true, drBodyWt}, {sxStag, 14, false, drLiveWt},
  };
  // The reference is changed on the farm itself before both questions are asked, so the joint and
  // the single answers are always worked out under the same one.
  for (const auto& c : kCases) {
    // Packs the case into one number: the last digit is weaning, the digits before it the age. Age
    // 3 at weaning ends in 031.
    SCOPED_TRACE(static_cast<int>(c.Sex) * 1000 + c.Age * 10 + (c.Weaning ? 1 : 0));
    S.Farm->GetDressingOut().SetReference(c.Reference);
    // Filled with -1, so a weight the joint call failed to write shows up as a difference.
    std::vector<float> together(lives.size(), -1);
    ent.GetCarcassWts(c.Sex, c.Age, lives.data(), wools.data(), lives.size(), c.Weaning, together.data());
    // The bits are compared and not the values, so even a difference in the last place, which a
    // tolerance for floats would pass, counts as a failure.
    for (size_t i = 0; i < lives.size(); ++i)
      EXPECT_EQ(std::bit_cast<uint32_t>(together[i]),
                std::bit_cast<uint32_t>(ent.GetCarcassWt(c.Sex, c.Age, lives[i], wools[i], c.Weaning)))
          << lives[i];
  }
}

// A works sale is graded by the carcass-weight bands of the works class that prices it, each labelled as the
// schedule shows it; a store class and a farm without price sets have none.
TEST(EnterpriseAnswersTest, WorksClassesGiveTheirCarcassBands) {
  TEnterprisePlan S;
  TEnterprise& ent = S.AddEnterprise();
  S.AddMob(ent, "Ewes").GetMobClass().GetSex().SetSex(sxEwe);
  // Without a price set there is no class to ask, and the answer is an empty list rather than an
  // error.
  EXPECT_TRUE(ent.GetCarcassIncrements(sxEwe, 30, 3, true).empty());
  S.Farm->GetSchedules().AddItem();
  EXPECT_TRUE(ent.GetCarcassIncrements(sxEwe, 30, 3, false).empty());
  const std::vector<TEventPricingQuery::TCarcassRange> bands = ent.GetCarcassIncrements(sxEwe, 30, 3, true);
  // The bands join up, each starting where the one before ends. A 0 stands for an open end: no
  // lower limit in the first band, no upper one in the last, and the label leaves that side blank.
  const struct {
    float Min;
    float Max;
    const char* Label;
  } kWant[] = {{0, 18.5f, " - 18.5"},
               {18.5f, 20, "18.5 - 20.0"},
               {20, 22, "20.0 - 22.0"},
               {22, 24.5f, "22.0 - 24.5"},
               {24.5f, 0, "24.5 - "}};
  // Stops the test if the counts differ, as the loop below would otherwise read past the end of
  // kWant.
  ASSERT_EQ(bands.size(), std::size(kWant));
  for (size_t i = 0; i < bands.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(bands[i].MinCwt, kWant[i].Min);
    EXPECT_FLOAT_EQ(bands[i].MaxCwt, kWant[i].Max);
    EXPECT_EQ(bands[i].Label, kWant[i].Label);
  }
}

// A price set counts as in use by what the enterprises really price from, fallback included. The
// first set is unused while there is no enterprise, used as soon as one without a choice exists,
// and unused again once that one picks the second.
TEST(EnterpriseAnswersTest, PriceSetsAndContractsInUse) {
  TEnterprisePlan S;
  TPriceList& schedules = S.Farm->GetSchedules();
  auto& first = *static_cast<TPrice*>(schedules.AddItem());
  auto& second = *static_cast<TPrice*>(schedules.AddItem());
  EXPECT_FALSE(first.GetIsInUse());
  TEnterprise& ent = S.AddEnterprise();
  EXPECT_TRUE(first.GetIsInUse());
  EXPECT_FALSE(second.GetIsInUse());
  ent.SetSchedule(&second);
  EXPECT_FALSE(first.GetIsInUse());
  EXPECT_TRUE(second.GetIsInUse());

  TMob& mob = S.AddMob(ent, "Grazers");
  TContractList& byAge = S.Farm->GetContracts().GetByAge();
  auto& contract = *static_cast<TContract*>(byAge.AddItem());
  EXPECT_FALSE(contract.GetIsInUse());
  mob.GetContractPointer().SetObject(&contract);
  EXPECT_TRUE(contract.GetIsInUse());
  // Deleting the contract clears the mob's pointer to it, so the mob does not keep an object that
  // has left the list.
  byAge.DeleteItem(byAge.IndexOf(&contract));
  EXPECT_EQ(mob.GetContractPointer().GetObject(), nullptr);
}

// When a plan is extended, a mob can get a new name while older records still use that of its
// template. The lookups by template take "Lambs" and give "Lambs 2021", the mob in this plan that
// was made from it.
TEST(EnterpriseAnswersTest, TheMobListNamesTheWeaningMobOfATemplate) {
  TEnterprisePlan S;
  TEnterprisePlan templatePlan;
  TMob& oldLambs = templatePlan.AddMob(templatePlan.AddEnterprise(), "Lambs");
  TEnterprise& ent = S.AddEnterprise();
  TMob& ewes = S.AddMob(ent, "Ewes");
  TMob& lambs = S.AddMob(ent, "Lambs 2021");
  lambs.SetExtendTemplate(&oldLambs);
  EXPECT_EQ(ent.GetMobs().FindMobByTemplateName("Lambs"), "Lambs 2021");
  // Ewes exists under that very name but has no template, so a lookup by template name finds
  // nothing.
  EXPECT_FALSE(ent.GetMobs().FindMobByTemplateName("Ewes").has_value());
  TDestMobList& dest = ewes.GetCalvingMobFemaleNotUsed();
  TDestMobItem& item = *dest.AddMob();
  item.SetName("Lambs");
  item.SetNewlyCreated(true);
  // Replaces the template's name in the item with that of the mob made from it. The item was
  // marked newly created above, which is how it says that its name still has to be looked up.
  dest.FindWeanMobs();
  EXPECT_EQ(item.GetName(), "Lambs 2021");
  EXPECT_EQ(ent.FindMobByTemplate("Lambs", S.FirstCode()), &lambs);
  EXPECT_EQ(ent.FindMobByName("Lambs 2021", S.FirstCode()), &lambs);
  EXPECT_EQ(ent.FindMobByExtendedName("Ewes"), &ewes);
  EXPECT_EQ(S.Plan.FindEnterpriseByName(ent.GetName()), &ent);
  EXPECT_EQ(S.Plan.FindEnterpriseByName("Nobody"), nullptr);
}

TEST(EnterpriseAnswersTest, TheSanityCheckForgetsADeletedMob) {
  TEnterprisePlan S;
  TEnterprise& ent = S.AddEnterprise();
  TMob& ewes = S.AddMob(ent, "Ewes");
  S.AddMob(ent, "Lambs");
  auto& transfer = *static_cast<TTransferOut*>(ewes.GetEvents().AddEvent(&TTransferOut::ClassInfo()));
  transfer.SetEventDate(EncodeDate(2020, 12, 1));
  transfer.GetDest().GetMobPart().SetName("Lambs");
  // Asking for the mob also stores it in the destination. Had it not been found here, the null
  // expected at the end would prove nothing.
  ASSERT_NE(transfer.GetDest().GetMob(), nullptr);
  EXPECT_TRUE(S.Plan.HoldsEnterprise(&ent));
  ent.GetMobs().DeleteItem(1);
  // The mob is deleted while the destination still has it stored. The check drops that pointer
  // without following it, and the last line reads the stored value directly so that no new lookup
  // takes place.
  transfer.GetDest().SanityCheck();
  EXPECT_EQ(transfer.GetDest().GetMobPart().GetCachedTarget(), nullptr);
}

TEST(EnterpriseAnswersTest, TheFarmKnowsTheFeedsOfTheMobsDiets) {
  TEnterprisePlan S;
  auto& feed = *static_cast<TFeed*>(S.Farm->GetFeeds().AddItem());
  TMob& mob = S.AddMob(S.AddEnterprise(), "Ewes");
  // The feed is on the farm's list but in no diet, which does not count as use; adding it to one
  // mob's diet does.
  EXPECT_FALSE(S.Farm->GetFeedInUse(feed));
  mob.GetIntake().AddDietItem().SetFeed(&feed);
  EXPECT_TRUE(S.Farm->GetFeedInUse(feed));
}

TEST(EnterpriseAnswersTest, ThePlanSumsUpItsEnterprises) {
  TEnterprisePlan S;
  // Without price sets the index is -1; once the farm has some it is 0, even before there is any
  // enterprise.
  EXPECT_EQ(S.Plan.GetScheduleIndex1(), -1);
  EXPECT_EQ(S.Plan.GetScheduleName(), "");
  TPriceList& schedules = S.Farm->GetSchedules();
  auto& first = *static_cast<TPrice*>(schedules.AddItem());
  auto& second = *static_cast<TPrice*>(schedules.AddItem());
  first.SetName("Store");
  second.SetName("Works");
  EXPECT_EQ(S.Plan.GetScheduleIndex1(), 0);
  TEnterprise& sheep = S.AddEnterprise(spSheep);
  TEnterprise& beef = S.AddEnterprise(spBeef);
  S.AddEnterprise(spSheep);
  // A species is listed once, in the order first met, so the second sheep enterprise adds nothing.
  EXPECT_EQ(S.Plan.GetSpeciesList(), "Sheep/Beef");
  EXPECT_EQ(S.Plan.GetScheduleIndex1(), 0);
  EXPECT_EQ(S.Plan.GetScheduleName(), "Store");
  // Beef is now the only enterprise with a set of its own, so the plan's index follows it, while
  // the two for sheep still price from the farm's first set. Two different names in use give
  // "(multiple)".
  beef.SetSchedule(&second);
  EXPECT_EQ(S.Plan.GetScheduleIndex1(), 1);
  EXPECT_EQ(S.Plan.GetScheduleName(), "(multiple)");
  // The names are compared, not the sets: two sets both called "Store" read as one.
  second.SetName("Store");
  EXPECT_EQ(S.Plan.GetScheduleName(), "Store");
  // Both now have a set of their own, and the earlier enterprise's counts: sheep's 0 before beef's
  // 1.
  sheep.SetSchedule(&first);
  EXPECT_EQ(S.Plan.GetScheduleIndex1(), 0);

  TMob& ewes = S.AddMob(sheep, "Ewes");
  TMob& steers = S.AddMob(beef, "Steers");
  ewes.SetTempBool(true);
  steers.SetTempBool(true);
  S.Plan.ClearTempFlags();
  EXPECT_FALSE(ewes.GetTempBool());
  EXPECT_FALSE(steers.GetTempBool());
  // The supplements reach the plan's mobs through the enterprise list itself.
  EXPECT_EQ(S.Plan.GetSupps().GetMobs(), &S.Plan.GetEnterprises());
  EXPECT_EQ(&S.Plan.GetEnterprises().GetPlanMob(1), &steers);
}

TEST(EnterpriseAnswersTest, TheUnitFeedingWalksAndTouchesTheMobsOfAUnit) {
  TEnterprisePlan S;
  TEnterprise& ent = S.AddEnterprise();
  TTestMob& home = S.AddMob(ent, "Home");
  TTestMob& away = S.AddMob(ent, "Away");
  // Adds a farmlet to the plan, and Away then starts on unit 1 while Home stays where it was.
  S.Plan.GetFarmlets().GetList().AddItem();
  away.SetInitialUnit(1);
  TMobPeriod& period =
      AddTestMobPeriod(*home.GetMobPeriods().GetAllUnits(), EncodeDate(2020, 7, 1), 10, 20, 20, 50, 0.1f, 0);
  // The visit gives the energy of the whole mob over the whole period: the daily figure per head
  // times 20 head times 10 days.
  const float want = period.GetDailyMEPerHead(efTotal, ppMean, false) * 20 * 10;
  std::vector<std::vector<float>> visits;
  S.Plan.ForEachMobPeriod(-1, [&visits](int ADay1, int ADay2, float ATotalME) {
    visits.push_back({static_cast<float>(ADay1), static_cast<float>(ADay2), ATotalME});
  });
  // One visit, for Home's period; Away has none, so it is not visited with a zero.
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_EQ(visits[0][0], static_cast<float>(EncodeDate(2020, 7, 1)));
  // The last day is included: ten days from 1 July end on 10 July.
  EXPECT_EQ(visits[0][1], static_cast<float>(EncodeDate(2020, 7, 10)));
  EXPECT_FLOAT_EQ(visits[0][2], want);

  // The counters are noted first because setting up the scene has already changed both mobs.
  // Touching unit 1 must then move Away's alone, and -1 reaches Home too.
  const int homeChanges = home.Changes, awayChanges = away.Changes;
  S.Plan.TouchMobsOnUnit(1);
  EXPECT_EQ(home.Changes, homeChanges);
  EXPECT_GT(away.Changes, awayChanges);
  S.Plan.TouchMobsOnUnit(-1);
  EXPECT_GT(home.Changes, homeChanges);
}

TEST(EnterpriseTest, AveragesOverTheMixedAgeMobs) {
  TEnterprisePlan S(202401, 1);
  TEnterprise& ent = S.AddEnterprise();
  // Without mobs there is no head to divide by, and both averages give 0.
  EXPECT_FLOAT_EQ(ent.GetAvgMatureWt(), 0);
  EXPECT_FLOAT_EQ(ent.GetAvgReplacementRate(), 0);
  // Every mob is made and set up before any is stocked: a change of a mob touches the mobs' stock lists, which then
  // refill from their (empty) mob periods.
  TMob& ewes = S.AddMob(ent, "Ewes");
  TMob& oldEwes = S.AddMob(ent, "Old ewes");
  TMob& hoggets = S.AddMob(ent, "Hoggets");
  // Takes the hoggets out of both averages. They are given many light animals and heavy losses
  // below so that counting them by mistake would show clearly.
  hoggets.SetMixedAge(false);
  // Ten days of AHead head at ALiveWt kg, opening with AHead, ASold sold and ADied died.
  const auto stock = [](TMob& AMob, float AHead, float ALiveWt, float ASold, float ADied) {
    TStockPeriodList& list = *AMob.GetStockPeriods().GetAllUnits();
    TStockPeriod& period = list.Add();
    period.SetStartDate(EncodeDate(2024, 1, 1));
    period.SetEndDate(EncodeDate(2024, 1, 10));
    TStockSubData& data = period.GetData().GetInclOffFarm();
    // Totals are summed over the days: 100 head for ten days are 1000 head-days, and the live
    // weight is summed likewise, so dividing one by the other gives the weight per head.
    data.GetNumber().SetAllTotals(AHead * 10);
    data.GetLiveWt().SetAllTotals(ALiveWt * AHead * 10);
    data.GetInitial().SetCount(AHead);
    data.GetSold().SetCount(ASold);
    data.GetDied().SetCount(ADied);
    list.RefreshSets();
    list.SetIntact(true);  // filled here, not from mob periods
  };
  stock(ewes, 100, 60, 10, 0);
  stock(oldEwes, 50, 80, 0, 5);
  stock(hoggets, 400, 40, 100, 100);
  // Weighted by head: (6000 + 4000) / 150 is about 66.7 kg, where a plain mean of 60 and 80 would
  // give 70. With the hoggets it would be about 47.
  EXPECT_NEAR(ent.GetAvgMatureWt(), (100 * 60 + 50 * 80) / 150.0, 1e-3);
  // The sold and the dead together over the opening number, in per cent: 10 + 5 out of 150 is 10.
  EXPECT_NEAR(ent.GetAvgReplacementRate(), 100 * 15 / 150.0, 1e-4);
}
