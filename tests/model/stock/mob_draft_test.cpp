/*
 * Checks how a sale takes animals out of a mob's run state and what it records about them. Adults
 * are drafted from a weight histogram by rule, limit and keep rule; a full draft also keeps the
 * lactation and pregnancy tallies and the young in step with it. The last tests turn a histogram
 * of sold animals into carcass weights and works grades, with a fake pricing in place of the real
 * one. Most tests set the sale up through the fixture, call one draft method and compare both the
 * sale and what is left behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "model/events/dispose_age.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/sale.h"
#include "model/events/sale_grades.h"
#include "model/events/sale_rule.h"
#include "model/events/transfer_out.h"
#include "model/stock/herd.h"
#include "model/stock/hist.h"
#include "model/stock/lactation.h"
#include "model/stock/mob.h"
#include "model/stock/mob_hist.h"
#include "model/stock/mob_state.h"
#include "support/fake_event_mob.h"
#include "support/period_builder.h"
#include "support/test_mob.h"

namespace {

// A sheep mob with the sale to draft and the run state to draft it from.
class MobDraft : public ::testing::Test {
protected:
  template <class TEvent = TSale>
  TEvent& Sale(TSaleRuleType AType, TSaleVerb AVerb, float AAmount, TSaleSource ASource = dpsAll) {
    // The event is made from TEvent's own class information, which is what makes the cast valid.
    // It is added to the mob's events, so a test that calls this in a loop leaves several sales
    // there, and the one to draft is passed on by hand.
    auto& sale = static_cast<TEvent&>(*Mob.GetEvents().AddEvent(&TEvent::ClassInfo()));
    sale.SetEventDate(D(2020, 9, 15));
    sale.SetSource(ASource);
    sale.SetRuleType(AType);
    sale.GetSell().SetVerb(AVerb);
    sale.GetSell().SetAmount(AAmount);
    return sale;
  }
  static void Keep(TDisposeEvent& ASale, TSaleVerb AVerb, float AAmount) {
    ASale.GetKeep().SetActive(true);
    ASale.GetKeep().SetVerb(AVerb);
    ASale.GetKeep().SetAmount(AAmount);
  }
  // AAdults adults around ALiveWt kg, all in the tallies.
  void Adults(int32_t AAdults, float ALiveWt = 50, float AStDev = 8) {
    // The histogram and both tallies must hold the same number of adults, since a full draft takes
    // from each of them.
    State.GetMain().GetHist().SetNormal(ALiveWt, AStDev, static_cast<float>(AAdults));
    State.GetLact().Add(AAdults, 0);
    State.GetPreg().Add(AAdults, 0);
  }

  TMobFixture F;
  // Comes out of the fixture above, which must therefore be declared first.
  TTestMob& Mob = F.AddMob();
  TMobState State{spSheep};
  // Takes effect once a test hands it to the mob.
  TFakeEventPricing Pricing;
};

TEST_F(MobDraft, AdultsByRule) {
  const struct {
    const char* Name;
    TSaleRuleType Type;
    TSaleVerb Verb;
    float Amount;
    TSaleVerb KeepVerb;  // svNone: no keep rule
    float KeepAmount;
    // Caps the draft after the rule has been worked out: 30 head with a limit of 20 sells 20.
    int32_t MaxNum;
    // The keep rule moves the draft down the scale and does not shrink it while enough animals are
    // left: half of 200 is still 100, taken from below the 20 heaviest. Calving and
    // condition-score rules sell no adults here.
    int32_t WantSold;
    int32_t WantKept;
  } kCases[] = {
      {"half keeping the 20 heaviest", rtAboveWt, svPercent, 50, svNumber, 20, 200, 100, 20},
      {"30 head but at most 20", rtAboveWt, svNumber, 30, svNone, 0, 20, 20, 0},
      {"30 lightest", rtBelowWt, svNumber, 30, svNone, 0, 200, 30, 0},
      {"40 at random", rtRandom, svNumber, 40, svNone, 0, 200, 40, 0},
      {"all", rtAboveWt, svAll, 0, svNone, 0, 200, 200, 0},
      {"a calving rule", rtEarly, svNumber, 30, svNone, 0, 200, 0, 0},
      {"a condition-score rule", rtAboveCSNotUsed, svNumber, 30, svNone, 0, 200, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TMobHist adults(spSheep);
    adults.GetHist().SetNormal(50, 8, 200);
    // Both figures are read before the draft, which changes the histogram in place.
    const float heaviest = adults.GetHist().GetMaximum();
    const float mean = adults.GetLiveWt();
    TSale& sale = Sale(c.Type, c.Verb, c.Amount, dpsAll);
    if (c.Type >= rtAboveCSNotUsed) sale.SetRuleType(c.Type);
    if (c.KeepVerb != svNone) Keep(sale, c.KeepVerb, c.KeepAmount);
    Mob.DraftAdults(sale, adults, c.MaxNum);
    EXPECT_EQ(sale.GetAdult().GetModelNum(), c.WantSold);
    EXPECT_EQ(sale.Kept, c.WantKept);
    EXPECT_EQ(sale.KeepTop, c.WantKept);
    EXPECT_EQ(adults.GetNumber(), 200 - c.WantSold);
    if (c.WantKept > 0) {
      // The animals kept are the heaviest, so the top of the histogram must not move.
      EXPECT_FLOAT_EQ(adults.GetHist().GetMaximum(), heaviest);
    }
    if (c.Type == rtRandom) {
      // A random draft thins the whole histogram evenly, so the mean stays where it was.
      EXPECT_NEAR(adults.GetLiveWt(), mean, 1e-3);
    }
    // Selling the whole mob is left out, as the sold mean would then equal the mob's.
    if (c.Type == rtAboveWt && c.WantSold > 0 && c.WantSold < 200) {
      EXPECT_GT(sale.GetAdult().ModelLiveWt, mean);
      EXPECT_GT(sale.GetAdult().WeightCV, 0);
    }
  }
}

TEST_F(MobDraft, ACutOffKeepingTenSparesTheTenHeaviest) {
  TMobHist adults(spSheep);
  adults.GetHist().SetNormal(55, 8, 200);
  // Counted before the draft; it need not be a whole number, since the histogram holds fractions.
  const float above = adults.GetHist().CountAbove(60);
  const float heaviest = adults.GetHist().GetMaximum();
  TSale& sale = Sale(rtAboveWt, svCutOff, 60);
  Keep(sale, svNumber, 10);
  Mob.DraftAdults(sale, adults, 200);
  EXPECT_EQ(sale.GetAdult().GetModelNum(), RoundToInt32(above) - 10);
  EXPECT_FLOAT_EQ(adults.GetHist().GetMaximum(), heaviest);
  // The draft is rounded to whole animals and the histogram is not, hence the margin of one. With
  // 53.2 above the line, say, 43 would go and 10.2 would stay.
  EXPECT_NEAR(adults.GetHist().CountAbove(60), 10, 1);
}

TEST_F(MobDraft, ASaleWithoutAnimalsClearsItsAdultPart) {
  TMobHist adults(spSheep);
  adults.GetHist().SetNormal(50, 8, 100);
  TSale& sale = Sale(rtAboveWt, svNumber, 0);
  // Left over as if from an earlier run, so that the zeros below show they were cleared.
  sale.GetAdult().SetModelNum(7);
  sale.GetAdult().ModelLiveWt = 40;
  Mob.DraftAdults(sale, adults, 100);
  EXPECT_EQ(sale.GetAdult().GetModelNum(), 0);
  EXPECT_EQ(sale.GetAdult().ModelLiveWt, 0);
  EXPECT_EQ(adults.GetNumber(), 100);
}

TEST_F(MobDraft, ADeadTransferDraftsNothingAndLeavesItsPartsAsTheyWere) {
  Adults(100);
  State.GetOffspring().AddNormal(20, 0.1f, 50, true);
  // Off-farm transfers are switched off before the transfer is made, which is what makes it a dead
  // event.
  GetPersist().SetAsBool("OffFarmTransfers", false);
  auto& transfer = Sale<TTransferOut>(rtRandom, svNumber, 30);
  ASSERT_TRUE(transfer.GetDeadEvent());  // off the farm, and off-farm transfers are not modelled
  // Unlike a sale of no animals, which clears its part, a dead event must leave these figures
  // untouched.
  transfer.GetAdult().SetModelNum(7);
  transfer.GetAdult().ModelLiveWt = 44;
  transfer.GetOffspring().SetModelNum(3);
  Mob.DraftAdults(transfer, State.GetMain(), 100);
  Mob.DraftOffspring(transfer, State.GetOffspring());
  EXPECT_EQ(transfer.GetAdult().GetModelNum(), 7);
  EXPECT_EQ(transfer.GetAdult().ModelLiveWt, 44);
  EXPECT_EQ(transfer.GetOffspring().GetModelNum(), 3);
  EXPECT_EQ(State.GetMain().GetNumber(), 100);
  EXPECT_EQ(State.GetOffspring().GetNumber(hsAll), 50);
}

TEST_F(MobDraft, DraftHistTakesDamsFromTheTalliesAndRecordsWhatWent) {
  State.GetMain().GetHist().SetNormal(50, 8, 100);
  // The 80 young here are the same ones as the 40 females and 40 males added to the histogram
  // below, and the two must agree before the draft.
  State.GetLact().Build(100, 80);
  State.GetPreg().Build(100, 0);
  State.GetOffspring().AddNormal(20, 0.1f, 40, true);
  State.GetOffspring().AddNormal(20, 0.1f, 40, false);
  TSale& sale = Sale(rtRandom, svNumber, 20, dpsAll);
  Mob.DraftHist(sale, State);
  EXPECT_EQ(sale.GetAdult().GetModelNum(), 20);
  EXPECT_EQ(State.GetMain().GetNumber(), 80);
  EXPECT_EQ(State.GetLact().Adults(), 80);
  // The young that lost their dams went with them.
  EXPECT_EQ(sale.GetOffspring().GetModelNum(), 80 - State.GetLact().Offspring());
  EXPECT_EQ(State.GetOffspring().GetNumber(hsAll), State.GetLact().Offspring());
  // Young sold per hundred adults sold: if 16 went with the 20 dams, this would be 80.
  EXPECT_NEAR(sale.GetSoldLactPct(), (80 - State.GetLact().Offspring()) * 100.0 / 20, 1e-3);
  EXPECT_EQ(sale.GetSoldPregPct(), 0);
}

TEST_F(MobDraft, SellingDriesFirstInAMobReportedPregnantRecordsNoPregnancy) {
  // The mob without matings has to come first, because the mating added in the second pass stays
  // with it.
  for (const bool pregnant : {false, true}) {
    SCOPED_TRACE(pregnant);
    if (pregnant) {
      TMating& mating = *Mob.GetMatings()->AddMating();
      mating.SetCompatibilityMode(true);
      mating.SetMateDate(D(2020, 8, 1));
      // Asked for the date the sale gets, so the mob does report itself pregnant on that day.
      ASSERT_TRUE(Mob.GetMatings()->GetIsPregnantRetro(D(2020, 9, 15)));
    }
    // A new state for each pass, since drafting takes animals out of it.
    TMobState state(spSheep);
    state.GetMain().GetHist().SetNormal(50, 8, 100);
    // No young at all, so every dam is dry, while the next line makes all of them pregnant. Dries
    // and pregnant dams overlap, and it is the mob's own report that decides which way the sale is
    // recorded.
    state.GetLact().Build(100, 0);
    state.GetPreg().Build(100, 100);
    TSale& sale = Sale(rtRandom, svNumber, 20, dpsDry);
    sale.SetSellDry1(true);
    ASSERT_TRUE(sale.GetSellDry1());
    Mob.DraftHist(sale, state);
    EXPECT_EQ(sale.GetAdult().GetModelNum(), 20);
    if (pregnant) {
      EXPECT_EQ(sale.GetSoldPregPct(), 0);
    } else {
      EXPECT_GT(sale.GetSoldPregPct(), 0);
    }
  }
}

TEST_F(MobDraft, ARandomSaleOfYoungOfBothSexesTakesEachByItsShare) {
  State.GetOffspring().AddNormal(20, 0.1f, 60, true);
  State.GetOffspring().AddNormal(22, 0.1f, 40, false);
  State.GetLact().Build(100, 100);
  TSale& sale = Sale(rtRandom, svNumber, 25, dpsOffspringAll);
  Mob.DraftHist(sale, State);
  EXPECT_EQ(sale.GetOffspring().GetModelNum(), 25);
  // The 25 are shared 60 to 40 like the young themselves: 15 females and 10 males go, leaving 45
  // and 30.
  EXPECT_EQ(State.GetOffspring().GetNumber(hsFemale), 45);
  EXPECT_EQ(State.GetOffspring().GetNumber(hsMale), 30);
  EXPECT_NEAR(sale.GetSoldFemPct(), 60, 1e-3);
  // The draft by sex works through the sale's own settings, so these must be back at what the user
  // entered when it is done.
  EXPECT_EQ(sale.GetSource(), dpsOffspringAll);
  EXPECT_EQ(sale.GetSell().GetNumber(), 25);
  EXPECT_TRUE(sale.StabilityCheck);
  // The tally of young on the dams drops by the same 25.
  EXPECT_EQ(State.GetLact().Offspring(), 75);
}

TEST_F(MobDraft, TheSplitDraftRestoresTheSaleWhenDraftingThrows) {
  State.GetOffspring().AddNormal(20, 0.1f, 60, true);
  State.GetOffspring().AddNormal(22, 0.1f, 40, false);
  State.GetLact().Build(100, 100);
  TSale& sale = Sale(rtRandom, svNumber, 25, dpsOffspringAll);
  sale.SetDest(sdWorks);
  // The first draft's carcass weights ask the pricing, which fails.
  struct TFailingPricing : TFakeEventPricing {
    float GetCarcassWt(TSexType, int, float, float, bool) const override { throw std::runtime_error("no price"); }
  } failing;
  Mob.Pricing = &failing;
  // The error must reach the caller, and the sale must still be restored on the way out.
  EXPECT_THROW(Mob.DraftHist(sale, State), std::runtime_error);
  EXPECT_EQ(sale.GetSource(), dpsOffspringAll);
  EXPECT_EQ(sale.GetSell().GetNumber(), 25);
  EXPECT_TRUE(sale.StabilityCheck);
}

TEST_F(MobDraft, WorksGradesCountEachRangePlusOneThenFitTheNumberSold) {
  // Dressing out at 100 % maps every live-weight bin onto the same carcass bin.
  Pricing.DressingPct = 100;
  Mob.Pricing = &Pricing;
  // Ten animals in three bins, one for each of the first three ranges below.
  THist sold;
  sold.SetData(10, 2.4f);
  sold.SetData(20, 5.2f);
  sold.SetData(30, 2.4f);
  using TRanges = std::vector<TEventPricingQuery::TCarcassRange>;
  // Each range that holds animals gets its count plus one, rounded: 2.4 gives 3 and 5.2 gives 6,
  // so 3 + 6 + 3 = 12. When 10 were sold, the two too many come off the first two grades. The
  // range that holds no animals stays at 0 and gets no extra one.
  const struct {
    const char* Name;
    TRanges Ranges;
    int32_t Number;
    std::vector<int32_t> Want;
  } kCases[] = {
      {"counts plus one", {{5, 15, "5 - 15"}, {15, 25, "15 - 25"}, {25, 35, "25 - 35"}}, 12, {3, 6, 3}},
      {"brought to the number sold", {{5, 15, "5 - 15"}, {15, 25, "15 - 25"}, {25, 35, "25 - 35"}}, 10, {2, 5, 3}},
      {"an empty range", {{5, 15, "5 - 15"}, {15, 25, "15 - 25"}, {25, 35, "25 - 35"}, {40, 0, "40 - "}}, 12,
       {3, 6, 3, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    Pricing.Increments = c.Ranges;
    TSale& sale = Sale(rtAboveWt, svNumber, static_cast<float>(c.Number));
    sale.SetDest(sdWorks);
    sale.GetAdult().SetModelNum(c.Number);
    Mob.CalcCarcassAndGrades(sale, saMain, sold, true);
    EXPECT_NEAR(sale.GetAdult().ModelCarcWt, sold.GetMean(), 1e-3);
    TSaleGrades& grades = sale.GetGrades();
    ASSERT_EQ(grades.GetCount(), static_cast<int>(c.Want.size()));
    for (int i = 0; i < grades.GetCount(); ++i) {
      EXPECT_EQ(grades.GetGrade(i).Number, c.Want[static_cast<size_t>(i)]) << i;
      // Each grade carries the range of its increment, empty ones too.
      EXPECT_EQ(grades.GetGrade(i).RangeLabel, c.Ranges[static_cast<size_t>(i)].Label) << i;
    }
    // A bin stands for its middle, so the animals entered at 20 weigh 20.5.
    EXPECT_NEAR(grades.GetGrade(1).CarcassWt, 20.5, 1e-3);
    if (c.Want.size() > 3) {
      EXPECT_EQ(grades.GetGrade(3).CarcassWt, 0);
    }
    EXPECT_TRUE(Pricing.LastIncrementsWorks);
  }
}

TEST_F(MobDraft, CarcassBinsShareEachLiveBinBetweenTheTwoNearest) {
  Pricing.DressingPct = 50;
  Mob.Pricing = &Pricing;
  THist sold;
  sold.SetData(40, 10);  // 40.5 kg live: 20.25 kg carcass, shared between the bins at 19.5 and 20.5
  TSale& sale = Sale(rtAboveWt, svNumber, 10);
  sale.GetAdult().SetModelNum(10);
  Mob.CalcCarcassAndGrades(sale, saMain, sold, false);
  // Three quarters of the ten go to the bin at 20.5 and one quarter to 19.5: 7.5 * 20.5 + 2.5 *
  // 19.5 = 202.5, or 20.25 a head. Putting them all in one bin would miss by at least a quarter of
  // a kilogram.
  EXPECT_NEAR(sale.GetAdult().ModelCarcWt, 20.25, 1e-3);
  EXPECT_EQ(sale.GetGrades().GetCount(), 0);
}

TEST_F(MobDraft, NoIncrementsGiveNoGrades) {
  // The pricing has no ranges set in this test, so there is nothing to grade by, though the sale
  // goes to the works.
  Mob.Pricing = &Pricing;
  THist sold;
  sold.SetData(40, 10);
  TSale& sale = Sale(rtAboveWt, svNumber, 10);
  sale.SetDest(sdWorks);
  sale.GetAdult().SetModelNum(10);
  Mob.CalcCarcassAndGrades(sale, saMain, sold, true);
  EXPECT_EQ(sale.GetGrades().GetCount(), 0);
}

TEST_F(MobDraft, YoungSentToAMobThatDoesNotResolveArePricedAsTheSpeciesDefaultAtWeaning) {
  Mob.Pricing = &Pricing;
  // The sex asked for follows the source of the young, and a draft of both sexes is priced as
  // males.
  const struct {
    TSaleSource Source;
    TSexType Sex;
  } kCases[] = {{dpsOffspringFemale, sxEwe}, {dpsOffspringMale, sxRam}, {dpsOffspringAll, sxRam}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.Source));
    auto& transfer = Sale<TTransferOut>(rtRandom, svNumber, 10, c.Source);
    transfer.GetOffspring().SetModelNum(10);
    // The histogram bin below has its middle at 30.5, so the 30 in the last check shows that the
    // carcass weight comes from this figure and not from the histogram.
    transfer.GetOffspring().ModelLiveWt = 30;
    THist sold;
    sold.SetData(30, 10);
    Mob.CalcCarcassAndGrades(transfer, saMinor, sold, false);
    EXPECT_EQ(Pricing.LastSex, c.Sex);
    EXPECT_EQ(Pricing.LastAge, 3);
    EXPECT_TRUE(Pricing.LastWeaning);
    // The weaning percentage is applied in place of the ordinary dressing percentage.
    EXPECT_NEAR(transfer.GetOffspring().ModelCarcWt, 30 * Pricing.WeaningDressingPct / 100, 1e-3);
  }
}

}  // namespace
