/*
 * Answers questions over all the pastoral blocks by looping through them: crop and nitrogen
 * totals, paddock and cover lookups, and means weighted by area. The setters of starting values
 * run the other way and spread one value to the blocks once it differs enough from the current
 * mean. Monthly nitrogen figures come from the plan's results, found by climbing the parents. The
 * readers raise FReading so that AddItem skips its work on covers. End covers from older streams
 * wait in FActualEndCoverTmp until ConvertCovers copies them into the plan's cover log.
 */
#include "model/land/pastoral_block_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_dictionary.h"
#include "common/series/monthly_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/core/plan_results_query.h"
#include "model/feed/aux_crop_list.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/master_paddock_list.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/old_cover_data.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/paddock_list1.h"
#include "model/land/pastoral_block.h"
#include "model/land/pasture_control.h"
#include "model/land/pasture_type.h"
#include "model/land/utilisation.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_set.h"
#include "model/periods/stock_period_list.h"

namespace {

// The part of its month that day ADay lies in: days 1-10 part 1, 11-20 part 2, later days part 3.
int PastoralSubCodeOfDay(int ADay) {
  // The distance from the month's first day is 0 on that day, hence the + 1: a day 14 days after
  // the first is day 15, part 2.
  const int dayOfMonth = ADay - SubMonthStartDay(DayToMonthCode(ADay), 0) + 1;
  return dayOfMonth <= 10 ? 1 : dayOfMonth <= 20 ? 2 : 3;
}

TPlanResultsQuery* PastoralResults(const TUndoObject* AObject) {
  // The search starts at the object itself and takes the nearest ancestor that implements the
  // query. The const is cast away because callers need the non-const result lists.
  for (const TUndoObject* o = AObject; o; o = o->GetParent())
    if (auto* query = dynamic_cast<const TPlanResultsQuery*>(o)) return const_cast<TPlanResultsQuery*>(query);
  return nullptr;
}

// Sets a flag for the span of a read, and clears it however the read ends.
class TPastoralReadingGuard {
public:
  // The destructor writes false rather than the earlier value, so two guards on one flag must not
  // nest: the inner one would end the outer span early.
  explicit TPastoralReadingGuard(bool& AFlag) : FFlag(AFlag) { FFlag = true; }
  ~TPastoralReadingGuard() { FFlag = false; }
  TPastoralReadingGuard(const TPastoralReadingGuard&) = delete;
  TPastoralReadingGuard& operator=(const TPastoralReadingGuard&) = delete;

private:
  bool& FFlag;
};

// The plan's all-units land data of the whole month ACode; nullptr without the plan's land periods.
TLandPeriodSet* PlanLandMonth(const TUndoObject* AList, int ACode) {
  TPlanResultsQuery* results = PastoralResults(AList);
  TLandPeriodList* land = results ? results->GetPlanLandPeriods() : nullptr;
  return land ? land->GetMonthByCode(ACode, 0) : nullptr;
}

}  // namespace

// The class info tells the base list which type its items have, which the cast in GetBlock relies
// on. The monthly series only holds end covers read from older streams.
TPastoralBlockList::TPastoralBlockList(TUndoObject* AParent)
    : TBlockList(AParent, &TPastoralBlock::ClassInfo()), FActualEndCoverTmp(std::make_unique<TMonthlySingle>(this)) {
  FActualEndCoverTmp->SetDataType(dtSimple);
}

TPastoralBlockList::~TPastoralBlockList() = default;

TPastoralBlock* TPastoralBlockList::GetBlock(int AIndex) const { return static_cast<TPastoralBlock*>(GetItem(AIndex)); }

// The match is exact, case included, and the first block in list order wins when names repeat.
TPastoralBlock* TPastoralBlockList::FindByName(std::string_view AName) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetBlock(i)->GetName() == AName) return GetBlock(i);
  return nullptr;
}

int TPastoralBlockList::GetPastoralCount() const {
  int count = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (GetBlock(i)->GetBlockType() == btPastoral) ++count;
  return count;
}

TPastoralBlock* TPastoralBlockList::GetPastoralBlock(int AIndex) const {
  // Because && stops early, k advances on pastoral blocks only. With pastoral blocks at 0 and 2,
  // AIndex 1 gives the block at 2.
  for (int i = 0, k = 0; i < GetCount(); ++i)
    if (GetBlock(i)->GetBlockType() == btPastoral && k++ == AIndex) return GetBlock(i);
  return nullptr;
}

TUndoObject* TPastoralBlockList::AddItem() {
  // While a stream is read the stored values are still to come, so nothing is named, spread or
  // touched here.
  if (FReading) return TBlockList::AddItem();
  // The cover is taken before the add because the new block can shift the mean. SetInitialCover
  // then writes this figure to every block if the mean has moved by 0.5 or more. On an empty list
  // it is the remembered FInitialCover, which is how the first block can receive it.
  const float cover = GetInitialCover();
  TUndoObject* block = AddNamedItem("Block");
  SetInitialCover(cover);
  if (TPlan* plan = TPlan::GetOwnerPlan(this)) plan->GetCovers().Touch();
  Change();
  return block;
}

void TPastoralBlockList::DeleteItem(int AIndex) {
  // The plan's old covers must let go of the block while it still exists, so this comes before the
  // base call that removes it from the list.
  if (TPlan* plan = TPlan::GetOwnerPlan(this)) {
    plan->GetOldCovers().GetPaddocks().RemoveBlock(GetItem(AIndex));
    plan->GetCovers().Touch();
  }
  TBlockList::DeleteItem(AIndex);
}

void TPastoralBlockList::TouchAll() {
  for (int i = 0; i < GetCount(); ++i) GetBlock(i)->Touch();
}

void TPastoralBlockList::TouchAllButLand() {
  for (int i = 0; i < GetCount(); ++i) GetBlock(i)->TouchAllButLand();
}

void TPastoralBlockList::RefreshSets() {
  for (int i = 0; i < GetCount(); ++i) {
    TPastoralBlock* block = GetBlock(i);
    if (TLandPeriodList* land = block->GetLandPeriods().GetAllUnits()) land->RefreshSets();
    block->GetModelPeriods2().RefreshSets();
    block->GetStockPeriods().RefreshSets();
    block->GetModelPeriods().RefreshSets();
  }
}

void TPastoralBlockList::ResolvePastureTypes() {
  for (int i = 0; i < GetCount(); ++i) GetBlock(i)->ResolvePastureType();
}

void TPastoralBlockList::MoveYear(int AYears) {
  for (int i = 0; i < GetCount(); ++i) GetBlock(i)->MoveYear(AYears);
  // The waiting end covers are keyed by month code, so they have to shift with the blocks or they
  // would later land in the wrong year.
  FActualEndCoverTmp->MoveYear(AYears);
}

void TPastoralBlockList::DropAfter(int ACode) {
  for (int i = 0; i < GetCount(); ++i) GetBlock(i)->DropAfter(ACode);
}

void TPastoralBlockList::DropBefore(int ACode) {
  for (int i = 0; i < GetCount(); ++i) GetBlock(i)->DropBefore(ACode);
}

void TPastoralBlockList::ConvertCovers() {
  TPlan* plan = TPlan::GetOwnerPlan(this);
  if (!plan) return;
  // The series is not cleared afterwards. Entries of zero or less mean no recorded cover and
  // create no point.
  for (int i = 0; i < FActualEndCoverTmp->GetValidCount(); ++i) {
    const TMonthlyItem* item = FActualEndCoverTmp->GetValidItem(i);
    const int code = item->GetMonthCode();
    const int part = item->GetSubCode();
    const float value = FActualEndCoverTmp->GetByCode1(code, part);
    // A damaged file may hold a code that is no month, or a part that is none: such an entry names no day.
    const bool isDay = code > 99999 && code <= 999912 && MonthCodeMonth(code) >= 1 && MonthCodeMonth(code) <= 12 &&
                       part >= 0 && part <= 3;
    // The cover belongs to the last day of its part: code 202403 with part 2 gives 20 March 2024.
    if (value > 0 && isDay) plan->GetCovers().FindOrCreateOn(SubMonthEndDay(code, part))->SetMass(value);
  }
}

std::string TPastoralBlockList::GetAreaAsString(int AUnit) const {
  const float area = GetArea(AUnit);
  // Areas under 10 ha show one decimal, so 7.5 gives "7.5 ha" and 42 gives "42 ha"; zero is
  // excluded so that it reads "0 ha".
  return FormatPattern(area, area < 10 && area != 0 ? "0.0 ha" : "0 ha");
}

// Picks the month whose pasture areas weigh the starting values: the first displayed month if the
// run covers it, else the run's first month. 0 means no usable month, which PastureAreaIn turns
// into zero weights.
int TPastoralBlockList::WeightMonthCode() const {
  const TCalendar* cal = GetCal();
  if (!cal) return 0;
  const TMonthRange& display = cal->GetDisplay();
  if (display.GetCount() > 0 && cal->GetRun().GetMonthCodeInRange(display.GetStart1Code()))
    return display.GetStart1Code();
  return cal->GetRun().GetCount() > 0 ? cal->GetRun().GetStart1Code() : 0;
}

// Part 0 asks for the whole month. A missing calendar, list or month gives 0, so the block drops
// out of a weighted mean instead of failing.
double TPastoralBlockList::PastureAreaIn(TPastoralBlock& ABlock, int ACode) const {
  if (ACode == 0 || !GetCal()) return 0;
  TLandPeriodList* land = ABlock.GetLandPeriods().GetAllUnits();
  const TLandPeriodSet* month = land ? land->GetMonthByCode(ACode, 0) : nullptr;
  return month && month->GetAny() ? month->GetData().GetArea().GetPasture() : 0;
}

// Returns false and leaves AMean untouched when no block has weight, so callers set their fallback
// in it beforehand. For example, 30 ha at 0.8 and 10 ha at 0.4 give (24 + 4) / 40 = 0.7. AValue is
// called for every block, even one of zero weight.
template <class TValue>
bool TPastoralBlockList::WeightedMean(TValue AValue, double& AMean) const {
  const int code = WeightMonthCode();
  double sum = 0;
  double weights = 0;
  for (int i = 0; i < GetCount(); ++i) {
    TPastoralBlock& block = *GetBlock(i);
    const double weight = PastureAreaIn(block, code);
    sum += weight * AValue(block);
    weights += weight;
  }
  if (weights == 0) return false;
  AMean = sum / weights;
  return true;
}

float TPastoralBlockList::GetInitialControl() const {
  // Without any weight the answer is 1, full control, whereas the two percentages below fall back
  // to 0.
  double mean = 1;
  WeightedMean([](TPastoralBlock& B) { return double{B.GetInitialControl()}; }, mean);
  return static_cast<float>(mean);
}

float TPastoralBlockList::GetInitialPctGreen() const {
  double mean = 0;
  // The lambda takes a non-const block because this getter may replace a stored -1 on its first
  // read, so even this const method can settle a block's value.
  WeightedMean([](TPastoralBlock& B) { return double{B.GetInitialPctGreen()}; }, mean);
  return static_cast<float>(mean);
}

float TPastoralBlockList::GetInitialPctDead() const {
  double mean = 0;
  WeightedMean([](TPastoralBlock& B) { return double{B.GetInitialPctDead()}; }, mean);
  return static_cast<float>(mean);
}

float TPastoralBlockList::GetInitialCover() const {
  // An empty list has nothing to average and answers with the value last given to SetInitialCover.
  if (GetCount() == 0) return FInitialCover;
  double mean = 0;
  if (WeightedMean([](TPastoralBlock& B) { return double{B.GetInitialCover()}; }, mean))
    return static_cast<float>(mean);
  // Reached when no block has pasture in the weighing month: two or more blocks answer with the
  // first one's cover, a single block with 0.
  return GetCount() >= 2 ? GetBlock(0)->GetInitialCover() : 0;
}

// Compares the new value with the current mean, not with each block. With equal pastures at covers
// 1800 and 2200, setting 2000.3 at tolerance 0.5 changes nothing, while 2100 sets both blocks to
// 2100 and their difference is lost. An empty list only announces the change.
template <class TGet, class TSet>
void TPastoralBlockList::SpreadInitial(float AValue, double ATolerance, TGet AGet, TSet ASet) {
  if (GetCount() == 0) {
    Change();
    return;
  }
  if (std::fabs(double{AValue} - AGet()) < ATolerance) return;
  for (int i = 0; i < GetCount(); ++i) ASet(*GetBlock(i));
}

void TPastoralBlockList::SetInitialControl(float AValue) {
  // The tolerance equals the one below which a block's own setter ignores a change, so a smaller
  // step would have no effect there either.
  SpreadInitial(AValue, 0.0005, [this] { return GetInitialControl(); },
                [AValue](TPastoralBlock& B) { B.SetInitialControl(AValue); });
}

void TPastoralBlockList::SetInitialPctGreen(float AValue) {
  SpreadInitial(AValue, 0.05, [this] { return GetInitialPctGreen(); },
                [AValue](TPastoralBlock& B) { B.SetInitialPctGreen(AValue); });
}

void TPastoralBlockList::SetInitialPctDead(float AValue) {
  SpreadInitial(AValue, 0.05, [this] { return GetInitialPctDead(); },
                [AValue](TPastoralBlock& B) { B.SetInitialPctDead(AValue); });
}

void TPastoralBlockList::SetInitialCover(float AValue) {
  // Stored before spreading, since with no blocks this field is the only place the value is kept,
  // and the change notice should find it in place.
  FInitialCover = AValue;
  SpreadInitial(AValue, 0.5, [this] { return GetInitialCover(); },
                [AValue](TPastoralBlock& B) { B.GetPaddocksOld().SetInitialCover(AValue); });
}

// Weighs each block's control percent at ACover by its pasture area on ADay and caps the mean at
// APct. With 30 ha at 90 and 10 ha at 70 the mean is 85, so an APct of 100 gives 85 and an APct of
// 80 gives 80.
float TPastoralBlockList::GetControlPct(int ADay, float ACover, float APct) const {
  double sum = 0;
  double weights = 0;
  for (int i = 0; i < GetCount(); ++i) {
    TPastoralBlock& block = *GetBlock(i);
    const TPastureType* type = block.GetPastureType();
    TLandPeriodList* land = GetCal() ? block.GetLandPeriods().GetAllUnits() : nullptr;
    const TLandPeriod* period = land ? land->GetByDate(ADay) : nullptr;
    // A block without a pasture type or a land period that day is left out of both sums, so it
    // does not pull the mean towards zero.
    if (!type || !period) continue;
    const double weight = period->GetData().GetArea().GetPasture();
    sum += weight * type->GetControl().CtrlPct(ACover);
    weights += weight;
  }
  // With nothing to weigh there is no limit to apply, so the caller's percent passes through.
  if (weights == 0) return APct;
  return static_cast<float>(std::min(sum / weights, double{APct}));
}

// The ratio of mean growth over the whole area to mean growth over the uncropped area. Take two 10
// ha blocks growing 60 and 20, with 5 ha of crops on the first: the whole area averages 800 / 20 =
// 40, the uncropped part 500 / 15 = 33.3, and the factor is 1.2. A single block has the same
// growth in both means, hence 1.
float TPastoralBlockList::GetCropFactor(int ADay) const {
  if (GetCount() <= 1) return 1;
  const int code = DayToMonthCode(ADay);
  const int part = PastoralSubCodeOfDay(ADay);
  double grownAll = 0, areaAll = 0, grownUncropped = 0, areaUncropped = 0;
  for (int i = 0; i < GetCount(); ++i) {
    TPastoralBlock& block = *GetBlock(i);
    const double area = block.GetArea();
    // Crops may add up to more than the block on a day; the floor keeps such a block from entering
    // with a negative area.
    const double uncropped = std::max(0.0, area - block.GetCrops().CropAreaOn1(ADay));
    const double growth = block.GetGrowthRate(code, part);
    grownAll += growth * area;
    areaAll += area;
    grownUncropped += growth * uncropped;
    areaUncropped += uncropped;
  }
  if (areaAll == 0 || areaUncropped == 0) return 1;
  const double meanUncropped = grownUncropped / areaUncropped;
  // Written as a negation so that NaN is caught along with zero and negative growth, before the
  // division below.
  if (!(meanUncropped > 0)) return 1;
  return static_cast<float>(grownAll / areaAll / meanUncropped);
}

float TPastoralBlockList::GetAvgUtil(int ACode) const {
  double sum = 0;
  double weights = 0;
  for (int i = 0; i < GetCount(); ++i) {
    TPastoralBlock& block = *GetBlock(i);
    const double weight = PastureAreaIn(block, ACode);
    const TUtilisation* utilisation = block.GetUtilisation();
    // A block without a utilisation counts as 0 but keeps its weight, so it lowers the average.
    sum += weight * (utilisation ? utilisation->GetByMonth(MonthCodeMonth(ACode)) : 0);
    weights += weight;
  }
  return weights == 0 ? 0 : static_cast<float>(sum / weights);
}

// Answers from the table kept while a TQualityScope is alive, and computes afresh outside one or
// for a month or part beyond the table. The year is dropped from ACode, so the same month of
// different years shares one entry.
float TPastoralBlockList::GetControlledQuality(int ACode, int APart) const {
  const int month = MonthCodeMonth(ACode);
  if (!FKeptQualities || month < 1 || month > 12 || APart < 0 || APart > 3) return SumControlledQuality(month, APart);
  float& kept = FKeptQualities->Value[month - 1][APart];
  // NaN marks an entry not yet worked out; each is summed on first request only.
  if (std::isnan(kept)) kept = SumControlledQuality(month, APart);
  return kept;
}

float TPastoralBlockList::SumControlledQuality(int AMonth, int APart) const {
  double sum = 0;
  double area = 0;
  for (int i = 0; i < GetCount(); ++i) {
    TPastoralBlock& block = *GetBlock(i);
    const TPastureType* type = block.GetPastureType();
    if (!type) continue;
    // The weight here is the block's full area, not its pasture in a month, so no land periods are
    // needed. Blocks without a pasture type add neither value nor area.
    sum += double{block.GetArea()} * type->GetQualCtrl(AMonth, APart);
    area += block.GetArea();
  }
  // 10.8 is the fixed answer when no block with a pasture type has any area.
  return area == 0 ? 10.8f : static_cast<float>(sum / area);
}

// Scopes may nest: only the outermost makes the table and the inner ones share it. A change to a
// block's area or pasture type during a scope does not show in entries already kept, so scopes
// should cover only stretches that leave these alone.
TPastoralBlockList::TQualityScope::TQualityScope(const TPastoralBlockList& AList) : FList(AList) {
  if (FList.FQualityScopes++ > 0) return;
  FList.FKeptQualities = std::make_unique<TKeptQualities>();
  for (auto& month : FList.FKeptQualities->Value)
    for (float& value : month) value = std::numeric_limits<float>::quiet_NaN();
}

TPastoralBlockList::TQualityScope::~TQualityScope() {
  // The count falls to zero only when the last scope ends, which drops the table so that later
  // calls see current blocks.
  if (--FList.FQualityScopes == 0) FList.FKeptQualities.reset();
}

float TPastoralBlockList::GetDisplayEndCover(int ACode, int APart) const {
  if (const TPlan* plan = TPlan::GetOwnerPlan(this)) {
    const TCoverLog& log = plan->GetCovers();
    // A recorded cover in the plan's log goes before the modelled one. A recorded value of zero or
    // less is passed over, and the model's finish cover answers instead.
    if (log.GetAnyByEndMonth(ACode, APart)) {
      const float cover = log.GetCoverByEndMonth(ACode, APart);
      if (cover > 0) return cover;
    }
  }
  TPlanResultsQuery* results = PastoralResults(this);
  TModelPeriodList* model = results ? results->GetPlanModelPeriods() : nullptr;
  const TModelPeriodSet* set = model ? model->GetMonthByCode(ACode, APart) : nullptr;
  return set && set->GetAny() ? set->GetData().GetPasture().GetFinishCover() : 0;
}

bool TPastoralBlockList::GetAnyCrops() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetBlock(i)->GetCrops().GetAny()) return true;
  return false;
}

int TPastoralBlockList::GetCropCount() const {
  int count = 0;
  for (int i = 0; i < GetCount(); ++i) count += GetBlock(i)->GetCrops().GetCount();
  return count;
}

// Treats the blocks' crop lists as one long list. With 3 and 2 crops in two blocks, index 4
// becomes 4 - 3 = 1 and gives the second block's second crop. A negative index, or one past the
// end, gives nullptr.
TCrop* TPastoralBlockList::GetCrop(int AIndex) const {
  for (int i = 0; i < GetCount() && AIndex >= 0; ++i) {
    const TCropList& crops = GetBlock(i)->GetCrops();
    if (AIndex < crops.GetCount()) return crops.GetCrop(AIndex);
    AIndex -= crops.GetCount();
  }
  return nullptr;
}

int TPastoralBlockList::GetVisibleCropCount() const {
  int count = 0;
  for (int i = 0; i < GetCount(); ++i) count += GetBlock(i)->GetCrops().GetVisible().GetCount();
  return count;
}

// Indexes here run over visible crops only and pair with GetVisibleCropCount; they are not
// interchangeable with those of GetCrop.
TCrop* TPastoralBlockList::GetVisibleCrop(int AIndex) const {
  for (int i = 0; i < GetCount() && AIndex >= 0; ++i) {
    TAuxCropList& visible = GetBlock(i)->GetCrops().GetVisible();
    if (AIndex < visible.GetCount()) return visible.GetCrop(AIndex);
    AIndex -= visible.GetCount();
  }
  return nullptr;
}

float TPastoralBlockList::GetConsDM(int ACode) const {
  double sum = 0;  // kg DM
  for (int i = 0; i < GetCount(); ++i) {
    const TCropList& crops = GetBlock(i)->GetCrops();
    for (int c = 0; c < crops.GetCount(); ++c) {
      const TCrop* crop = crops.GetCrop(c);
      const TFeed* feed = crop->GetFeed();
      // The whole yield falls in the month of the crop's second date, so a crop spanning several
      // months is counted once.
      if (feed && feed->GetFeedClass() == fcConserved && DateToMonthCode(crop->GetDate2()) == ACode)
        sum += crop->GetUtilisedYieldDM();
    }
  }
  return static_cast<float>(sum);
}

float TPastoralBlockList::GetConsValue() const {
  // The sum runs in double and is narrowed once at the end, which keeps rounding from building up
  // over many blocks.
  double sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += GetBlock(i)->GetCrops().ConservationValue();
  return static_cast<float>(sum);
}

float TPastoralBlockList::GetForageValue() const {
  double sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += GetBlock(i)->GetCrops().FeedCropValue();
  return static_cast<float>(sum);
}

float TPastoralBlockList::GetGrainValue() const {
  double sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += GetBlock(i)->GetCrops().CashCropValue();
  return static_cast<float>(sum);
}

float TPastoralBlockList::GetNCost() const {
  double sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += GetBlock(i)->GetNitrogen().GetCost();
  return static_cast<float>(sum);
}

float TPastoralBlockList::GetMonthlyNArea(int ACode) const {
  // This figure is read from the plan's land periods rather than from the applications, so it is 0
  // when the plan has no such list.
  const TLandPeriodSet* month = PlanLandMonth(this, ACode);
  return month && month->GetAny() ? month->GetData().GetNArea().GetTotal() : 0;
}

float TPastoralBlockList::GetMonthlyNRate(int ACode) const {
  const TLandPeriodSet* month = PlanLandMonth(this, ACode);
  if (!month || !month->GetAny()) return 0;
  const double area = month->GetData().GetNArea().GetTotal();
  // The rate is the month's amount over its area: 1200 on 40 ha gives 30. The check avoids
  // dividing by zero in a month without nitrogen.
  return area > 0 ? static_cast<float>(month->GetData().GetNAmount().GetTotal() / area) : 0;
}

float TPastoralBlockList::GetMonthlyNResp(int ACode) const {
  const TLandPeriodSet* month = PlanLandMonth(this, ACode);
  if (!month || !month->GetAny()) return 0;
  const double amount = month->GetData().GetNAmount().GetTotal();
  // The response is per unit of nitrogen, not per hectare: a total response of 12000 to an amount
  // of 1200 gives 10.
  return amount > 0 ? static_cast<float>(month->GetData().GetNResponse().GetTotal() / amount) : 0;
}

void TPastoralBlockList::DeleteNitrogenOf(int ACode) {
  for (int i = 0; i < GetCount(); ++i) {
    TNitrogenList& nitrogen = GetBlock(i)->GetNitrogen();
    // Runs from the end because a deletion moves the later items down; counting upwards would skip
    // the one after each deletion.
    for (int n = nitrogen.GetCount() - 1; n >= 0; --n)
      if (DateToMonthCode(nitrogen.GetNitrogen(n)->GetDate1()) == ACode) nitrogen.DeleteItem(n);
  }
}

// Replaces all of the month's applications with one per block. The month's separate dates and
// rates are merged into a single average rate and response, starting on the first of the month.
void TPastoralBlockList::SetMonthlyNArea(int ACode, float AValue) {
  if (AValue == GetMonthlyNArea(ACode)) return;
  // Rate and response must be read before the deletion, as they are derived from the applications
  // about to go.
  const float rate = GetMonthlyNRate(ACode);
  const float response = GetMonthlyNResp(ACode);
  DeleteNitrogenOf(ACode);
  const TLandPeriodSet* month = PlanLandMonth(this, ACode);
  const double planPasture = month && month->GetAny() ? double{month->First()->GetData().GetArea().GetPasture()} : 0;
  // An area of zero ends here with the old applications already deleted, which is how a month is
  // cleared. Without plan pasture there is nothing to share out, and the division below would
  // fail.
  if (planPasture == 0 || AValue == 0) return;
  // Nitrogen cannot cover more than the plan's pasture, so a larger request is cut to it.
  const double area = std::min(double{AValue}, planPasture);
  for (int i = 0; i < GetCount(); ++i) {
    TPastoralBlock& block = *GetBlock(i);
    const double blockPasture = PastureAreaIn(block, ACode);
    auto* nitrogen = static_cast<TNitrogen*>(block.GetNitrogen().AddItem());
    nitrogen->SetDate1(SubMonthStartDate(ACode, 0));
    // Each block gets its share by pasture: 60 ha over a plan pasture of 120 puts 40 ha on a block
    // with 80 and 20 ha on one with 40.
    nitrogen->SetArea(static_cast<float>(area / planPasture * blockPasture));
    // A month that had no nitrogen before has no rate or response to carry over, so the new
    // application keeps the values it was created with.
    if (rate > 0) nitrogen->SetRate(rate);
    if (response > 0) nitrogen->SetResponse(response);
  }
}

// A zero rate deletes the month's applications. Any other rate is written to those already there
// and creates none, so a month without nitrogen stays without.
void TPastoralBlockList::SetMonthlyNRate(int ACode, float AValue) {
  if (AValue == 0) {
    SetMonthlyNArea(ACode, 0);
    return;
  }
  for (int i = 0; i < GetCount(); ++i) {
    const TNitrogenList& nitrogen = GetBlock(i)->GetNitrogen();
    for (int n = 0; n < nitrogen.GetCount(); ++n)
      if (DateToMonthCode(nitrogen.GetNitrogen(n)->GetDate1()) == ACode) nitrogen.GetNitrogen(n)->SetRate(AValue);
  }
}

// Unlike the rate, a response of zero is simply stored and the applications remain.
void TPastoralBlockList::SetMonthlyNResp(int ACode, float AValue) {
  for (int i = 0; i < GetCount(); ++i) {
    const TNitrogenList& nitrogen = GetBlock(i)->GetNitrogen();
    for (int n = 0; n < nitrogen.GetCount(); ++n)
      if (DateToMonthCode(nitrogen.GetNitrogen(n)->GetDate1()) == ACode)
        nitrogen.GetNitrogen(n)->SetResponse(AValue);
  }
}

// All unique names are cleared first, or names left from an earlier build would count as clashes.
// Paddocks are then named in block order and the first holder keeps the plain name: three called
// "Hill" become "Hill", "Hill (2)" and "Hill (3)".
void TPastoralBlockList::BuildUniquePaddockNames() {
  for (int i = 0; i < GetCount(); ++i) {
    const TPaddockList& paddocks = GetBlock(i)->GetPaddocks();
    for (int p = 0; p < paddocks.GetCount(); ++p) paddocks.GetPaddock(p)->SetUniqueName(std::string());
  }
  for (int i = 0; i < GetCount(); ++i) {
    const TPaddockList& paddocks = GetBlock(i)->GetPaddocks();
    for (int p = 0; p < paddocks.GetCount(); ++p) {
      TPaddock* paddock = paddocks.GetPaddock(p);
      const std::string name = paddock->GetName();
      paddock->SetUniqueName(name);
      // The count includes this paddock itself, so more than 1 means a clash. The suffix is always
      // added to the original name, so the suffixes do not pile up. Each try scans every paddock
      // of every block.
      for (int counter = 2; PaddocksWithThisUniqueName(paddock->GetUniqueName()) > 1; ++counter)
        paddock->SetUniqueName(name + " (" + std::to_string(counter) + ")");
    }
  }
}

int TPastoralBlockList::PaddocksWithThisUniqueName(std::string_view AName) const {
  int count = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const TPaddockList& paddocks = GetBlock(i)->GetPaddocks();
    for (int p = 0; p < paddocks.GetCount(); ++p)
      if (paddocks.GetPaddock(p)->GetUniqueName() == AName) ++count;
  }
  return count;
}

// Works on the names set by BuildUniquePaddockNames, which has to run again after paddocks are
// added or renamed.
TPaddock* TPastoralBlockList::PaddockByUniqueName(std::string_view AName) const {
  for (int i = 0; i < GetCount(); ++i) {
    const TPaddockList& paddocks = GetBlock(i)->GetPaddocks();
    for (int p = 0; p < paddocks.GetCount(); ++p)
      if (paddocks.GetPaddock(p)->GetUniqueName() == AName) return paddocks.GetPaddock(p);
  }
  return nullptr;
}

namespace {

// Whether the first identifier of APaddock under AKey is AValue.
bool PaddockHasID(const TPaddock& APaddock, std::string_view AKey, std::string_view AValue) {
  const TUndoDictionary& ids = APaddock.GetIDs();
  for (int i = 0; i < ids.GetCount(); ++i)
    if (ids.GetDictItem(i)->GetKey() == AKey) return ids.GetDictItem(i)->GetValue() == AValue;
  return false;
}

TPaddock* PaddockInListByID(const TPaddockList& AList, std::string_view AKey, std::string_view AValue) {
  for (int p = 0; p < AList.GetCount(); ++p)
    if (PaddockHasID(*AList.GetPaddock(p), AKey, AValue)) return AList.GetPaddock(p);
  return nullptr;
}

}  // namespace

TPaddock* TPastoralBlockList::PaddockByID(std::string_view AKey, std::string_view AValue) const {
  for (int i = 0; i < GetCount(); ++i)
    if (TPaddock* paddock = PaddockInListByID(GetBlock(i)->GetPaddocks(), AKey, AValue)) return paddock;
  // The plan's own paddock list is tried only after every block, so a block's paddock wins when
  // both carry the identifier.
  const TPlan* plan = TPlan::GetOwnerPlan(this);
  return plan ? PaddockInListByID(plan->GetPaddocks2(), AKey, AValue) : nullptr;
}

// Only the blocks' paddocks are searched, not the plan's list as in PaddockByID; the first match
// wins if numbers repeat.
TPaddock* TPastoralBlockList::PaddockByNumber(int ANumber) const {
  for (int i = 0; i < GetCount(); ++i) {
    const TPaddockList& paddocks = GetBlock(i)->GetPaddocks();
    for (int p = 0; p < paddocks.GetCount(); ++p)
      if (paddocks.GetPaddock(p)->GetApparentNumber() == ANumber) return paddocks.GetPaddock(p);
  }
  return nullptr;
}

bool TPastoralBlockList::GetAnyBlockCoversOn(int ADay) const {
  for (int i = 0; i < GetCount(); ++i) {
    // Needs a point returned for this day with a mass above 0, whereas GetAnyCoversOn goes by the
    // mass the log gives for the day.
    const TCoverPoint* point = GetBlock(i)->GetCovers().GetByDate(ADay);
    if (point && point->GetMass() > 0) return true;
  }
  return false;
}

bool TPastoralBlockList::GetAnyCoversOn(int ADay) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetBlock(i)->GetCovers().GetMassOn(ADay) > 0) return true;
  return false;
}

// One block with a mass of exactly 0 makes this false; an empty list gives true.
bool TPastoralBlockList::GetAllCoversOn(int ADay) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetBlock(i)->GetCovers().GetMassOn(ADay) == 0) return false;
  return true;
}

void TPastoralBlockList::ReadStream(TMemoryStream& AStream) {
  {
    // The inner braces end the guard with the base read, so FReading is down again before the end
    // covers are handled.
    const TPastoralReadingGuard reading(FReading);
    TBlockList::ReadStream(AStream);
  }
  const int v = GetStreamVersion();
  if (v >= 6112 && v <= 6135) {
    // Twelve end covers, January to December, each on its calendar month among the run's first twelve months.
    const TCalendar* cal = GetCal();
    for (int m = 1; m <= 12; ++m) {
      // The value is read before its month is looked up: all twelve must be consumed even without
      // a calendar, or whatever follows in the stream would be read from the wrong place.
      const float cover = AStream.ReadSingle();
      const TMonth* month = cal ? cal->GetRun().GetCalMonth(m) : nullptr;
      if (month && month->GetCode() != 0) FActualEndCoverTmp->SetByCode(month->GetCode(), cover);
    }
  } else if (v >= 6136 && v <= 6383) {
    // These versions store the series whole. Streams outside both ranges hold nothing here, so
    // reading must not be attempted.
    FActualEndCoverTmp->ReadStream(AStream);
  }
}

void TPastoralBlockList::WriteStream(TMemoryStream& AStream) const {
  TBlockList::WriteStream(AStream);
  // Must stay in step with ReadStream: the series may be written only in a layout whose version
  // makes the reader expect it.
  if (GetLegacyLayout6371()) FActualEndCoverTmp->WriteStream(AStream);
}

void TPastoralBlockList::ReadStream2(TMemoryStream& AStream) {
  const TPastoralReadingGuard reading(FReading);
  Clear();
  const int count = ReadInt(AStream);
  // The count is checked against the stream before the loop, so that a damaged number does not set
  // off a long run of block creation.
  CheckStoredCount(count, AStream);
  for (int k = 0; k < count; ++k) {
    // A stored old-style paddock list is read into an empty one; a block that leaves it out keeps the default ones,
    // unmade.
    auto* block =
        static_cast<TPastoralBlock*>(Add(std::make_unique<TPastoralBlock>(this, TPastoralBlock::TToBeRead())));
    // This look ahead keeps the stream position, and it must come before ReadStream2 so that the
    // empty list is ready when the stored one arrives.
    if (block->HoldsPaddocksOld(AStream)) block->ExpectStoredPaddocksOld();
    block->ReadStream2(AStream);
  }
}

char TPastoralBlockList::ReadJSON(TMemoryStream& AStream) {
  // Keeps AddItem on its plain path for blocks added during the read, so no initial cover is
  // spread over values just loaded.
  const TPastoralReadingGuard reading(FReading);
  return TBlockList::ReadJSON(AStream);
}
