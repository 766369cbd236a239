/*
 * Checks model periods, the sets that summarise them and the step that passes model results to the
 * stock lists. Splitting a period decides value by value whether to share by days, copy or move
 * it. Sets then weight the values by days or grazed area and give chart limits with a margin and a
 * floor. UpdatePastureQuality first cuts the model periods to the stock periods, then writes
 * quality, utilisation and deficits into the stock diets. RefreshSets comes before the set
 * readings, as the sets gather the periods that were added.
 */
#include "model/periods/model_period_list.h"

#include <gtest/gtest.h>

#include "model/calendar/calendar.h"
#include "model/periods/stock_period_list.h"
#include "support/fake_family_owner.h"
#include "support/period_builder.h"

namespace {

// The calendar is declared before the owner, and the owner before the list, so whatever is pointed
// to is destroyed after its user.
struct TModelFixture {
  TModelFixture() { owner.Cal = cal.get(); }
  std::unique_ptr<TCalendar> cal = MakeTestCalendar(202401, 2, 202401, 2);
  TFakeFamilyOwner owner{'P'};
  TModelPeriodList list{&owner};

  TModelPeriod& Add(int AStart, int AEnd) {
    TModelPeriod& period = list.Add();
    period.SetStartDate(AStart);
    period.SetEndDate(AEnd);
    return period;
  }
};

}  // namespace

TEST(ModelPeriod, SplitLeavesCropResidueInTheLaterPartAndCopiesInputsAndModelValues) {
  TModelFixture f;
  TModelPeriod& period = f.Add(D(2024, 1, 1), D(2024, 1, 20));
  period.SetCropResidualTot(500);
  period.SetCropResidualArea(4);
  period.SetCropResidualDefaultArea(5);
  period.SetProp(0.25f);
  period.SetControlled(0.6f);
  period.SetDecay(2);
  period.SetDemandMet(0.9f);
  period.SetEaten(30);
  period.SetEatenStdDM(28);
  period.GetCtrlPct().SetPools(70, 20, 10);
  period.GetUnCtrlPct().SetPools(50, 30, 20);
  TInputData& input = period.GetData().GetInput();
  input.SetPGR(40);
  input.SetNGR(5);
  input.SetNumber(100);
  input.SetNoLoss(1);
  input.GetStartCtrl().SetGreen(1200);
  input.GetQuality().SetDead(8);
  period.GetData().GetFeed().GetDMNet().SetTotal(200);

  // The range takes the last 5 of 20 days, so the existing period shrinks to 15 days and a new one
  // holds the rest.
  TModelPeriodSet& matched = f.list.FindOrCreateToMatch(D(2024, 1, 16), D(2024, 1, 20), true);
  ASSERT_EQ(matched.GetCount(), 1);
  TModelPeriod& later = *matched.GetPeriod(0);
  EXPECT_EQ(period.GetDays(), 15);
  EXPECT_EQ(later.GetDays(), 5);
  EXPECT_FLOAT_EQ(later.GetCropResidualTot(), 500);
  EXPECT_FLOAT_EQ(later.GetCropResidualArea(), 4);
  EXPECT_FLOAT_EQ(later.GetCropResidualDefaultArea(), 5);
  // Residue is moved whole and not shared by days; leaving it in the first part as well would
  // count it twice.
  EXPECT_EQ(period.GetCropResidualTot(), 0);
  EXPECT_EQ(period.GetCropResidualArea(), 0);
  EXPECT_EQ(period.GetCropResidualDefaultArea(), 0);
  // The proportion is not copied: the new part starts at 1 while the first keeps its own 0.25.
  EXPECT_FLOAT_EQ(later.GetProp(), 1);
  EXPECT_FLOAT_EQ(period.GetProp(), 0.25f);
  EXPECT_FLOAT_EQ(later.GetControlled(), 0.6f);
  EXPECT_FLOAT_EQ(later.GetDecay(), 2);
  EXPECT_FLOAT_EQ(later.GetDemandMet(), 0.9f);
  EXPECT_FLOAT_EQ(later.GetEaten(), 30);
  EXPECT_FLOAT_EQ(later.GetEatenStdDM(), 28);
  EXPECT_FLOAT_EQ(later.GetCtrlPct().GetGreen(), 70);
  EXPECT_FLOAT_EQ(later.GetUnCtrlPct().GetDead(), 20);
  const TInputData& copied = later.GetData().GetInput();
  EXPECT_FLOAT_EQ(copied.GetPGR(), 40);
  // Growth with nitrogen is the sum of two copied inputs, 40 + 5.
  EXPECT_FLOAT_EQ(copied.GetPGRWithN(), 45);
  EXPECT_FLOAT_EQ(copied.GetNumber(), 100);
  EXPECT_FLOAT_EQ(copied.GetStartCtrl().GetGreen(), 1200);
  EXPECT_FLOAT_EQ(copied.GetQuality().GetDead(), 8);
  // NoLoss is the one input checked here that does not carry over; it was 1 in the first part.
  EXPECT_EQ(copied.GetNoLoss(), 0);
  EXPECT_FLOAT_EQ(period.GetData().GetInput().GetPGR(), 40);  // the first part keeps its whole inputs
  // Results are amounts over the period and are shared by days, 200 × 15 / 20 and 200 × 5 / 20,
  // whereas the inputs above are copied unchanged.
  EXPECT_FLOAT_EQ(period.GetData().GetFeed().GetDMNet().GetTotal(), 150);
  EXPECT_FLOAT_EQ(later.GetData().GetFeed().GetDMNet().GetTotal(), 50);
}

TEST(ModelPeriodSet, MaxGrowthRate1RoundsUpToTheNextTenAndIsAtLeast60) {
  TModelFixture f;
  // These stand in for the hectares that growth is divided by, so a total of 30 × 10 days × 10 ha
  // reads as 30 per hectare a day.
  f.owner.Denoms['F'] = 10;
  f.owner.Denoms['G'] = 10;
  TModelPeriod& period = f.Add(D(2024, 1, 1), D(2024, 1, 10));
  f.list.RefreshSets();
  TGrowthData& growth = period.GetData().GetPasture().GetGrowth();
  growth.GetByType(pgrPot2).SetTotal(30 * 10 * 10.0f);  // 30 kg DM/ha/day
  // With the margin 30 becomes 33 and rounds up to 40, which is still under the floor of 60.
  EXPECT_FLOAT_EQ(f.list.GetAll().MaxGrowthRate1(), 60);
  growth.GetByType(pgrPot2).SetTotal(70 * 10 * 10.0f);
  growth.GetByType(pgrNBoost).SetTotal(10 * 10 * 10.0f);  // 80 in all, 88 with the margin
  // The limit adds the boost to the potential growth; without the tenth on top, 80 would already
  // be a round ten and stay 80.
  EXPECT_FLOAT_EQ(f.list.GetAll().MaxGrowthRate1(), 90);
  EXPECT_FLOAT_EQ(f.list.GetAll().GetMaxGrowthRate(pgrPot2), 70);
  EXPECT_FLOAT_EQ(f.list.GetAll().GetMinGrowthRate(pgrPot2), 70);
}

TEST(ModelPeriodSet, MaxCover1IsAtLeast3000) {
  TModelFixture f;
  TModelPeriod& period = f.Add(D(2024, 1, 1), D(2024, 1, 10));
  f.list.RefreshSets();
  EXPECT_FLOAT_EQ(f.list.GetAll().MaxCover1(), 3000);
  TModelData& data = period.GetData();
  data.GetFeed().GetGrazeArea().GetStart().SetTotal(10 * 1.0f);  // 1 ha
  data.GetFeed().GetGrazeArea().GetFinish().SetTotal(10 * 1.0f);
  data.GetPasture().GetGreenCover().GetStart().SetTotal(2000);
  data.GetPasture().GetGreenCover().GetFinish().SetTotal(3500);
  // The larger of the start and finish covers counts, 3500 kg on 1 ha, and a tenth is added: 3850.
  // GetMaxCover gives the same peak without the margin.
  EXPECT_FLOAT_EQ(f.list.GetAll().MaxCover1(), 3850);
  EXPECT_FLOAT_EQ(f.list.GetAll().GetMaxCover(), 3500);
}

TEST(ModelPeriodSet, AnEmptySetGivesZeroForItsOpenValues) {
  TModelFixture f;
  f.list.RefreshSets();
  TModelPeriodSet& empty = f.list.GetAll();
  EXPECT_EQ(empty.GetPGR(), 0);
  EXPECT_EQ(empty.GetPGRWithN(), 0);
  EXPECT_EQ(empty.StartArea(), 0);
  EXPECT_EQ(empty.AvgGrazeAreaX(), 0);
  EXPECT_EQ(empty.AvgCover(), 0);
  EXPECT_EQ(empty.GetMinGrowthRate(pgrNet2), 0);
  // No period means none that could be infeasible, so an empty set counts as feasible.
  EXPECT_TRUE(empty.GetFeasible());
}

TEST(ModelPeriodSet, WeightedValuesUseDaysAndGrazedArea) {
  TModelFixture f;
  TModelPeriod& a = f.Add(D(2024, 1, 1), D(2024, 1, 10));
  TModelPeriod& b = f.Add(D(2024, 1, 11), D(2024, 1, 30));
  a.GetData().GetFeed().GetGrazeArea().SetTotal(10 * 10.0f);  // 10 ha
  b.GetData().GetFeed().GetGrazeArea().SetTotal(20 * 5.0f);   // 5 ha
  a.SetDecay(3);
  b.SetDecay(6);
  a.GetData().GetInput().SetPGR(10);
  b.GetData().GetInput().SetPGR(40);
  f.list.RefreshSets();
  TModelPeriodSet& all = f.list.GetAll();
  EXPECT_FLOAT_EQ(all.AvgGrazeAreaX(), (10.0f * 10 + 5.0f * 20) / 30);
  // Decay is weighted by hectares times days. The periods weigh the same, 10 × 10 and 5 × 20, so
  // the result is 4.5; weighting by days alone would give 5.
  EXPECT_FLOAT_EQ(all.Decay(), (3.0f * 100 + 6.0f * 100) / 200);
  // Growth input is weighted by days alone: (100 + 800) / 30 = 30.
  EXPECT_FLOAT_EQ(all.GetPGR(), (10.0f * 10 + 40.0f * 20) / 30);
  // This is the area of the earliest period, not an average.
  EXPECT_FLOAT_EQ(all.StartArea(), 10);
  all.SetPGR(7);
  // Writing through the set replaces the value in its periods, so the later period loses its 40.
  EXPECT_FLOAT_EQ(b.GetData().GetInput().GetPGR(), 7);
}

TEST(ModelPeriodList, UpdatePastureQualitySetsQualityUtilisationAndDeficits) {
  TModelFixture f;
  TModelPeriod& model = f.Add(D(2024, 1, 1), D(2024, 1, 31));
  TFeedData& feed = model.GetData().GetFeed();
  feed.GetGrazeArea().SetTotal(31 * 10.0f);
  feed.GetEatenPastureDM().SetTotal(1000);
  feed.GetEatenPastureME().SetTotal(11000);  // quality 11
  feed.GetDMNet().SetTotal(310);
  feed.GetDeficit().SetTotal(62);  // demand met 0.8
  f.list.RefreshSets();

  TStockPeriodList stock{&f.owner};
  TStockPeriod& first = stock.Add();
  first.SetStartDate(D(2024, 1, 1));
  first.SetEndDate(D(2024, 1, 10));
  TStockPeriod& second = stock.Add();
  second.SetStartDate(D(2024, 1, 11));
  second.SetEndDate(D(2024, 1, 31));
  for (TStockPeriod* period : {&first, &second}) {
    TStockData& data = period->GetData();
    for (TStockSubData* record : {&data.GetOnFarm(), &data.GetInclOffFarm()})
      for (TDietField* diet : {&record->GetDemandField(), &record->GetDemandInclShed()}) {
        diet->GetPasture().GetEaten().GetME().SetTotal(1000);
        // Removed starts at twice Eaten, so a utilisation of 1 afterwards must come from the
        // update.
        diet->GetPasture().GetRemoved().GetME().SetTotal(2000);
      }
    // This diet starts with a quality of 1000 / 100 = 10, so reading 11 later shows that the
    // model's value replaced it.
    data.GetOnFarm().GetDemandField().GetPasture().GetEaten().GetDM().SetTotal(100);
  }
  stock.RefreshSets();

  f.list.UpdatePastureQuality(&stock);

  EXPECT_EQ(f.list.GetCount(), 2);  // split at the stock boundary
  // Each stock period has four diets to update: with and without shed feed, on farm and including
  // off farm.
  for (TStockPeriod* period : {&first, &second}) {
    SCOPED_TRACE(period->GetStartDateInt());
    TStockData& data = period->GetData();
    for (TStockSubData* record : {&data.GetOnFarm(), &data.GetInclOffFarm()})
      for (TDietField* diet : {&record->GetDemandField(), &record->GetDemandInclShed()}) {
        EXPECT_NEAR(diet->GetPasture().GetQual(), 11, 1e-4);
        EXPECT_FLOAT_EQ(diet->GetPasture().GetUtil(), 1);
      }
    // The on-farm deficit (pasture × 0.2) is copied into InclOffFarm.
    EXPECT_NEAR(data.GetOnFarm().GetDemandField().GetDeficit().GetEaten().GetME().GetTotal(), 200, 1e-2);
    EXPECT_NEAR(data.GetInclOffFarm().GetDemandField().GetDeficit().GetEaten().GetME().GetTotal(), 200, 1e-2);
  }
  // Only the model list is cut to fit; the stock list keeps its two periods.
  EXPECT_EQ(stock.TPeriodList::GetAll().GetCount(), 2);
  // A missing stock list is accepted.
  EXPECT_NO_THROW(f.list.UpdatePastureQuality(nullptr));
}

TEST(ModelPeriodList, UpdatePastureQualityKeepsTheQualityWhenNothingWasEaten) {
  TModelFixture f;
  f.Add(D(2024, 1, 1), D(2024, 1, 31)).GetData().GetFeed().GetGrazeArea().SetTotal(31 * 10.0f);
  f.list.RefreshSets();
  TStockPeriodList stock{&f.owner};
  TStockPeriod& period = stock.Add();
  period.SetStartDate(D(2024, 1, 1));
  period.SetEndDate(D(2024, 1, 31));
  TIntakeField& pasture = period.GetData().GetOnFarm().GetDemandField().GetPasture();
  pasture.GetEaten().GetME().SetTotal(900);
  pasture.GetEaten().GetDM().SetTotal(100);
  stock.RefreshSets();
  f.list.UpdatePastureQuality(&stock);
  // The model has no eaten pasture to take a quality from, so the diet keeps its own 900 / 100 =
  // 9.
  EXPECT_FLOAT_EQ(pasture.GetQual(), 9);
  // With no dry matter demand in the model, demand counts as fully met, so the deficit is zero.
  EXPECT_EQ(period.GetData().GetOnFarm().GetDemandField().GetDeficit().GetEaten().GetME().GetTotal(), 0);
}
