/*
 * Answers what a grid and a plot need to know about one mob's live weight over the displayed
 * calendar, reading the model on each call and keeping only two borrowed pointers. SetSource has
 * to run first; until then the table is empty, with twelve blank sub-period columns. Columns map
 * to sub-periods through GetSubMonth, which the widths, spans, cells and edits share. SetGain
 * accepts an edit only where GetCell marks the cell editable, so display and editing follow one
 * rule. Weight spans, weighing markers and the test for editing the initial weight are delegated
 * to a plot model built for the call.
 */
#include "reports/pasture/perf/prod_table.h"

#include "common/app/undo_log.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_data.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "reports/pasture/perf/name_change_lines.h"

namespace {

constexpr float kProdWidthFactor = 5.0f / 4.0f;
constexpr float kMatureShare = 0.8f;  // the axis reaches eight tenths of the mature weight, in whole hundreds, + 100
constexpr float kInitialHeadroom = 1.1f;
constexpr float kNoMobAxisMax = 100;
constexpr float kGramsPerKg = 1000;

}  // namespace

// The calendar is taken from the mob here only, so a mob that gets another calendar has to be set
// again.
void TProdTable::SetSource(TMob* AMob) {
  FMob = AMob;
  FCal = AMob ? AMob->GetCal() : nullptr;
}

TMobPeriodList* TProdTable::AllUnits() const { return FMob ? FMob->GetMobPeriods().GetByUnit(-1) : nullptr; }

float TProdTable::GetTotWidth() const {
  return FCal ? static_cast<float>(FCal->GetDisplay().GetSubMonths().GetTotalWidth()) * kProdWidthFactor : 0;
}

// Without a calendar twelve sub-period columns are assumed, giving 14 in all; GetSubMonth answers
// null for them, so GetColWidth makes them 0 wide.
int TProdTable::GetColCount() const { return (FCal ? FCal->GetDisplay().GetSubMonths().GetCount() : 12) + 2; }

const TMonth* TProdTable::GetSubMonth(int ACol) const {
  if (!FCal || ACol < 2) return nullptr;
  return FCal->GetDisplay().GetSubMonths().GetMonth(ACol - 2);
}

// The margin is split 2:1. Sub-periods 12 wide in total give a table 15 wide and a margin of 3, so
// columns 0 and 1 are 2 and 1 wide and fill the rest exactly.
double TProdTable::GetColWidth(int ACol) const {
  if (ACol == 0) return GetMarginWidth() * 2 / 3;
  if (ACol == 1) return GetMarginWidth() / 3;
  const TMonth* month = GetSubMonth(ACol);
  return month ? month->GetWidth() : 0;
}

int TProdTable::GetColSpan(int ACol) const {
  const TMonth* month = GetSubMonth(ACol);
  return month && month->GetSubCode() == 1 ? 3 : 1;
}

float TProdTable::GetAxisMax() const {
  if (!FMob) return kNoMobAxisMax;
  const float mature = FMob->GetMatureLwt();
  // The inner cast drops the part below a whole hundred: a mature weight of 550 gives 440, then 4,
  // so the axis ends at 500; 60 gives 48, then 0, so it ends at 100.
  float max = static_cast<float>(static_cast<int>(kMatureShare * mature / 100)) * 100 + 100;
  const float initial = FMob->GetEvents().GetInitialEvent().GetAdult().GetLiveWt() * kInitialHeadroom;
  if (initial > max) max = initial;
  return max;
}

std::string TProdTable::GetGainCaption() const {
  return FMob && FMob->GetSpecies() != spSheep ? "BWG (kg/d)" : "BWG (g/d)";
}

// Each branch returns once its cell is complete, and fields it does not touch keep the defaults of
// TProdCell, so a row outside the table yields a blank cell. ALocked affects Editable alone.
TProdCell TProdTable::GetCell(int ARow, int ACol, bool ALocked) const {
  TProdCell cell;
  if (ACol == 0) {
    if (ARow == 1) cell.Text = "Lwt (kg)";
    if (ARow == 2) cell.Text = GetGainCaption();
    return cell;
  }
  TMobPeriodList* periods = AllUnits();
  if (ACol == 1) {
    if (ARow == 0) cell.Text = "Start";
    if (ARow != 1 || !periods || !FCal) return cell;
    cell.Selectable = true;
    // The opening weight is looked up for the first display month as a whole (part 0), so it stays
    // the same when that month is expanded.
    const TMonth* first = FCal->GetDisplay().GetMonths().GetFirst();
    const TMobPeriodSet* set = first ? periods->GetMonthByCode(first->GetCode(), 0) : nullptr;
    const TMobPeriod* period = set ? set->First() : nullptr;
    if (!period || !period->GetAny()) {
      cell.NoAnimals = true;
      return cell;
    }
    cell.HasValue = true;
    cell.Value = period->GetStartLiveWt();
    cell.Decimals = FMob->GetDisplayLwtDecimals();
    return cell;
  }
  const TMonth* month = GetSubMonth(ACol);
  if (!month) return cell;
  if (ARow == 0) {
    cell.Text = month->GetInitial();
    return cell;
  }
  const TMobPeriodSet* set = periods ? periods->GetMonthByCode(month->GetCode(), month->GetSubCode()) : nullptr;
  if (ARow == 1) {
    cell.Selectable = true;
    // Only the last period counts for the end weight, while row 2 asks the set as a whole; a
    // sub-period can therefore lack a weight and still show a gain.
    const TMobPeriod* last = set ? set->Last() : nullptr;
    if (!last || !last->GetAny()) {
      cell.NoAnimals = true;
      return cell;
    }
    cell.HasValue = true;
    cell.Value = last->GetEndLiveWt();
    cell.Decimals = FMob->GetDisplayLwtDecimals();
    return cell;
  }
  if (ARow != 2) return cell;
  if (!set || !set->Any()) {
    cell.NoAnimals = true;
    return cell;
  }
  const bool sheep = FMob->GetSpecies() == spSheep;
  cell.HasValue = true;
  // The model holds the gain in kilograms, so 0.25 becomes 250 for sheep; SetGain divides by the
  // same factor on the way back.
  cell.Value = sheep ? set->AvgBodyWtGain2() * kGramsPerKg : set->AvgBodyWtGain2();
  cell.Decimals = sheep ? 0 : 1;
  cell.Editable = !ALocked;
  cell.Selectable = true;
  return cell;
}

bool TProdTable::SetGain(int ACol, float AValue, bool ALocked) {
  // This test also guards the lines below: an editable cell implies a mob, a calendar and a month,
  // so none of them is checked again.
  if (!GetCell(2, ACol, ALocked).Editable) return false;
  const TMonth& month = *GetSubMonth(ACol);
  if (TUndoLog* log = FindUndoLog()) log->Add("", "Weight Gain", FMob->GetName());
  // The snapshot has to precede SetBwg, or it would hold the new gain and not the one being
  // replaced.
  if (TFarmData* farms = FindFarmData()) farms->SaveSnapshot();
  FMob->SetBwg(month.GetCode(), month.GetSubCode(), FMob->GetSpecies() == spSheep ? AValue / kGramsPerKg : AValue);
  return true;
}

bool TProdTable::ToggleExpanded(int ACol) {
  const TMonth* month = GetSubMonth(ACol);
  if (!month) return false;
  // Only the month code is used, so a click on any third of an expanded month folds the whole
  // month.
  FCal->SetExpanded(month->GetCode(), !FCal->GetExpanded(month->GetCode()));
  return true;
}

std::vector<TLiveWeightSpan> TProdTable::Spans() const { return TLiveWeightPlotModel(FMob, FCal, false).Spans(); }

bool TProdTable::GetShowPregnancy() const {
  return FMob && FCal && FMob->GetCanBeMated(FCal->GetDisplay().GetEndDate());
}

std::vector<TLiveWeightMarker> TProdTable::Markers() const {
  return TLiveWeightPlotModel(FMob, FCal, false).Markers();
}

bool TProdTable::GetCanEditInitial() const { return TLiveWeightPlotModel(FMob, FCal, false).GetCanEditInitial(); }

std::vector<TLiveWeightHandle> TProdTable::Handles() const {
  std::vector<TLiveWeightHandle> handles;
  TMobPeriodList* periods = AllUnits();
  if (!periods || !FCal) return handles;
  const bool canEditInitial = GetCanEditInitial();
  const TMonthRange& display = FCal->GetDisplay();
  const TMonthList& months = display.GetMonths();
  const TMonthList& subMonths = display.GetSubMonths();
  // Days are counted over whole months but placed by the sub-months, so an expanded month pushes
  // later handles right: its thirds take 3 × 0.7 = 2.1 and not 1.
  int day = 0;
  for (int i = 0; i < months.GetCount(); ++i) {
    const TMonth& month = *months.GetMonth(i);
    const int code = month.GetCode();
    const TMobPeriodSet* set = periods->GetMonthByCode(code, 0);
    const TMobPeriod* first = set ? set->First() : nullptr;
    if (set && set->Any() && (i > 0 || canEditInitial) && first && first->GetInitialNumber() > 0)
      handles.push_back({code, subMonths.GetWidthByDay(day), first->GetStartLiveWt(), FMob->GetFixedStartLwt(code)});
    // Added for a month without a handle too, or the handles after it would sit too far left.
    day += month.GetDays();
  }
  return handles;
}

std::vector<double> TProdTable::NameChanges() const {
  return FMob && FCal ? NameChangeWidths(*FMob, *FCal) : std::vector<double>{};
}
