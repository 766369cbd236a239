/*
 * Checks how periods of the pasture model receive their inputs before a run: pasture composition,
 * energy content, graze area, growth, crop residuals and stock demand. The plan-wide tests add
 * periods to the plan's list, call RefreshSets, then PrepareInputs or FillDemand, and read the
 * results back from the same periods. The block tests do this on a block's own list of one-day
 * periods, between PreModel and PostModel, with PrepareBlockInputs or FillBlockDemand. Feed totals
 * are sums over the days of a period, while the input data hold daily values, so many expected
 * figures differ by the number of days.
 */
#include "model/land/model_inputs.h"

#include <gtest/gtest.h>

#include <string>

#include "common/series/daily_single.h"
#include "support/fake_message_prompt.h"
#include "support/growth_plan.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/land/model_state.h"
#include "model/land/pasture_target.h"
#include "model/land/pasture_type.h"
#include "model/periods/compound_field.h"
#include "model/periods/cover_field.h"
#include "model/periods/diet_field.h"
#include "model/periods/feed_data.h"
#include "model/periods/input_data.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/pasture_data.h"
#include "model/periods/pasture_gsd.h"
#include "model/periods/simple_field.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_kind_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_sub_data.h"
#include "support/period_builder.h"

namespace {

// Model periods of a plan whose run is 2025, in ten-day parts of January unless a test adds others.
class ModelInputsTest : public ::testing::Test {
protected:
  // Appends one period and returns a reference to the item in the list. The sets are not refreshed
  // here, so a caller adds all its periods first and then calls RefreshSets once. Both dates
  // belong to the period: passing the same day twice gives a one-day period.
  static TModelPeriod& AddModelPeriod(TModelPeriodList& AList, int AStart, int AEnd) {
    TModelPeriod& period = AList.Add();
    period.SetStartDate(AStart);
    period.SetEndDate(AEnd);
    return period;
  }

  // The third part runs to the 31st and so has 11 days, not 10. Tests that multiply by ten days
  // therefore look at the first part.
  void AddJanuary() {
    AddModelPeriod(Model(), D(2025, 1, 1), D(2025, 1, 10));
    AddModelPeriod(Model(), D(2025, 1, 11), D(2025, 1, 20));
    AddModelPeriod(Model(), D(2025, 1, 21), D(2025, 1, 31));
    Model().RefreshSets();
  }

  TModelPeriodList& Model() { return FScene.FPlan.Model; }
  // The cast is unchecked, and the index must be that of a period already added.
  TModelPeriod& Period(int AIndex) { return *static_cast<TModelPeriod*>(Model().GetItem(AIndex)); }

  // A stock period of AHead head eating, per head per day, ANet kg standard DM from pasture, with a potential of
  // APot, waste AWaste and accessibility 0.02 to 0.04; ASheep, ABeef and ADeer weigh its species.
  static TStockSubData& AddStock(TStockPeriodList& AList, int AStart, int AEnd, float AHead, float ANet, float APot,
                                 float AWaste, float ASheep, float ABeef, float ADeer) {
    // The caller must refresh the list afterwards, as with the model periods.
    TStockPeriod& period = AList.Add();
    period.SetStartDate(AStart);
    period.SetEndDate(AEnd);
    // Needs both dates in place, because the days come from them. Everything below is stored as a
    // total over head days, so 100 head from 1 to 31 January are 3100 head days and each per-head
    // figure is multiplied by 3100. The code under test has to divide by the head days again.
    const float headDays = AHead * static_cast<float>(period.GetDays());
    TStockSubData& data = period.GetData().GetOnFarm();
    data.GetNumber().SetAllTotals(headDays);
    // Eaten pasture is entered as energy at 10.8 MJ per kg: 1.2 kg becomes 12.96 MJ per head per
    // day. The potential and the waste below stay in kg.
    data.GetDemandField().GetPasture().GetEaten().GetME().SetTotal(ANet * 10.8f * headDays);
    data.GetDMPot().SetTotal(APot * headDays);
    data.GetDMWaste().SetTotal(AWaste * headDays);
    data.GetDMSheep().GetDM().SetTotal(ASheep * headDays);
    data.GetDMBeef().GetDM().SetTotal(ABeef * headDays);
    data.GetDMDeer().GetDM().SetTotal(ADeer * headDays);
    // Accessibility is a ratio, yet it is stored weighted by head days like the rest: 0.02 over
    // 3100 head days is 62, and dividing by 3100 gives 0.02 back.
    data.GetDMK().GetStart().SetTotal(0.02f * headDays);
    data.GetDMK().GetFinish().SetTotal(0.04f * headDays);
    data.GetDMK().SetTotal(0.03f * headDays);
    return data;
  }

  TPastureType& Type(int AIndex) { return *FScene.FFarm.GetPastureTypes().GetPastureType(AIndex); }

  // Must stay declared before FState, which is built from the address of this scene's plan.
  TGrowthScene FScene;
  TModelState FState{&FScene.FPlan};
};

// Compares the three pools with a small tolerance, since the shares and energies come out of float
// divisions.
void ExpectGSD(const TPastureGSD& AValues, float AGreen, float ADead, float AStem) {
  EXPECT_NEAR(AValues.GetGreen(), AGreen, 1e-4f);
  EXPECT_NEAR(AValues.GetDead(), ADead, 1e-4f);
  EXPECT_NEAR(AValues.GetStem(), AStem, 1e-4f);
}

}  // namespace

// The scene has no block here, so no pasture type has any area to weigh in. The percentages fall
// back to 70/30/0 controlled and 50/50/0 uncontrolled, and the input data hold the same figures as
// fractions, 70 becoming 0.7.
TEST_F(ModelInputsTest, WithoutPastureEveryPeriodTakesTheDefaults) {
  AddJanuary();
  PrepareInputs(FScene.FPlan, Model(), FState);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    TModelPeriod& period = Period(i);
    EXPECT_EQ(period.GetCtrlPct().GetGreen(), 70);
    EXPECT_EQ(period.GetCtrlPct().GetDead(), 30);
    EXPECT_EQ(period.GetCtrlPct().GetStem(), 0);
    EXPECT_EQ(period.GetUnCtrlPct().GetGreen(), 50);
    EXPECT_EQ(period.GetUnCtrlPct().GetDead(), 50);
    const TInputData& input = period.GetData().GetInput();
    ExpectGSD(input.GetQuality(), 10.8f, 10.8f, 10.8f);
    ExpectGSD(input.GetStartCtrl(), 0.7f, 0.3f, 0);
    ExpectGSD(input.GetEndCtrl(), 0.7f, 0.3f, 0);
    ExpectGSD(input.GetStartUnCtrl(), 0.5f, 0.5f, 0);
    ExpectGSD(input.GetEndUnCtrl(), 0.5f, 0.5f, 0);
    EXPECT_EQ(input.GetNoLoss(), 0);
    EXPECT_EQ(input.GetNoDecay(), 0);
    EXPECT_EQ(period.GetData().GetFeed().GetGrazeArea().GetTotal(), 0);
    EXPECT_EQ(period.GetData().GetGrazeArea(ppMean), 0);
  }
}

// Each type counts by the hectares of its blocks: green is (60 × 10 + 80 × 10) / 20 = 70 and green
// quality is (11 × 10 + 12 × 10) / 20 = 11.5.
TEST_F(ModelInputsTest, PastureTypesAreWeightedByPastureArea) {
  Type(0).GetControlled().SetGreen(1, 0, 60);
  Type(1).GetControlled().SetGreen(1, 0, 80);
  Type(0).SetQualGreen(1, 0, 11);
  Type(1).SetQualGreen(1, 0, 12);
  // This block keeps the type AddBlock gives it; the expected mean of 70 depends on that being
  // Type(0).
  FScene.AddBlock(10);
  FScene.AddBlock(10).SetPastureType(&Type(1));
  AddJanuary();
  PrepareInputs(FScene.FPlan, Model(), FState);
  TModelPeriod& period = Period(0);
  EXPECT_FLOAT_EQ(period.GetCtrlPct().GetGreen(), 70);
  EXPECT_FLOAT_EQ(period.GetData().GetInput().GetQuality().GetGreen(), 11.5f);
  EXPECT_FLOAT_EQ(period.GetData().GetGrazeArea(ppMean), 20);
  // The feed total is in hectare days, 20 ha over 10 days, while GetGrazeArea above gives the mean
  // of 20 ha.
  EXPECT_FLOAT_EQ(period.GetData().GetFeed().GetGrazeArea().GetTotal(), 200);
  EXPECT_FLOAT_EQ(period.GetData().GetFeed().GetFarmArea().GetStart().GetTotal(), 200);
  const TInputData& input = period.GetData().GetInput();
  // The test sets the green target alone, so it checks the sum: whatever the dead and stem targets
  // are, the three fractions must share out the whole pasture.
  EXPECT_NEAR(input.GetStartCtrl().GetGreen() + input.GetStartCtrl().GetDead() + input.GetStartCtrl().GetStem(), 1,
              1e-6f);
  // The two types neither waive losses nor decay.
  EXPECT_EQ(input.GetNoLoss(), 0);
  // The state takes its starting composition from the plan's blocks, which PrepareInputs must have
  // settled by then.
  EXPECT_EQ(FState.GetInitControl(), FScene.FPlan.GetPastoralBlocks().GetInitialControl());
  EXPECT_EQ(FState.GetInitPctGreen(), FScene.FPlan.GetPastoralBlocks().GetInitialPctGreen());
}

TEST_F(ModelInputsTest, BlockWithoutTypeIsLeftOutAndTakesTheFirstControlledTarget) {
  TPastoralBlock& bare = FScene.AddBlock(10, false);
  // A negative percentage marks a block whose starting composition is not filled in. Asserting it
  // first proves that the 70 and 30 below were written by PrepareInputs.
  ASSERT_LT(bare.GetInitialPctGreen(), 0);
  AddJanuary();
  PrepareInputs(FScene.FPlan, Model(), FState);
  // The block has 10 ha, but without a type none of it counts as graze area. The first period
  // therefore has the default target of 70/30, and that is what the block receives.
  EXPECT_EQ(Period(0).GetData().GetGrazeArea(ppMean), 0);
  EXPECT_EQ(bare.GetInitialPctGreen(), 70);
  EXPECT_EQ(bare.GetInitialPctDead(), 30);
  EXPECT_EQ(FState.GetInitPctGreen(), 70);
}

TEST_F(ModelInputsTest, CropResidualGoesToThePeriodEndingWithTheCrop) {
  TFeed& turnips =
      FScene.FFarm.GetFeeds().AddFeed("Turnips", fcForage, "tonnes DM", 1000, 100, 12, 80, 80, 30, 5, 250, 600, 0, 0, 0);
  turnips.SetHasResidual(true);
  turnips.SetResidual(1200);
  TFeed& kale =
      FScene.FFarm.GetFeeds().AddFeed("Kale", fcForage, "tonnes DM", 1000, 100, 12, 80, 80, 30, 5, 250, 600, 0, 0, 0);
  kale.SetHasResidual(false);
  TPastoralBlock& block = FScene.AddBlock(10);
  for (TFeed* feed : {&turnips, &kale}) {
    TCrop& crop = *block.GetCrops().AddCrop(feed);
    // Both crops start before the run and end on 20 January, the last day of the second ten-day
    // part, so that part alone must receive the residual.
    crop.SetDate1(Day(2024, 11, 1));
    crop.SetDate2(Day(2025, 1, 20));
    crop.SetArea(feed == &turnips ? 4 : 2);
  }
  AddJanuary();
  PrepareInputs(FScene.FPlan, Model(), FState);
  EXPECT_EQ(Period(0).GetCropResidualTot(), 0);
  // The total is area times residual, 4 ha × 1200 = 4800. The 2 ha of kale leave no residual and
  // are missing from both the total and the area.
  EXPECT_FLOAT_EQ(Period(1).GetCropResidualTot(), 4 * 1200);
  EXPECT_FLOAT_EQ(Period(1).GetCropResidualArea(), 4);
  EXPECT_EQ(Period(1).GetCropResidualDefaultArea(), 0);
  EXPECT_EQ(Period(2).GetCropResidualArea(), 0);

  // A block's own periods also count the area of crops that leave no residual.
  block.PreModel();
  // With one-day periods the residual must land on the very day the crops end, so the 19th is
  // expected to stay empty.
  for (int day = D(2025, 1, 1); day <= D(2025, 1, 31); ++day) AddModelPeriod(block.GetModelPeriods(), day, day);
  block.GetModelPeriods().RefreshSets();
  PrepareBlockInputs(block);
  TModelPeriodList& own = block.GetModelPeriods();
  const auto* crops = own.GetByDate(D(2025, 1, 20));
  EXPECT_FLOAT_EQ(crops->GetCropResidualTot(), 4 * 1200);
  EXPECT_FLOAT_EQ(crops->GetCropResidualDefaultArea(), 2);
  EXPECT_EQ(own.GetByDate(D(2025, 1, 19))->GetCropResidualArea(), 0);
  block.PostModel();
}

// The energy demanded is split by species, each with its own shares of green, dead and stem,
// weighted by the dry matter the species eats. For half sheep and half beef, green is (0.9 + 0.7)
// / 2 = 0.8, dead (0.1 + 0.2) / 2 = 0.15 and stem (0 + 0.1) / 2 = 0.05.
TEST_F(ModelInputsTest, DemandSplitsTheStocksEnergyOverThePools) {
  // The weights 2 for beef and 3 for deer show that the proportion between species counts, not the
  // size of the weight.
  const struct {
    const char* name;
    float sheep, beef, deer;
    float green, dead, stem;  // shares of x
  } kCases[] = {{"sheep", 1, 0, 0, 0.9f, 0.1f, 0},
                {"beef", 0, 2, 0, 0.7f, 0.2f, 0.1f},
                {"deer", 0, 0, 3, 0.8f, 0.2f, 0},
                {"half sheep, half beef", 1, 1, 0, 0.8f, 0.15f, 0.05f}};
  // FillDemand goes by this flag rather than by the contents of the stock list.
  FScene.FPlan.AnyStock = true;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Both lists are emptied for each case, so that no period or stock of the case before adds to
    // the totals.
    Model().Clear();
    TModelPeriod& period = AddModelPeriod(Model(), D(2025, 1, 1), D(2025, 1, 10));
    Model().RefreshSets();
    // FillDemand runs here without PrepareInputs, so the graze area is entered by hand: 10 ha over
    // 10 days, in hectare days.
    period.GetData().GetFeed().GetGrazeArea().SetAllTotals(10 * 10);
    FScene.FPlan.Stock.Clear();
    // The stock is present for 31 days but the model period has 10, so a tenth-day share of 1000
    // head days must be taken from the 3100. Eaten plus waste is 1.3 kg, below the potential of
    // 1.5, so the cap does not act in these cases.
    AddStock(FScene.FPlan.Stock, D(2025, 1, 1), D(2025, 1, 31), 100, 1.2f, 1.5f, 0.1f, c.sheep, c.beef, c.deer);
    FScene.FPlan.Stock.RefreshSets();
    FillDemand(FScene.FPlan, Model());
    const float x = 14.04f;  // (1.2 eaten + 0.1 waste) × 10.8 MJ per head per day
    ExpectGSD(period.GetData().GetInput().GetDemand(), c.green * x, c.dead * x, c.stem * x);
    // Head per hectare: 1000 head days over 100 hectare days.
    EXPECT_FLOAT_EQ(period.GetData().GetInput().GetNumber(), 10);
    EXPECT_FLOAT_EQ(period.GetData().GetFeed().GetHeadCount().GetTotal(), 1000);
    // Net dry matter leaves out the waste that the demand above includes, giving 1200 kg.
    EXPECT_FLOAT_EQ(period.GetData().GetFeed().GetDMNet().GetTotal(), 10 * 100 * 1.2f);
    const TCoverField& access = period.GetData().GetPasture().GetAccessibility();
    EXPECT_FLOAT_EQ(access.GetStart().GetTotal(), 0.02f);
    EXPECT_FLOAT_EQ(access.GetFinish().GetTotal(), 0.04f);
    EXPECT_FLOAT_EQ(access.GetTotal(), 0.03f);
  }
  // The potential caps what is demanded.
  AddStock(FScene.FPlan.Stock, D(2025, 2, 1), D(2025, 2, 28), 100, 2, 1.5f, 0, 1, 0, 0);
  FScene.FPlan.Stock.RefreshSets();
  TModelPeriod& february = AddModelPeriod(Model(), D(2025, 2, 1), D(2025, 2, 10));
  Model().RefreshSets();
  FillDemand(FScene.FPlan, Model());
  // Eating 2 kg would need 21.6 MJ per head per day; the potential of 1.5 kg holds it at 16.2.
  EXPECT_FLOAT_EQ(february.GetData().GetInput().GetDemand().GetTotal(), 1.5f * 10.8f);
  // Without graze area the number stays a head count.
  EXPECT_FLOAT_EQ(february.GetData().GetInput().GetNumber(), 100);
}

// The stock list is filled as in the other tests, but AnyStock is not set, so neither demand nor
// net dry matter may appear.
TEST_F(ModelInputsTest, PlanWithoutStockLeavesTheDemandAlone) {
  AddJanuary();
  AddStock(FScene.FPlan.Stock, D(2025, 1, 1), D(2025, 1, 31), 100, 1.2f, 1.5f, 0.1f, 1, 0, 0);
  FScene.FPlan.Stock.RefreshSets();
  FillDemand(FScene.FPlan, Model());
  EXPECT_EQ(Period(0).GetData().GetInput().GetDemand().GetTotal(), 0);
  EXPECT_EQ(Period(0).GetData().GetFeed().GetDMNet().GetTotal(), 0);
}

TEST_F(ModelInputsTest, BlockPeriodsTakeTheirDaysWorthOfTheUnitsStock) {
  TPastoralBlock& block = FScene.AddBlock(10);
  block.PreModel();
  for (int day = D(2025, 1, 1); day <= D(2025, 1, 10); ++day) AddModelPeriod(block.GetModelPeriods(), day, day);
  block.GetModelPeriods().RefreshSets();
  TStockPeriodList stock(&FScene.FPlan);
  // 500 kg DM of net pasture demand over 10 days: 5 head eating 10 kg a day.
  AddStock(stock, D(2025, 1, 1), D(2025, 1, 10), 5, 10, 20, 0, 1, 0, 0);
  stock.RefreshSets();
  // Marks the hand-filled list as current, so that it is read as it stands.
  stock.SetIntact(true);
  FillBlockDemand(block, &stock);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const TModelPeriod& period = *block.GetModelPeriods().GetPeriod(i);
    EXPECT_FLOAT_EQ(period.GetData().GetFeed().GetDMNet().GetTotal(), 50);
    EXPECT_FLOAT_EQ(period.GetData().GetFeed().GetHeadCount().GetTotal(), 5);
  }
  // A null stock list is accepted. No result is checked; the call just has to return.
  FillBlockDemand(block, nullptr);
  block.PostModel();
}

// The blocks of a unit share what the unit's stock periods read, until the unit's list is filled again.
TEST_F(ModelInputsTest, BlocksOfAUnitShareItsStockReadingsUntilItsListIsFilledAgain) {
  TPastoralBlock& first = FScene.AddBlock(10);
  TPastoralBlock& second = FScene.AddBlock(20);
  // Both blocks get the same ten days, so what is read from the stock for one block fits the
  // periods of the other.
  for (TPastoralBlock* block : {&first, &second}) {
    block->PreModel();
    for (int day = D(2025, 1, 1); day <= D(2025, 1, 10); ++day) AddModelPeriod(block->GetModelPeriods(), day, day);
    block->GetModelPeriods().RefreshSets();
  }
  TStockPeriodList stock(&FScene.FPlan);
  AddStock(stock, D(2025, 1, 1), D(2025, 1, 10), 5, 10, 20, 0, 1, 0, 0);
  stock.RefreshSets();
  stock.SetIntact(true);
  // Belongs to the caller and must be handed to each call that is to share the readings.
  TStockDemandReadings readings;
  // Index 9 is 10 January, the last of the ten one-day periods.
  const auto dmNet = [](TPastoralBlock& ABlock) {
    return ABlock.GetModelPeriods().GetPeriod(9)->GetData().GetFeed().GetDMNet().GetTotal();
  };
  FillBlockDemand(first, &stock, readings);
  FillBlockDemand(second, &stock, readings);
  // The block's area plays no part in this figure: 10 ha and 20 ha both show the unit's 50 kg a
  // day.
  EXPECT_FLOAT_EQ(dmNet(first), 50);
  EXPECT_FLOAT_EQ(dmNet(second), 50);
  // Twice the head, in a list filled afresh.
  stock.Clear();
  AddStock(stock, D(2025, 1, 1), D(2025, 1, 10), 10, 10, 20, 0, 1, 0, 0);
  stock.RefreshSets();
  // Marks the refilled list as new content for the shared readings. Ten head eating 10 kg then
  // give 100 kg a day instead of the 50 read earlier.
  stock.Restamp();
  FillBlockDemand(second, &stock, readings);
  EXPECT_FLOAT_EQ(dmNet(second), 100);
  for (TPastoralBlock* block : {&first, &second}) block->PostModel();
}

TEST_F(ModelInputsTest, BlockInputsComeFromTheBlockAlone) {
  Type(0).GetControlled().SetGreen(1, 0, 60);
  TPastoralBlock& block = FScene.AddBlock(10);
  block.SetInitialCover(1700);
  block.GetPGRDaily().SetDailyByMonth(202501, 0, 25);
  // A larger block of another type. If it were counted, the graze area would be 40 ha and the
  // green target a weighted mean instead of 60.
  FScene.AddBlock(30).SetPastureType(&Type(1));
  block.PreModel();
  for (int day = D(2025, 1, 1); day <= D(2025, 1, 31); ++day) AddModelPeriod(block.GetModelPeriods(), day, day);
  block.GetModelPeriods().RefreshSets();
  PrepareBlockInputs(block);
  // Index 4 is 5 January, an ordinary day inside the month.
  TModelPeriod& period = *block.GetModelPeriods().GetPeriod(4);
  EXPECT_FLOAT_EQ(period.GetCtrlPct().GetGreen(), 60);
  EXPECT_FLOAT_EQ(period.GetData().GetGrazeArea(ppMean), 10);
  EXPECT_FLOAT_EQ(period.GetData().GetInput().GetPGR(), 25);
  // Growth is a total over hectares and days: 25 × 10 ha × 1 day.
  EXPECT_FLOAT_EQ(period.GetData().GetPasture().GetGrowth().GetByType(pgrPot1).GetTotal(), 250);
  const TModelState& state = block.GetModelState();
  EXPECT_FLOAT_EQ(state.GetInitCover(), 1700);
  EXPECT_EQ(state.GetInitPctGreen(), block.GetInitialPctGreen());
  EXPECT_EQ(state.GetInitControl(), block.GetInitialControl());
  block.PostModel();
}

TEST_F(ModelInputsTest, BlockWithoutTypeIsReportedAndKeepsItsRebuiltInputs) {
  // Has to exist before PrepareBlockInputs runs, because it collects the messages shown in the
  // meantime.
  TFakeMessagePrompt prompt;
  TPastoralBlock& block = FScene.AddBlock(10, false);
  block.SetName("River flats");
  block.GetPGRDaily().SetDailyByMonth(202501, 0, 25);
  block.PreModel();
  for (int day = D(2025, 1, 1); day <= D(2025, 1, 5); ++day) AddModelPeriod(block.GetModelPeriods(), day, day);
  block.GetModelPeriods().RefreshSets();
  PrepareBlockInputs(block);
  // An assertion, since the next line reads the first message and must not run on an empty list.
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(prompt.Shown()[0].Text, "No Pasture Type defined for block River flats");
  TModelPeriodList& own = block.GetModelPeriods();
  // Filling stops at the first period. Its growth is already in when the missing type is found,
  // the second period keeps 0 although the rate of 25 holds for the whole month, and five periods
  // give one message.
  EXPECT_FLOAT_EQ(own.GetPeriod(0)->GetData().GetInput().GetPGR(), 25);
  EXPECT_EQ(own.GetPeriod(1)->GetData().GetInput().GetPGR(), 0);
  EXPECT_EQ(own.GetPeriod(0)->GetData().GetGrazeArea(ppMean), 0);
  EXPECT_EQ(block.GetModelState().GetInitCover(), 0);
  // Unlike the plan-wide PrepareInputs, this path leaves the starting composition unset.
  EXPECT_LT(block.GetInitialPctGreen(), 0);
  block.PostModel();
}
