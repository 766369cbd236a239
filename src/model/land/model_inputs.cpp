/*
 * Fills model periods with the growth, areas, pasture make-up, crop residuals and stock demand
 * they start from, for the whole plan or for one block. Pasture values are summed by pasture area
 * over the blocks and divided once at the end; the plan adds up its blocks, while a block's own
 * run has a single term. The inputs are prepared first and the demand filled afterwards, since
 * demand per hectare divides by the period's grazing area. Two caches spare repeated reading:
 * pasture types by type and dates, stock demand by stock period list and its stamp.
 */
#include "model/land/model_inputs.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_state.h"
#include "model/land/pasture_target.h"
#include "model/land/pasture_type.h"
#include "model/land/model_state.h"
#include "model/periods/area_data.h"
#include "model/periods/compound_field.h"
#include "model/periods/cover_field.h"
#include "model/periods/diet_field.h"
#include "model/periods/feed_data.h"
#include "model/periods/input_data.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/pasture_gsd.h"
#include "model/periods/simple_field.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_kind_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_sub_data.h"
#include "platform/prompt/message_prompt.h"

namespace {

// Serves twice: as the quality of green, dead and stem where there is no pasture, and to turn dry
// matter per head into energy in ReadDemand.
constexpr double kInputStdQuality = 10.8;  // MJ ME/kg DM

// Sums run in double and are narrowed here when stored; moving a narrowing to another step can
// change the last digits of a result.
float InputF(double AValue) { return static_cast<float>(AValue); }

// The pasture-area-weighted sums of one model period's pasture-type values.
struct TInputWeights {
  // Divides the sums below into means; FFarmArea is added by the callers and takes no part in the
  // weighting.
  double FArea = 0;      // pasture ha
  double FFarmArea = 0;  // ha
  double FCtrl[3] = {};  // green, dead, stem %
  double FUnCtrl[3] = {};
  double FQuality[3] = {};
  double FCtrlStart[2] = {};  // green, stem % by day
  double FCtrlEnd[2] = {};
  double FUnCtrlStart[2] = {};
  double FUnCtrlEnd[2] = {};
  // Hectares under types with the flag set, so dividing by FArea gives the share of the pasture it
  // covers.
  double FNoLoss = 0;
  double FNoDecay = 0;

  void Add(const TPastureTypeReading& AType, double APastureArea) {
    // Percentages are multiplied by hectares: 10 ha at 70% green and 30 ha at 50% sum to 2200,
    // which over 40 ha is 55%. A block without pasture on the date adds 0.
    const double pa = APastureArea;
    FArea += pa;
    for (int i = 0; i < 3; ++i) FCtrl[i] += AType.Ctrl[i] * pa;
    for (int i = 0; i < 3; ++i) FUnCtrl[i] += AType.UnCtrl[i] * pa;
    for (int i = 0; i < 3; ++i) FQuality[i] += AType.Quality[i] * pa;
    for (int i = 0; i < 2; ++i) {
      FCtrlStart[i] += AType.CtrlStart[i] * pa;
      FCtrlEnd[i] += AType.CtrlEnd[i] * pa;
      FUnCtrlStart[i] += AType.UnCtrlStart[i] * pa;
      FUnCtrlEnd[i] += AType.UnCtrlEnd[i] * pa;
    }
    if (AType.NoLoss) FNoLoss += pa;
    if (AType.NoDecay) FNoDecay += pa;
  }
};

void SetInputPools(TPools& APools, double AGreen, double ADead, double AStem) {
  // SetPools takes stem before dead, unlike the green, dead, stem order used in the rest of these
  // helpers.
  APools.SetPools(InputF(AGreen), InputF(AStem), InputF(ADead));
}

void SetInputGSD(TPastureGSD& AValues, double AGreen, double ADead, double AStem) {
  AValues.SetGreen(InputF(AGreen));
  AValues.SetDead(InputF(ADead));
  AValues.SetStem(InputF(AStem));
}

// Target fractions from green and stem percent sums: dead takes the rest.
void SetInputFractions(TPastureGSD& AValues, const double ASums[2], double AArea) {
  // A green sum of 2200 over 40 ha is 2200 / (100 * 40) = 0.55; with a stem of 0.05 dead becomes
  // 0.40. Green and stem are rounded to float first, so dead is taken from the values actually
  // stored. The caller guarantees an area above 0.
  const float green = InputF(ASums[0] / (100 * AArea));
  const float stem = InputF(ASums[1] / (100 * AArea));
  SetInputGSD(AValues, green, 1 - static_cast<double>(green) - stem, stem);
}

// Steps 4 to 6 of a period: areas, then the weighted means or, without pasture, the fixed defaults.
void ApplyInputWeights(TModelPeriod& APeriod, const TInputWeights& AWeights) {
  const double n = APeriod.GetDays();
  TModelData& data = APeriod.GetData();
  // Areas are stored as totals over the period's days: 40 ha for 30 days is 1200.
  data.GetFeed().SetCompoundAllTotals(TFeedData::cfGrazeArea, InputF(AWeights.FArea * n));
  data.GetFeed().SetCompoundAllTotals(TFeedData::cfFarmArea, InputF(AWeights.FFarmArea * n));
  TInputData& input = data.GetInput();
  const double a = AWeights.FArea;
  // Guards the divisions. The two area totals above are written in either case, so farm area
  // without pasture still counts.
  if (a > 0) {
    SetInputPools(APeriod.GetCtrlPct(), AWeights.FCtrl[0] / a, AWeights.FCtrl[1] / a, AWeights.FCtrl[2] / a);
    SetInputPools(APeriod.GetUnCtrlPct(), AWeights.FUnCtrl[0] / a, AWeights.FUnCtrl[1] / a, AWeights.FUnCtrl[2] / a);
    SetInputGSD(input.GetQuality(), AWeights.FQuality[0] / a, AWeights.FQuality[1] / a, AWeights.FQuality[2] / a);
    SetInputFractions(input.GetStartCtrl(), AWeights.FCtrlStart, a);
    SetInputFractions(input.GetEndCtrl(), AWeights.FCtrlEnd, a);
    SetInputFractions(input.GetStartUnCtrl(), AWeights.FUnCtrlStart, a);
    SetInputFractions(input.GetEndUnCtrl(), AWeights.FUnCtrlEnd, a);
    input.SetNoLoss(InputF(AWeights.FNoLoss / a));
    input.SetNoDecay(InputF(AWeights.FNoDecay / a));
    return;
  }
  // The pools take percentages and the start and end targets fractions, so 70 here and 0.7 below
  // are the same share.
  SetInputPools(APeriod.GetCtrlPct(), 70, 30, 0);
  SetInputPools(APeriod.GetUnCtrlPct(), 50, 50, 0);
  SetInputGSD(input.GetQuality(), kInputStdQuality, kInputStdQuality, kInputStdQuality);
  SetInputGSD(input.GetStartCtrl(), 0.7, 0.3, 0);
  SetInputGSD(input.GetEndCtrl(), 0.7, 0.3, 0);
  SetInputGSD(input.GetStartUnCtrl(), 0.5, 0.5, 0);
  SetInputGSD(input.GetEndUnCtrl(), 0.5, 0.5, 0);
  input.SetNoLoss(0);
  input.SetNoDecay(0);
}

// Step 1's readings of a land period: its daily growth rates, whole and per grazed hectare. Read once for all the
// model periods it holds (each per-hectare answer averages the block's land areas over the period); nothing the
// model periods are given changes them.
struct TLandInputs {
  // Tells a missing land period from one whose rates are 0.
  bool Any = false;  // there is a land period
  float PotDaily = 0;
  float AdjDaily = 0;
  float PGRPerGrazeHa = 0;
  float NGRPerGrazeHa = 0;
};

TLandInputs ReadLandInputs(const TLandPeriod* ALand) {
  if (!ALand) return {};
  const TLandData& land = ALand->GetData();
  // The values fill TLandInputs by position, so their order has to follow its fields.
  return {true, land.GetPGRSimple().GetDaily(), land.GetPGRAdjusted().GetDaily(),
          land.GetPGRAdjusted().GetDailyPerGrazeHa(), land.GetNGrowth().GetDailyPerGrazeHa()};
}

// Step 1: growth from the land period's readings (none without a land period).
void ApplyLandInputs(TModelPeriod& APeriod, const TLandInputs& ALand) {
  TModelData& data = APeriod.GetData();
  // Growth and rates keep the values they had; they are not set to 0.
  if (!ALand.Any) return;
  const double n = APeriod.GetDays();
  // The two growths become totals over the period, while the rates per grazed hectare below stay
  // daily.
  data.GetPasture().GetGrowth().SetTotal(pgrPot1, InputF(ALand.PotDaily * n));
  data.GetPasture().GetGrowth().SetTotal(pgrAdj1, InputF(ALand.AdjDaily * n));
  data.GetInput().SetPGR(ALand.PGRPerGrazeHa);
  data.GetInput().SetNGR(ALand.NGRPerGrazeHa);
}

// Step 2 for one block: the residual of its crops ending with the period; with ADefaultArea, the area of those
// whose feed leaves none goes to the default area.
void AddCropResidual(TModelPeriod& APeriod, const TPastoralBlock& ABlock, bool ADefaultArea) {
  const TCropList& crops = ABlock.GetCrops();
  for (int i = 0; i < crops.GetCount(); ++i) {
    const TCrop* crop = crops.GetCrop(i);
    // A crop counts in the period that ends on its own last day, so its residual is not added
    // again in the other periods it spans. The date is cut to a whole day before comparing.
    if (!crop || static_cast<int>(crop->GetDate2()) != APeriod.GetEndDateInt()) continue;
    const TFeed* feed = crop->GetFeed();
    const float area = crop->GetArea();
    if (feed && feed->GetHasResidual()) {
      // Total and area grow together so that a mean can be formed: 5 ha with a residual of 1200
      // adds 6000 to the total and 5 to the area.
      APeriod.SetCropResidualTot(InputF(APeriod.GetCropResidualTot() + static_cast<double>(area) * feed->GetResidual()));
      APeriod.SetCropResidualArea(InputF(static_cast<double>(APeriod.GetCropResidualArea()) + area));
    } else if (ADefaultArea) {
      // A crop without a feed is counted here too.
      APeriod.SetCropResidualDefaultArea(
          InputF(static_cast<double>(APeriod.GetCropResidualDefaultArea()) + area));
    }
  }
}

// The pasture area (ha) of a block's all-units land period holding ADate; 0 without one.
double BlockPastureArea(TPastoralBlock& ABlock, int ADate) {
  TLandPeriodList* land = ABlock.GetLandPeriods().GetAllUnits();
  TLandPeriod* period = land ? land->GetByDate(ADate) : nullptr;
  return period ? period->GetData().GetArea().GetPasture() : 0;
}

// Step 7 for one block: a block still without a starting percent green takes the first period's controlled target.
void TakeFirstCtrlPct(TPastoralBlock& ABlock, TModelPeriod* AFirst) {
  // A negative percent green means not yet set; 0 is a real value and is kept. The first period's
  // controlled percentages must already be filled, so this runs after the period loops.
  if (!AFirst || ABlock.GetInitialPctGreen() >= 0) return;
  ABlock.TakeInitialPcts(AFirst->GetCtrlPct().GetGreen(), AFirst->GetCtrlPct().GetDead());
}

// What steps 1 to 7 read of stock data D; ADMNetFromNetX: the block form of step 3.
TStockDemandReading ReadDemand(const TStockSubData& AStock, bool ADMNetFromNetX) {
  TStockDemandReading reading{};
  reading.Number = AStock.GetCompoundDaily(TStockSubData::cmNumber, ppMean);
  reading.Shed = AStock.GetCompoundDaily(TStockSubData::cmNumShed, ppMean);
  const TDietField& diet = AStock.GetDemandField();
  // A block's run takes the diet's net figure, the plan's run the pasture eaten as standard dry
  // matter.
  reading.DMNetDaily = ADMNetFromNetX ? diet.GetNetXDaily() : diet.GetPasture().GetEaten().GetStdDM().GetDaily();
  int p = 0;
  // The order mean, start, finish is the one in which ApplyDemand hands the three values on.
  for (const TPeriodPos pos : {ppMean, ppStart, ppFinish})
    reading.DMK[p++] = AStock.GetCompoundDailyPerHead(TStockSubData::cmDMK, pos);

  // Energy per head: the lesser of the two intakes plus waste, times the standard quality. With 12
  // and 14 and a waste of 1 that is 13 * 10.8 = 140.4.
  double x = std::min(diet.GetNetXDailyPerHead(), AStock.GetSimpleDailyByCode(TStockSubData::scDMPot, 'H'));
  x = InputF((x + AStock.GetSimpleDailyByCode(TStockSubData::scDMWaste, 'H')) * kInputStdQuality);
  double sheep = AStock.GetSpeciesDaily(TStockSubData::sdSheep, spvDM);
  double beef = AStock.GetSpeciesDaily(TStockSubData::sdBeef, spvDM);
  double deer = AStock.GetSpeciesDaily(TStockSubData::sdDeer, spvDM);
  // The species' dry matter serves only as a ratio for sharing out x. Sheep 30, beef 10 and deer 0
  // turn 140.4 into 105.3, 35.1 and 0. When the sum is 0 the division is skipped and the values
  // stay as read.
  const double w = sheep + beef + deer;
  if (w > 0) {
    sheep = InputF(sheep / w * x);
    beef = InputF(beef / w * x);
    deer = InputF(deer / w * x);
  }
  reading.Sheep = sheep;
  reading.Beef = beef;
  reading.Deer = deer;
  return reading;
}

// Steps 1 to 7 of the demand of one model period from what they read of stock data.
void ApplyDemand(TModelPeriod& APeriod, const TStockDemandReading& AStock) {
  TModelData& data = APeriod.GetData();
  TInputData& input = data.GetInput();
  TFeedData& feed = data.GetFeed();
  const double n = APeriod.GetDays();
  const double number = AStock.Number;
  const double shed = AStock.Shed;
  // Animals in the shed do not graze: 400 head with 40 in the shed on 120 ha gives 3 per hectare.
  // Without grazing area the head count itself is stored.
  double perHa = number - shed;
  const double ga = data.GetGrazeArea(ppMean);
  if (ga > 0) perHa /= ga;
  input.SetNumber(InputF(perHa));
  // Head days off the shed: 30 days with 400 and 40 give 12000 - 1200 = 10800.
  feed.SetCompoundTotal(TFeedData::cfHeadCount, InputF(n * number - n * shed));
  feed.SetSimpleTotal(TFeedData::sfDMNet, InputF(n * AStock.DMNetDaily));
  data.GetPasture().SetCoverValues(TPastureData::pcAccessibility, {AStock.DMK[0], AStock.DMK[1], AStock.DMK[2]});
  const double sheep = AStock.Sheep;
  const double beef = AStock.Beef;
  const double deer = AStock.Deer;
  // Each species' shares add up to 1, so no energy is lost in the split. Sheep 105.3 and beef 35.1
  // give green 119.34, dead 17.55 and stem 3.51, together 140.4 again.
  SetInputGSD(input.GetDemand(), 0.9 * sheep + 0.7 * beef + 0.8 * deer, 0.1 * sheep + 0.2 * beef + 0.2 * deer,
              0.1 * beef);
}

void ApplyDemand(TModelPeriod& APeriod, const TStockSubData& AStock, bool ADMNetFromNetX) {
  ApplyDemand(APeriod, ReadDemand(AStock, ADMNetFromNetX));
}

void ClearCropResidual(TModelPeriod& APeriod) {
  // AddCropResidual adds to these three, so they must be cleared first or a second run would count
  // the crops twice.
  APeriod.SetCropResidualTot(0);
  APeriod.SetCropResidualArea(0);
  APeriod.SetCropResidualDefaultArea(0);
}

}  // namespace

// Keeps one entry per pasture type with the month and part last read. The entry is overwritten
// when the same type is asked for another month or part, so the answer has to be used before the
// next call.
const TPastureTypeReadings::TPartReading& TPastureTypeReadings::PartOf(const TPastureType& AType, int AMonth,
                                                                       int APart) {
  auto part = std::find_if(FParts.begin(), FParts.end(), [&](const TPartReading& AKept) { return AKept.Type == &AType; });
  // The 0 and -1 mark an entry that has not been read yet, so the check below fails and its values
  // are filled.
  if (part == FParts.end()) part = FParts.insert(FParts.end(), TPartReading{&AType, 0, -1, {}, {}, {}, {}, {}});
  if (part->Month == AMonth && part->Part == APart) return *part;
  const TPastureTarget& ctrl = AType.GetControlled();
  const TPastureTarget& unCtrl = AType.GetUnControlled();
  // The targets by month do not depend on the part, so they are read again only for a new month.
  // The test has to come before Month is updated below.
  if (part->Month != AMonth) {
    part->CtrlMonth = ctrl.MonthTargets(AMonth);
    part->UnCtrlMonth = unCtrl.MonthTargets(AMonth);
  }
  part->Month = AMonth;
  part->Part = APart;
  part->Ctrl[0] = ctrl.GetGreen(AMonth, APart);
  part->Ctrl[1] = ctrl.GetDead(AMonth, APart);
  part->UnCtrl[0] = unCtrl.GetGreen(AMonth, APart);
  part->UnCtrl[1] = unCtrl.GetDead(AMonth, APart);
  part->Quality[0] = AType.GetQualGreen(AMonth, APart);
  part->Quality[1] = AType.GetQualDead(AMonth, APart);
  part->Quality[2] = AType.GetQualStem(AMonth, APart);
  return *part;
}

const TPastureTypeReading& TPastureTypeReadings::Of(const TPastureType& AType, const TModelPeriod& APeriod) {
  // Blocks sharing a pasture type share the reading for equal dates. The type is known by its
  // address, so the readings hold only while the types stay in place and unchanged.
  const auto key = std::make_tuple(&AType, APeriod.GetStartDateInt(), APeriod.GetEndDateInt());
  const auto found = FReadings.find(key);
  if (found != FReadings.end()) return found->second;
  const TPartReading& part = PartOf(AType, APeriod.GetMonth(), APeriod.GetSubCode());
  TPastureTypeReading reading{};
  // The stem is what GetStem makes of the green and dead read.
  reading.Ctrl[0] = part.Ctrl[0];
  reading.Ctrl[1] = part.Ctrl[1];
  reading.Ctrl[2] = 100 - (reading.Ctrl[0] + reading.Ctrl[1]);
  reading.UnCtrl[0] = part.UnCtrl[0];
  reading.UnCtrl[1] = part.UnCtrl[1];
  reading.UnCtrl[2] = 100 - (reading.UnCtrl[0] + reading.UnCtrl[1]);
  for (int i = 0; i < 3; ++i) reading.Quality[i] = part.Quality[i];
  const int first = APeriod.GetStartDay();
  const int last = APeriod.GetEndDay();
  // Interpolating by day uses the month's kept targets, so periods within one month differ only in
  // their first and last day.
  const TPastureTarget::TDayTargets ctrlDays = TPastureTarget::ByDays(part.CtrlMonth, first, last);
  const TPastureTarget::TDayTargets unCtrlDays = TPastureTarget::ByDays(part.UnCtrlMonth, first, last);
  reading.CtrlStart[0] = ctrlDays.GreenStart;
  reading.CtrlStart[1] = ctrlDays.StemStart;
  reading.CtrlEnd[0] = ctrlDays.GreenEnd;
  reading.CtrlEnd[1] = ctrlDays.StemEnd;
  reading.UnCtrlStart[0] = unCtrlDays.GreenStart;
  reading.UnCtrlStart[1] = unCtrlDays.StemStart;
  reading.UnCtrlEnd[0] = unCtrlDays.GreenEnd;
  reading.UnCtrlEnd[1] = unCtrlDays.StemEnd;
  reading.NoLoss = AType.GetNoLoss();
  reading.NoDecay = AType.GetNoDecay();
  return FReadings.emplace(key, reading).first->second;
}

void PrepareInputs(TPlan& APlan, TModelPeriodList& APeriods, TPastureState& AState) {
  TPastoralBlockList& blocks = APlan.GetPastoralBlocks();
  const int blockCount = blocks.GetCount();
  // Done before the period loop so that the residuals are not taken from crops about to be
  // deleted.
  for (int b = 0; b < blockCount; ++b) blocks.GetBlock(b)->GetCrops().DeleteInvalidCrops();
  TLandPeriodList* land = APlan.GetPlanLandPeriods();
  TPastureTypeReadings readings;
  const int count = APeriods.GetCount();
  for (int i = 0; i < count; ++i) {
    auto& period = static_cast<TModelPeriod&>(*APeriods.GetItem(i));
    // The middle day picks both the land period and the blocks' pasture areas, so they belong to
    // the same date.
    const int mid = static_cast<int>(period.GetMidDate());
    ApplyLandInputs(period, ReadLandInputs(land ? land->GetByDate(mid) : nullptr));
    ClearCropResidual(period);
    TInputWeights weights;
    for (int b = 0; b < blockCount; ++b) {
      TPastoralBlock& block = *blocks.GetBlock(b);
      // Comes before the pasture type test, so crops on a block without a type still count. The
      // plan's run does not collect the default area.
      AddCropResidual(period, block, false);
      // A block still without a pasture type adds nothing to the weights.
      const TPastureType* type = block.GetPastureType();
      if (!type) continue;
      const double pa = BlockPastureArea(block, mid);
      weights.FFarmArea += block.GetArea();
      weights.Add(readings.Of(*type, period), pa);
    }
    ApplyInputWeights(period, weights);
  }
  TModelPeriod* first = count > 0 ? static_cast<TModelPeriod*>(APeriods.GetItem(0)) : nullptr;
  // Has to come before the state is filled below, because the starting percentages read there can
  // be the ones set here.
  for (int b = 0; b < blockCount; ++b) TakeFirstCtrlPct(*blocks.GetBlock(b), first);
  AState.SetInitCover(blocks.GetInitialCover());
  AState.SetInitControl(blocks.GetInitialControl());
  AState.SetInitPctGreen(blocks.GetInitialPctGreen());
  AState.SetInitPctDead(blocks.GetInitialPctDead());
}

void FillDemand(TPlan& APlan, TModelPeriodList& APeriods) {
  if (!APlan.GetAnyStock()) return;
  TStockPeriodList* stock = APlan.GetPlanStockPeriods(-1);
  if (!stock) return;
  for (int i = 0; i < APeriods.GetCount(); ++i) {
    auto& period = static_cast<TModelPeriod&>(*APeriods.GetItem(i));
    // A model period whose middle day falls in no stock period is left as it is.
    if (TStockPeriod* s = stock->GetByDate(static_cast<int>(period.GetMidDate())))
      ApplyDemand(period, s->GetData().ReadOnFarm(), false);
  }
}

void PrepareBlockInputs(TPastoralBlock& ABlock, TPastureTypeReadings& AReadings) {
  TModelPeriodList& periods = ABlock.GetModelPeriods();
  TLandPeriodList* land = ABlock.GetLandPeriods().GetAllUnits();
  const TPastureType* type = ABlock.GetPastureType();
  ABlock.GetCrops().DeleteInvalidCrops();
  bool firstCall = true;
  const int landCount = land ? land->Count() : 0;
  for (int j = 0; j < landCount; ++j) {
    TLandPeriod* l = land->GetPeriod(j);
    TModelPeriodSet& set = periods.FindOrCreateToMatch(l->GetStartDateInt(), l->GetEndDateInt(), firstCall);
    firstCall = false;
    // Read once per land period and applied to all the model periods in the matching set.
    const TLandInputs growth = ReadLandInputs(l);
    for (int i = 0; i < set.GetCount(); ++i) {
      TModelPeriod& period = *set.GetPeriod(i);
      ApplyLandInputs(period, growth);
      ClearCropResidual(period);
      // Unlike the plan's run, a block also collects the area of crops whose feed leaves no
      // residual.
      AddCropResidual(period, ABlock, true);
      if (!type) {
        // The rest of the block's inputs keep the values the rebuilt periods start with.
        MessageOK("No Pasture Type defined for block " + ABlock.GetName());
        return;
      }
      TInputWeights weights;
      // A block's weights have one term, so the means equal the type's own values when it has
      // pasture; with none the fixed defaults apply.
      weights.FFarmArea = ABlock.GetArea();
      // The block's land period holds the model period, mid-date included.
      weights.Add(AReadings.Of(*type, period), l->GetData().GetArea().GetPasture());
      ApplyInputWeights(period, weights);
    }
  }
  periods.RefreshSetsWhenRead();
  // Runs after the periods are filled and before the state copies the block's starting
  // percentages.
  TakeFirstCtrlPct(ABlock, periods.GetCount() > 0 ? static_cast<TModelPeriod*>(periods.GetItem(0)) : nullptr);
  TModelState& state = ABlock.GetModelState();
  state.SetInitCover(ABlock.GetInitialCover());
  state.SetInitControl(ABlock.GetInitialControl());
  state.SetInitPctGreen(ABlock.GetInitialPctGreen());
  state.SetInitPctDead(ABlock.GetInitialPctDead());
}

void PrepareBlockInputs(TPastoralBlock& ABlock) {
  // These readings last for this call; a caller with several blocks can pass its own and have
  // equal type and dates read once.
  TPastureTypeReadings readings;
  PrepareBlockInputs(ABlock, readings);
}

void FillBlockDemand(TPastoralBlock& ABlock, TStockPeriodList* AStockPeriods) {
  TStockDemandReadings readings;
  FillBlockDemand(ABlock, AStockPeriods, readings);
}

void FillBlockDemand(TPastoralBlock& ABlock, TStockPeriodList* AStockPeriods, TStockDemandReadings& AReadings) {
  if (!AStockPeriods) return;
  TModelPeriodList& periods = ABlock.GetModelPeriods();
  // Entry j belongs to stock period j, which is how the loop below pairs them. Nothing in the loop
  // asks the cache again, so the reference stays good.
  const std::vector<TStockDemandReading>& readings = AReadings.Of(*AStockPeriods, true);
  bool firstCall = true;
  for (int j = 0; j < AStockPeriods->Count(); ++j) {
    TStockPeriod* s = AStockPeriods->GetPeriod(j);
    TModelPeriodSet& set = periods.FindOrCreateToMatch(s->GetStartDateInt(), s->GetEndDateInt(), firstCall);
    firstCall = false;
    // All model periods inside one stock period get the same daily figures; ApplyDemand scales
    // them by each period's own days and grazing area.
    for (int i = 0; i < set.GetCount(); ++i) ApplyDemand(*set.GetPeriod(i), readings[static_cast<size_t>(j)]);
  }
  periods.RefreshSetsWhenRead();
}

const std::vector<TStockDemandReading>& TStockDemandReadings::Of(TStockPeriodList& AList, bool ADMNetFromNetX) {
  const auto readAll = [&AList, ADMNetFromNetX] {
    std::vector<TStockDemandReading> readings;
    const int count = AList.Count();
    readings.reserve(static_cast<size_t>(count));
    for (int j = 0; j < count; ++j)
      readings.push_back(ReadDemand(AList.GetPeriod(j)->GetData().ReadOnFarm(), ADMNetFromNetX));
    return readings;
  };
  const auto kept = FLists.find(&AList);
  // Kept readings are used when the list's stamp, the form of the net figure and the number of
  // periods all agree. There is one entry per list, so asking in turn for both forms reads the
  // list anew each time.
  if (kept != FLists.end() && kept->second.Stamp == AList.GetStamp() && kept->second.DMNetFromNetX == ADMNetFromNetX &&
      kept->second.Readings.size() == static_cast<size_t>(AList.Count())) {
#ifndef NDEBUG
    // Debug builds read everything again and compare byte by byte, which exposes a change of stock
    // data that did not move the stamp.
    const std::vector<TStockDemandReading> fresh = readAll();
    if (!fresh.empty() &&
        std::memcmp(fresh.data(), kept->second.Readings.data(), fresh.size() * sizeof(TStockDemandReading)) != 0)
      throw std::logic_error("A unit's kept stock demand readings differ from fresh ones.");
#endif
    return kept->second.Readings;
  }
  TKept& slot = FLists[&AList];
  slot.Readings = readAll();
  // The stamp is taken after the reading, so if reading moves it, the entry still matches at the
  // next call.
  slot.Stamp = AList.GetStamp();
  slot.DMNetFromNetX = ADMNetFromNetX;
  return slot.Readings;
}
