/*
 * Collects the matings of a mob, enterprise, species group or plan as report rows and works out
 * their combined figures. The wider fills go down to FillFromMob, which appends to the rows
 * already there, moves each mating back by whole years and looks up its three names. The figures
 * are not stored: each call goes over the rows again through Sum, WeightedMean or Percent. Reading
 * them writes the year marker of the shared matings, so even the const methods here change the
 * model.
 */
#include "reports/stock/repro/report_mating_list.h"

#include <cmath>
#include <functional>

#include "common/month_code.h"
#include "common/series/monthly_string.h"
#include "common/text/text_utils.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_count.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "model/events/mating_weight.h"
#include "model/events/mating_year.h"
#include "model/events/mating_year_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"

namespace {

using TRowValue = std::function<float(TMating&)>;
using TRowTest = std::function<bool(TMating&)>;

float MatedAtMating(TMating& AMating) { return static_cast<float>(AMating.GetNumbers().GetMate().GetMatedCount()); }
float MatedAtTailing(TMating& AMating) { return static_cast<float>(AMating.GetNumbers().GetTail().GetMatedCount()); }
float MatedAtWeaning(TMating& AMating) { return static_cast<float>(AMating.GetNumbers().GetWean().GetMatedCount()); }
float Tailed(TMating& AMating) { return static_cast<float>(AMating.GetBirth().GetTailNum()); }
float Weaned(TMating& AMating) { return static_cast<float>(AMating.GetWean().GetWeanNum()); }
float Pregnant(TMating& AMating) { return static_cast<float>(AMating.GetMate().GetPregNum()); }

// Every value and weight is read through the row's own Mating, which sets the years-back marker the row needs.
float Sum(const std::vector<std::unique_ptr<TReportMating>>& AItems, const TRowValue& AValue) {
  float sum = 0;
  for (const auto& item : AItems) sum += AValue(*item->Mating());
  return sum;
}

// Each row counts by its weight: 100 dams at 60 kg and 300 at 64 kg give (6000 + 19200) / 400 = 63
// kg. Rows failing AKeep are left out of both sums, and a total weight of 0 gives 0 instead of a
// division by zero.
float WeightedMean(const std::vector<std::unique_ptr<TReportMating>>& AItems, const TRowValue& AValue,
                   const TRowValue& AWeight, const TRowTest& AKeep = nullptr) {
  float sum = 0;
  float weights = 0;
  for (const auto& item : AItems) {
    if (AKeep && !AKeep(*item->Mating())) continue;
    const float weight = AWeight(*item->Mating());
    sum += AValue(*item->Mating()) * weight;
    weights += weight;
  }
  return weights > 0 ? sum / weights : 0;
}

float Percent(float APart, float AWhole) { return AWhole > 0 ? 100 * APart / AWhole : 0; }

// A mean date or weight to the whole day or kilogram, halves to the even neighbour.
float Whole(float AValue) { return std::nearbyint(AValue); }

// The mob's name in force at ADate. In a long-term plan a date before the run's start, moved on by whole years until
// it reaches the start, names the mob that ages into this one one or two years on: the first predecessor for one
// year, the second for two.
std::string NameAtDate(const TMob& AMob, double ADate) {
  const TMob* named = &AMob;
  double date = ADate;
  if (AMob.GetLongTerm()) {
    const double runStart = AMob.GetCal()->GetRun().GetStartDate();
    int years = 0;
    // With a run starting on 1 July 2024, a date in March 2023 moves to March 2024 and then to
    // March 2025. That is two years, so the second predecessor is asked for.
    while (date < runStart) {
      date = IncMonth(date, 12);
      ++years;
    }
    // No shift, more than two years or a missing predecessor all leave the mob itself, but its
    // name is still read at the shifted date.
    const TMob* predecessor = years == 1 ? AMob.Predecessor1() : years == 2 ? AMob.Predecessor2() : nullptr;
    if (predecessor) named = predecessor;
  }
  return named->GetNames().GetMostRecent1(DateToMonthCode(date));
}

}  // namespace

TMating* TReportMating::Mating() const {
  // Written on each call, because another row sharing this mating may have set the marker since.
  if (FMating) FMating->YearsBack = YearsBack;
  return FMating;
}

void TReportMating::SetMating(TMating* AMating) {
  FMating = AMating;
  YearsBack = AMating ? AMating->YearsBack : 0;
}

void TReportMatingList::UpdateLongestName(const std::string& AName) {
  // The test is strict, so on a tie the name found first stays.
  if (CharacterCount(AName) > CharacterCount(FLongestMobName)) FLongestMobName = AName;
}

void TReportMatingList::FillFromMob(TMob& AMob) {
  if (AMob.GetExcludeRepro()) return;
  TMatingList* matings = AMob.GetMatings();
  TCalendar* calendar = AMob.GetCal();
  if (!matings || !calendar) return;
  const TMonthRange& display = calendar->GetDisplay();
  const bool everyYear = AMob.GetLongTerm() && AMob.GetMixedAge();
  TMatingYearList& years = matings->GetApparent();
  for (int i = 0; i < years.Count(); ++i) {
    TMating* mating = years.GetItem(i)->GetMating();
    // A long-term mob of mixed ages takes its matings whatever their weaning date; other mobs need
    // that date inside the display range.
    if (!mating || !(everyYear || display.GetDateInRange(mating->GetWeanDate()))) continue;
    auto item = std::make_unique<TReportMating>();
    // This has to precede the loop: it takes the marker the mating holds now, and the loop counts
    // up from there.
    item->SetMating(mating);
    // The weaning date is read once and then stepped back locally until it is no later than the
    // display end. Weaning in December 2026 with a display ending in June 2025 steps to December
    // 2025 and December 2024, which adds 2 to YearsBack.
    for (double wean = item->Mating()->GetWeanDate(); display.GetEndDate() < wean; wean = IncMonth(wean, -12))
      ++item->YearsBack;
    // The names are looked up after the loop, so that the dates read through Mating are those of
    // the shifted year.
    item->MobName1 = NameAtDate(AMob, item->Mating()->GetMateDate());
    item->MobName2 = NameAtDate(AMob, item->Mating()->GetBirth().GetTailDate());
    item->MobName3 = NameAtDate(AMob, item->Mating()->GetWeanDate());
    for (const std::string* name : {&item->MobName1, &item->MobName2, &item->MobName3}) UpdateLongestName(*name);
    FItems.push_back(std::move(item));
  }
}

void TReportMatingList::FillFromEnterprise(TEnterprise& AEnterprise) {
  // Hidden mobs add no rows, nor do they in the group and plan fills, which come through here.
  TAuxMobList& visible = AEnterprise.GetMobs().GetVisible();
  for (int i = 0; i < visible.GetCount(); ++i) FillFromMob(*visible.GetMob(i));
}

void TReportMatingList::FillFromGroup(TSpeciesGroup& AGroup) {
  for (int i = 0; i < AGroup.GetCount(); ++i) FillFromEnterprise(*AGroup.GetEnterprise(i));
}

void TReportMatingList::FillFromPlan(TPlan& APlan) {
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i) FillFromEnterprise(*enterprises.GetEnterprise(i));
}

double TReportMatingList::MateDate() const {
  // Dates are averaged as day numbers: 100 dams mated on day 10 and 300 on day 14 give day 13.
  return Whole(WeightedMean(FItems, [](TMating& M) { return static_cast<float>(M.GetMateDate()); }, MatedAtMating));
}

int TReportMatingList::MateNum() const { return static_cast<int>(Sum(FItems, MatedAtMating)); }

float TReportMatingList::MateWt() const {
  return Whole(WeightedMean(FItems, [](TMating& M) { return M.GetMate().GetMateWt(); }, MatedAtMating));
}

double TReportMatingList::ScanDate() const {
  // Rows not scanned are kept out so that their scan date cannot pull the mean. With no scanned
  // row the result is 0, which is not a scan date.
  return Whole(WeightedMean(
      FItems, [](TMating& M) { return static_cast<float>(M.GetScan().GetScanDate()); }, MatedAtMating,
      [](TMating& M) { return M.GetScan().GetScanned(); }));
}

int TReportMatingList::PregNum() const { return static_cast<int>(Sum(FItems, Pregnant)); }

// The totals are divided, not the rows' percentages averaged: 50 of 100 and 270 of 300 give 320 /
// 400 = 80 %, where a plain mean would give 70.
float TReportMatingList::PregPct() const { return Percent(Sum(FItems, Pregnant), Sum(FItems, MatedAtMating)); }

double TReportMatingList::BirthDate() const {
  // Weighted by young tailed, as is the tailing date, so a row with none tailed has no say in
  // either.
  return Whole(WeightedMean(FItems, [](TMating& M) { return static_cast<float>(M.GetBirthDate()); }, Tailed));
}

double TReportMatingList::TailDate() const {
  return Whole(WeightedMean(FItems, [](TMating& M) { return static_cast<float>(M.GetBirth().GetTailDate()); }, Tailed));
}

int TReportMatingList::TailMateNum() const { return static_cast<int>(Sum(FItems, MatedAtTailing)); }

float TReportMatingList::TailLoss() const {
  return WeightedMean(FItems, [](TMating& M) { return M.GetBirth().GetTailLoss(); }, MatedAtTailing);
}

int TReportMatingList::TailNum() const { return static_cast<int>(Sum(FItems, Tailed)); }

float TReportMatingList::TailPct() const { return Percent(Sum(FItems, Tailed), Sum(FItems, MatedAtTailing)); }

float TReportMatingList::BirthWt() const {
  return WeightedMean(FItems, [](TMating& M) { return M.GetBirthWt(); }, Tailed);
}

double TReportMatingList::WeanDate() const {
  return Whole(WeightedMean(FItems, [](TMating& M) { return static_cast<float>(M.GetWeanDate()); }, MatedAtWeaning));
}

float TReportMatingList::LactDays() const {
  // Unlike the dates this stays fractional: 90 and 95 days with equal numbers of dams give 92.5.
  return WeightedMean(FItems, [](TMating& M) { return static_cast<float>(M.GetLactDays()); }, MatedAtWeaning);
}

int TReportMatingList::WeanMateNum() const { return static_cast<int>(Sum(FItems, MatedAtWeaning)); }

int TReportMatingList::WeanNum() const { return static_cast<int>(Sum(FItems, Weaned)); }

float TReportMatingList::WeanWt() const {
  return WeightedMean(FItems, [](TMating& M) { return M.GetWean().GetWtMean(); }, Weaned);
}

float TReportMatingList::WeanPct() const { return Percent(Sum(FItems, Weaned), Sum(FItems, MatedAtWeaning)); }

float TReportMatingList::WeanLoss() const {
  return WeightedMean(FItems, [](TMating& M) { return M.GetWean().GetWeanLoss(); }, MatedAtWeaning);
}

float TReportMatingList::WeanDamWt() const {
  return WeightedMean(FItems, [](TMating& M) { return M.GetNumbers().GetWeanWt().GetWeight(); }, MatedAtWeaning);
}

float TReportMatingList::LactLWG() const {
  // The gain and the day weights below describe the young, so they are weighted by young weaned
  // and not by dams; with none weaned they are 0.
  return WeightedMean(FItems, [](TMating& M) { return M.LactLWG(); }, Weaned);
}

float TReportMatingList::NinetyDayWt() const {
  return WeightedMean(FItems, [](TMating& M) { return M.NinetyDayWt(); }, Weaned);
}

float TReportMatingList::OneOneFiveDayWt() const {
  return WeightedMean(FItems, [](TMating& M) { return M.OneOneFiveDayWt(); }, Weaned);
}

float TReportMatingList::TwoHundredDayWt() const {
  return WeightedMean(FItems, [](TMating& M) { return M.TwoHundredDayWt(); }, Weaned);
}
