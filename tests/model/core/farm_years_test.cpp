/*
 * Tests the operations that change the span of months a farm covers: dropping a year at either
 * end, moving, extending and shifting the start month, along with undo and saving. Most start from
 * a run of 24 months that opens in 202007, where a month code is the year times 100 plus the
 * month. What the model says about a later month is read before the operation, because that
 * operation replaces the run it came from, and is then compared with the new opening state. Run is
 * the farm's whole span, Display the part shown, and both have to stay consistent.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type_list.h"
#include "model/land/target.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/stock/ent_exclusions.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/mob_registry.h"
#include "support/fake_clock.h"
#include "support/fake_event_mob.h"
#include "support/open_farms.h"
#include "support/plan_results.h"
#include "support/plan_supplements.h"
#include "support/years_farm.h"

namespace {

// Short accessors over the shared years farm, so that a test reads the run, the display range and
// the plan anew after an operation.
class FarmYears : public ::testing::Test {
protected:
  TFarm& Farm() { return Y.Farm(); }
  TPlan& Plan() { return Y.Plan(); }
  TMonthRange& Run() { return Y.Run(); }
  TMonthRange& Display() { return Y.Display(); }
  // Without an age a mob starts at 24 months, which is the base of the expected ages below: 36
  // after a cut of twelve months, 27 after a cut of three.
  TMob& AddMob(const std::string& AName, int32_t ANumber, float ALiveWt, float AWool = 0, int AAge = 24) {
    return Y.AddMob(AName, ANumber, ALiveWt, AWool, AAge);
  }

  TYearsFarm Y;
};

}  // namespace

// Cutting the first twelve months must turn the model's state at 202107 into the stored opening
// state of mobs, blocks and supplement.
TEST_F(FarmYears, DropFirstYearOpensTheRunAYearLaterWithTheStateItHadThen) {
  TMob& ewes = AddMob("Ewes", 100, 40, 3);
  // This entry lies before the new start, so the name has to be carried over to 202107 or it would
  // be lost with the dropped months.
  ewes.GetNames().SetByCode(202104, "Older ewes");
  // Bought in the second year: it has no live weight when that year opens.
  TMob& bought = AddMob("Bought", 0, 0);
  bought.GetEvents().GetInitialEvent().GetAdult().SetLiveCV(0.25f);
  TYearsFarm::Buy(bought, EncodeDate(2021, 10, 16), 20);
  TPastoralBlock& block = Y.AddBlock();
  plan_supplements::Fill(Plan());
  // The expected values are taken while the old run still exists. The pasture figures are copied
  // into floats because the reference points into model data that the cut may replace.
  const TMobOpening want = MobOpeningAt(ewes, 202107);
  const TPastureData& pasture =
      Plan().GetModelPeriods()->GetAllUnits()->GetMonthByCode(202107, 0)->GetData().GetPasture();
  const float cover = pasture.GetStartCover(), green = pasture.GetStartPctGreen(), dead = pasture.GetStartPctDead();
  TSupplement& supp = *Plan().GetSupps().GetSupp(0);
  const float onHand = supp.GetPeriods().GetMonthByCode(202107, 0)->GetOpen();
  // Guards against an empty comparison: the expected spread is StDev divided by LiveWt, which
  // means nothing at zero weight.
  ASSERT_GT(want.Number, 0);
  ASSERT_GT(want.LiveWt, 0);

  // From 24 months at 202007, twelve are dropped, which leaves 12 months from 202107.
  Farm().DropFirstYear(12);

  EXPECT_EQ(Run().GetStart1Code(), 202107);
  EXPECT_EQ(Run().GetCount(), 12);
  EXPECT_EQ(Display().GetStart1Code(), 202107);
  EXPECT_EQ(Display().GetCount(), 12);
  const TAcquireAge& adult = ewes.GetEvents().GetInitialEvent().GetAdult();
  EXPECT_EQ(ewes.GetEvents().GetInitialEvent().GetEventDate(), EncodeDate(2021, 7, 1));
  EXPECT_EQ(adult.GetNumber(), want.Number);
  EXPECT_FLOAT_EQ(adult.GetLiveWt(), want.LiveWt);
  // Checked against both the wool the mob was given and the model's fleece weight at the new
  // start, so the two sources must agree.
  EXPECT_FLOAT_EQ(adult.GetWoolWt(), 3);
  EXPECT_FLOAT_EQ(adult.GetWoolWt(), want.FleeceWt);
  // The opening stores the spread relative to the weight, so the model's standard deviation is
  // divided by the mean live weight.
  EXPECT_FLOAT_EQ(adult.GetLiveCV(), want.StDev / want.LiveWt);
  EXPECT_EQ(ewes.GetStartAge(), 36);
  EXPECT_EQ(ewes.GetNames().GetMostRecent1(202107), "Older ewes");
  // The mob that had nothing to weigh keeps its spread.
  ASSERT_EQ(Plan().GetEnterprises().GetMobCount(), 2);
  EXPECT_FLOAT_EQ(bought.GetEvents().GetInitialEvent().GetAdult().GetLiveCV(), 0.25f);
  EXPECT_EQ(bought.GetEvents().GetInitialEvent().GetAdult().GetNumber(), 0);
  // The blocks open with the model's pasture, the supplement with what it had on hand.
  EXPECT_NEAR(block.GetInitialCover(), cover, 0.5);
  EXPECT_NEAR(Plan().GetPastoralBlocks().GetInitialPctGreen(), green, 0.05);
  EXPECT_NEAR(Plan().GetPastoralBlocks().GetInitialPctDead(), dead, 0.05);
  EXPECT_FLOAT_EQ(supp.GetOpenOnHand(), onHand);
  // The run from the new opening reaches the state the old run had.
  const TMobOpening after = MobOpeningAt(ewes, 202107);
  EXPECT_EQ(after.Number, want.Number);
  EXPECT_FLOAT_EQ(after.LiveWt, want.LiveWt);
}

// The drop names each mob's new first month with a new entry; undone, the names are as they were, without a blank
// entry of month 0 written with the farm.
TEST_F(FarmYears, UndoingADropGivesTheMobsTheirNamesAsTheyWere) {
  TFakeClock clock;
  TMob& ewes = AddMob("Ewes", 100, 40, 3);
  // The snapshot is ten seconds older than the moment later handed to Undo, and the drop comes
  // after both, so undoing to that moment gives the state before the drop.
  Farm().SaveSnapshot();
  clock.AdvanceSeconds(10);
  const double moment = clock.Now();
  Farm().DropFirstYear(12);
  // Makes sure the drop did add the entry for 202107; otherwise the undo would have nothing to
  // take back.
  ASSERT_EQ(ewes.GetNames().GetByCode(202107), "Ewes");

  Farm().Undo(moment);
  EXPECT_EQ(Run().GetStart1Code(), 202007);
  // One valid entry means that the name added for 202107 is gone and not merely blanked.
  EXPECT_EQ(ewes.GetNames().GetValidCount(), 1);
  EXPECT_EQ(ewes.GetNames().GetByCode(202007), "Ewes");
  EXPECT_EQ(ewes.GetNames().GetByCode(202107), "");
}

// Three months move the start from 202007 to 202010 and leave 24 - 3 = 21 months. The run still
// opens in the same farm year, so the yearly exclusions must not move up by one.
TEST_F(FarmYears, DropFirstYearOfThreeMonthsKeepsTheYearlyExclusions) {
  TMob& ewes = AddMob("Ewes", 100, 40);
  TEntExclusions& exclusions = Y.Sheep->GetExclusions();
  exclusions.SetExclusion(extAll, 2020, true);
  exclusions.SetExclusion(extWean, 2021, true);
  const uint8_t first = exclusions.GetYears(0), second = exclusions.GetYears(1);
  // The two years must differ, or a wrong shift of the second into the first would go unnoticed.
  ASSERT_NE(first, second);
  Farm().DropFirstYear(3);
  EXPECT_EQ(Run().GetStart1Code(), 202010);
  EXPECT_EQ(Run().GetCount(), 21);
  EXPECT_EQ(Display().GetCount(), 12);
  EXPECT_EQ(ewes.GetEvents().GetInitialEvent().GetEventDate(), EncodeDate(2020, 10, 1));
  EXPECT_EQ(ewes.GetStartAge(), 27);
  EXPECT_EQ(exclusions.GetYears(0), first);
  EXPECT_EQ(exclusions.GetYears(1), second);
}

TEST_F(FarmYears, DropLastYearDeletesTheMobsOnlyItHeld) {
  AddMob("Ewes", 100, 40);
  TMob& bought = AddMob("Bought", 0, 0);
  // The mob has no stock until October 2021, which lies in the year to be dropped. It is deleted
  // with that year, so the reference must not be used after the drop.
  TYearsFarm::Buy(bought, EncodeDate(2021, 10, 16), 20);
  // Puts the display into the year about to go; the drop has to bring it back to 202007 to keep it
  // inside the run.
  Display().SetStart1Code(202107);
  Farm().DropLastYear(12);
  EXPECT_EQ(Run().GetStart1Code(), 202007);
  EXPECT_EQ(Run().GetCount(), 12);
  EXPECT_EQ(Display().GetStart1Code(), 202007);
  EXPECT_EQ(Display().GetCount(), 12);
  EXPECT_EQ(TYearsFarm::MobNames(Plan(), 202007), (std::vector<std::string>{"Ewes"}));
}

TEST_F(FarmYears, ACutThatLeavesNoMonthIsAProgrammingErrorAndChangesNothing) {
  TMob& ewes = AddMob("Ewes", 100, 40);
  // The run has 24 months, so 24 would leave none and 25 fewer than none, while 0 and -1 cut
  // nothing. These are refused before the run or a mob's age is touched, which lets each round
  // start from the same farm.
  for (const int months : {0, -1, 24, 25}) {
    SCOPED_TRACE(months);
    EXPECT_THROW(Farm().DropFirstYear(months), std::logic_error);
    EXPECT_THROW(Farm().DropLastYear(months), std::logic_error);
    EXPECT_EQ(Run().GetStart1Code(), 202007);
    EXPECT_EQ(Run().GetCount(), 24);
    EXPECT_EQ(ewes.GetStartAge(), 24);
  }
  // An extension has to add at least one month as well.
  EXPECT_THROW(Farm().Extend(0), std::logic_error);
  EXPECT_EQ(Run().GetCount(), 24);
}

TEST_F(FarmYears, MoveYearMovesEveryPlanAndTheTargetCovers) {
  // With a second plan in the farm, a move that dealt with one plan alone would leave the other's
  // cover point on its 2021 date.
  TPlan& second = *Farm().GetPlans().AddPlan();
  Plan().GetCovers().SetMassOn(static_cast<int>(EncodeDate(2021, 2, 10)), 2300);
  second.GetCovers().SetMassOn(static_cast<int>(EncodeDate(2021, 3, 10)), 2100);
  Farm().GetTarget().SetTargetCover(202012, 1800);
  Farm().MoveYear(1);
  // One point in each plan shows that the old date was replaced and not kept beside the new one.
  ASSERT_EQ(Plan().GetCovers().GetCount(), 1);
  EXPECT_EQ(Plan().GetCovers().GetPoint(0)->GetDate(), static_cast<int>(EncodeDate(2022, 2, 10)));
  ASSERT_EQ(second.GetCovers().GetCount(), 1);
  EXPECT_EQ(second.GetCovers().GetPoint(0)->GetDate(), static_cast<int>(EncodeDate(2022, 3, 10)));
  // The target cover moves from 202012 to 202112 and leaves 0 behind at the old month.
  EXPECT_FLOAT_EQ(Farm().GetTarget().GetTargetCover(202112), 1800);
  EXPECT_FLOAT_EQ(Farm().GetTarget().GetTargetCover(202012), 0);
}

TEST_F(FarmYears, ExtendingAFarmThatIsItsOwnTemplateAddsNoMob) {
  TMob& ewes = AddMob("Ewes", 100, 40, 0, 24);
  AddMob("Lambs", 50, 20, 0, 4);
  Display().SetStart1Code(202107);
  // Makes the plan and its mobs their own templates. Since the mobs then count as extended by
  // themselves, no successor is due for them.
  Farm().SetExtensionSourcesFromSelf();
  EXPECT_EQ(ewes.GetExtendTemplateMob(), &ewes);
  EXPECT_EQ(Plan().GetExtendTemplate(), &Plan());
  // Twelve months are added at the end: the run grows from 24 to 36 with its start unchanged, and
  // the display stays where it was put.
  Farm().Extend(12);
  EXPECT_EQ(Run().GetStart1Code(), 202007);
  EXPECT_EQ(Run().GetCount(), 36);
  EXPECT_EQ(Display().GetStart1Code(), 202107);
  EXPECT_EQ(Display().GetCount(), 12);
  EXPECT_EQ(TYearsFarm::MobNames(Plan(), 202007), (std::vector<std::string>{"Ewes", "Lambs"}));
}

// The templates in a copy of the farm: each template mob with stock in the copy's year before its last that no mob
// of the plan extends gets a successor a year younger, unless it is mixed-age.
TEST_F(FarmYears, ExtendFromACopyGivesTheTemplateMobsTheirSuccessors) {
  // This mob shares its name with one in the copy but has no template set, so the copy's Ewes
  // still counts as not extended.
  AddMob("Ewes", 100, 40);
  TFarm& copy = AddOpenFarm(Y.F.Env.Set(), "Copy", 202007, 24);
  TEnterprise& copySheep = AddFarmEnterprise(copy, spSheep, "Sheep");
  // The bought stock is what the successors' copied events give them in the new year.
  TMob& ewes = TYearsFarm::AddMob(copy, copySheep, "Ewes", 100, 40, 0, 24);
  TYearsFarm::Buy(ewes, EncodeDate(2020, 10, 16), 20);
  TMob& lambs = TYearsFarm::AddMob(copy, copySheep, "Lambs", 50, 20, 0, 6);
  TYearsFarm::Buy(lambs, EncodeDate(2020, 10, 16), 10);
  TMob& old = TYearsFarm::AddMob(copy, copySheep, "Old", 80, 60, 0, 0);
  // A mixed-age mob carries on as it is, so it gets no successor and ends up as its own template.
  old.SetMixedAge(true);
  TMob& late = TYearsFarm::AddMob(copy, copySheep, "Late", 0, 0, 0, 12);  // no stock before its last year
  TYearsFarm::Buy(late, EncodeDate(2021, 10, 16), 10);
  // Must come before Extend, which takes its template mobs from this plan.
  Plan().SetExtendTemplate(copy.GetPlan());

  Farm().Extend(12);

  // The successors stand behind the existing mob. The one made from the copy's Ewes is called Ewes
  // 2 beside the plan's own Ewes.
  EXPECT_EQ(TYearsFarm::MobNames(Plan(), 202007), (std::vector<std::string>{"Ewes", "Ewes 2", "Lambs 21"}));
  const TMobList& mobs = Y.Sheep->GetMobs();
  ASSERT_EQ(mobs.GetCount(), 3);
  // A successor is a year younger than its template: 24 - 12 = 12.
  EXPECT_EQ(mobs.GetMob(1)->GetStartAge(), 12);
  EXPECT_EQ(mobs.GetMob(1)->GetExtendTemplateMob(), &ewes);
  EXPECT_FALSE(mobs.GetMob(1)->GetMixedAge());
  // The same sum gives 6 - 12 = -6, so a start age may lie below zero.
  EXPECT_EQ(mobs.GetMob(2)->GetStartAge(), -6);
  EXPECT_EQ(mobs.GetMob(2)->GetExtendTemplateMob(), &lambs);
  EXPECT_EQ(old.GetExtendTemplateMob(), &old);
  // Without stock in the year before the copy's last, this mob is passed over and its template
  // stays null.
  EXPECT_EQ(late.GetExtendTemplateMob(), nullptr);
}

TEST_F(FarmYears, AStartMonthThreeMonthsLaterExtendsByThreeAndDropsThree) {
  TMob& ewes = AddMob("Ewes", 100, 40);
  // The run first grows to 27 months at the end and then loses its first three, so it again has
  // 24, now from 202010.
  Farm().ShiftStartMonth(3);
  EXPECT_EQ(Run().GetStart1Code(), 202010);
  EXPECT_EQ(Run().GetCount(), 24);
  EXPECT_EQ(Display().GetStart1Code(), 202010);
  EXPECT_EQ(ewes.GetEvents().GetInitialEvent().GetEventDate(), EncodeDate(2020, 10, 1));
  EXPECT_EQ(TYearsFarm::MobNames(Plan(), 202010), (std::vector<std::string>{"Ewes"}));
}

// The start month moves even when the extension fails after the run has grown: the months it added are dropped from
// the start again, so the run keeps its length, and the failure still reaches the caller.
TEST_F(FarmYears, AStartMonthShiftDropsTheAddedMonthsAlsoWhenTheExtensionFails) {
  // The cast reaches the test mob's Pricing pointer, through which the failure is brought in.
  auto& ewes = static_cast<TTestMob&>(AddMob("Ewes", 100, 40));
  auto& sale = static_cast<TSale&>(*ewes.GetEvents().AddEvent(&TSale::ClassInfo()));
  // The sale falls in September 2020, inside the three months that the shift drops, so it is part
  // of the extended run but not of the final one.
  sale.SetEventDate(EncodeDate(2020, 9, 1));
  sale.SetRuleType(rtRandom);
  sale.GetSell().SetVerb(svNumber);
  sale.GetSell().SetNumber(10);
  ewes.GetEvents().RefreshSets();
  // The sale's carcass weight cannot be had once: in the first run of the mob, which the extension makes.
  struct TFailingOnce : TFakeEventPricing {
    // Holds -1 until the failure has happened, then the length of the run at that moment. It is
    // mutable because the overridden method is const.
    mutable int RunsAtFailure = -1;
    const TMonthRange* Run = nullptr;
    float GetCarcassWt(TSexType ASex, int AAge, float ALiveWt, float AWoolWt, bool AAtWeaning) const override {
      // Throws on the first call and leaves later calls to the base class, so the model can still
      // run when the added months are dropped after the failure.
      if (RunsAtFailure < 0) {
        RunsAtFailure = Run->GetCount();
        throw std::runtime_error("no price");
      }
      return TFakeEventPricing::GetCarcassWt(ASex, AAge, ALiveWt, AWoolWt, AAtWeaning);
    }
  } pricing;
  pricing.Run = &Run();
  // Attached after the sale is set up, so nothing before this point can use up the one failure.
  // The mob holds a plain pointer to this local object, which must therefore outlive the shift
  // below.
  ewes.Pricing = &pricing;

  EXPECT_THROW(Farm().ShiftStartMonth(3), std::runtime_error);
  // 24 + 3 = 27 shows that the run had already grown. A failure before that point would leave the
  // dropping of the added months untested.
  ASSERT_EQ(pricing.RunsAtFailure, 27) << "the extension failed after the run grew";
  EXPECT_EQ(Run().GetStart1Code(), 202010);
  EXPECT_EQ(Run().GetCount(), 24);
  EXPECT_EQ(Display().GetStart1Code(), 202010);
  EXPECT_EQ(ewes.GetEvents().GetInitialEvent().GetEventDate(), EncodeDate(2020, 10, 1));
}

// Undoing a start month shift gives the whole farm back: its stored bytes equal those before the shift, also after the
// model ran on the shifted farm and again after the undo (what it derives and keeps is not the user's edit).
TEST_F(FarmYears, UndoingAStartMonthShiftGivesTheWholeFarmBack) {
  AddMob("Ewes", 100, 40, 3);
  AddMob("Lambs", 50, 20, 0, 4);
  // Called to make the model run; the dump it returns is not needed.
  const auto runAll = [this] { plan_results::RunAndDumpAll(Plan()); };
  const auto stored = [this] {
    TMemoryStream stream;
    Farm().WriteStream2(stream);
    return stream.AsString();
  };
  // The first bytes are taken after a run, so that they are compared with a farm on which the
  // model has already run.
  runAll();
  const std::string before = stored();
  Y.F.Clock.AdvanceSeconds(10);
  const double mark = Y.F.Clock.Now();
  // Here the snapshot is a second newer than the mark, unlike in the drop test, and Undo to the
  // mark must still restore the farm as it was.
  Y.F.Clock.AdvanceSeconds(1);
  Farm().SaveSnapshot();
  Farm().ShiftStartMonth(3);
  runAll();
  // Confirms that the shift took place, since equal bytes after the undo would otherwise prove
  // nothing.
  ASSERT_EQ(Run().GetStart1Code(), 202010);
  Y.F.Clock.AdvanceSeconds(10);
  Farm().Undo(mark);
  EXPECT_EQ(Run().GetStart1Code(), 202007);
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both whole farm streams on a
  // mismatch.
  EXPECT_TRUE(stored() == before) << "the stored farm differs after the undo";
  // A further run could write derived values into the restored farm; the bytes must stay the same
  // after it too.
  runAll();
  EXPECT_TRUE(stored() == before) << "the stored farm differs after a run following the undo";
}

// A saved two-year farm, loaded, cut to its second year, saved and loaded again, opens as the cut left it.
TEST_F(FarmYears, ASavedFarmCutToItsSecondYearOpensAsTheCutLeftIt) {
  AddMob("Ewes", 100, 40, 3);
  const std::string first = Y.F.Env.Root() + "/Hill.tvx";
  const std::string second = Y.F.Env.Root() + "/Hill2.tvx";
  Farm().SaveToFile(first);
  TFarm& loaded = Y.F.Env.Set().AddFarm();
  loaded.LoadFromFile(first);
  TMob& ewes = *loaded.GetPlan()->GetEnterprises().GetMob(0);
  // Taken from the loaded farm and not the original, before the cut, so the comparison covers the
  // cut and the second save and load.
  const TMobOpening want = MobOpeningAt(ewes, 202107);
  loaded.DropFirstYear(12);
  loaded.SaveToFile(second);

  TFarm& again = Y.F.Env.Set().AddFarm();
  again.LoadFromFile(second);
  EXPECT_EQ(again.GetCalendar().GetRun().GetStart1Code(), 202107);
  EXPECT_EQ(again.GetCalendar().GetRun().GetCount(), 12);
  ASSERT_EQ(again.GetPlan()->GetEnterprises().GetMobCount(), 1);
  TMob& reread = *again.GetPlan()->GetEnterprises().GetMob(0);
  // 24 months at the old start plus the twelve dropped.
  EXPECT_EQ(reread.GetStartAge(), 36);
  // The opening state lives in the mob's initial purchase, dated the first day of the new run, so
  // that event is what must survive the file.
  const TPurchase& opening = reread.GetEvents().GetInitialEvent();
  EXPECT_EQ(opening.GetEventDate(), EncodeDate(2021, 7, 1));
  EXPECT_EQ(opening.GetAdult().GetNumber(), want.Number);
  EXPECT_FLOAT_EQ(opening.GetAdult().GetLiveWt(), want.LiveWt);
  EXPECT_FLOAT_EQ(opening.GetAdult().GetWoolWt(), want.FleeceWt);
  EXPECT_FLOAT_EQ(opening.GetAdult().GetLiveCV(), want.StDev / want.LiveWt);
  // The stored opening was compared above; this asks the model for the same month again, to show
  // that the reread farm also runs to the state it had before the cut.
  const TMobOpening got = MobOpeningAt(reread, 202107);
  EXPECT_EQ(got.Number, want.Number);
  EXPECT_FLOAT_EQ(got.LiveWt, want.LiveWt);
  EXPECT_FLOAT_EQ(got.FleeceWt, want.FleeceWt);
}
