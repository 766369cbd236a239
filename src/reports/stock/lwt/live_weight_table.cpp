/*
 * Supplies the cells, widths and edits of a live-weight table straight from the mob and calendar.
 * A column is first resolved to a display sub-month by GetSubMonth, and that month's code and
 * sub-code then select the period set or gain to read or write. SetCell asks GetCell whether the
 * cell is editable, so display and editing follow one rule. The static Type methods record the
 * undo step before they change the mob, and convert gains back from the shown unit to kg/d.
 */
#include "reports/stock/lwt/live_weight_table.h"

#include "common/app/undo_log.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_data.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"

namespace {

constexpr int kNoCalendarMaxCol = 12;
constexpr float kTableWidthFactor = 5.0f / 4.0f;

// Call this before changing the mob, so that the snapshot holds the state before the edit. The log
// and the farm data are looked up separately; if one is absent its step is skipped and the edit
// still goes ahead.
void RecordEdit(const char* AElement, const TMob& AMob) {
  if (TUndoLog* log = FindUndoLog()) log->Add("", AElement, AMob.GetName());
  if (TFarmData* farms = FindFarmData()) farms->SaveSnapshot();
}

}  // namespace

void TLiveWeightTable::SetSource(TMob* AMob, TCalendar* ACal) {
  FMob = AMob;
  FCal = ACal;
}

// Twelve whole months of width 1 give 15: 12 for the months and 3 for the left margin, which
// GetColWidth splits into 2 and 1.
float TLiveWeightTable::GetTotWidth() const {
  return FCal ? static_cast<float>(FCal->GetDisplay().GetSubMonths().GetTotalWidth()) * kTableWidthFactor : 0;
}

// This is the highest column index, not a count: 12 sub-months fill columns 2 to 13, so the result
// is 13.
int TLiveWeightTable::GetMaxCol() const {
  return FCal ? FCal->GetDisplay().GetSubMonths().GetCount() + 1 : kNoCalendarMaxCol;
}

float TLiveWeightTable::GetColWidth(int ACol) const {
  const float margin = GetLeftMarginWidth();
  if (ACol == 0) return margin * 2 / 3;
  if (ACol == 1) return margin / 3;
  const TMonth* month = GetSubMonth(ACol);
  return month ? static_cast<float>(month->GetWidth()) : 0;
}

const TMonth* TLiveWeightTable::GetSubMonth(int ACol) const {
  if (!FCal || ACol < 2) return nullptr;
  return FCal->GetDisplay().GetSubMonths().GetMonth(ACol - 2);
}

// Sub-code 1 marks the first part of an expanded month; whole months, later parts and label
// columns take a single column.
int TLiveWeightTable::GetColSpan(int ACol) const {
  const TMonth* month = GetSubMonth(ACol);
  return month && month->GetSubCode() == 1 ? 3 : 1;
}

TMobPeriodList* TLiveWeightTable::GetPeriods() const {
  return FMob ? FMob->GetMobPeriods().GetByUnit(-1) : nullptr;
}

TMobPeriodSet* TLiveWeightTable::GetSet(int ACode, int ASub) const {
  TMobPeriodList* periods = GetPeriods();
  return periods ? periods->GetMonthByCode(ACode, ASub) : nullptr;
}

std::string TLiveWeightTable::GetGainCaption() const {
  return FMob && FMob->GetSpecies() == spBeef ? "Body Wt Gain kg/d" : "BWG g/d";
}

// TypeGain does the reverse, so a change of unit or species rule here must be made there and in
// GainDecimals as well.
float TLiveWeightTable::ShownGain(const TMob& AMob, float AKgPerDay) {
  return AMob.GetSpecies() == spBeef ? AKgPerDay : AKgPerDay * 1000;
}

int TLiveWeightTable::GainDecimals(const TMob& AMob) { return AMob.GetSpecies() == spBeef ? 1 : 0; }

TLiveWeightCell TLiveWeightTable::GetCell(int ARow, int ACol, bool ALocked) const {
  TLiveWeightCell cell;
  if (ACol == 0 || ACol == 1) {
    cell.Header = true;
    if (ARow == 0 && ACol == 1) cell.Text = "Start";
    if (ARow == 1 && ACol == 0) cell.Text = "Live Wt kg";
    if (ARow == 2 && ACol == 0) cell.Text = GetGainCaption();
    // The opening weight is shown but Editable stays false, so SetCell refuses a value typed here.
    if (ARow == 1 && ACol == 1 && FMob) {
      if (TMobPeriodList* periods = GetPeriods()) {
        cell.HasValue = true;
        cell.Value = periods->GetDisplay().StartLiveWt();
        cell.Decimals = FMob->GetDisplayLwtDecimals();
      }
    }
    return cell;
  }
  const TMonth* month = GetSubMonth(ACol);
  if (!month) return cell;
  if (ARow == 0) {
    cell.Header = true;
    cell.Text = month->GetInitial();
    return cell;
  }
  const TMobPeriodSet* set = FMob ? GetSet(month->GetCode(), month->GetSubCode()) : nullptr;
  // A missing set leaves the cell blank, while a set without animals is shaded; neither can be
  // edited.
  if (!set) return cell;
  if (!set->Any()) {
    cell.Shaded = true;
    return cell;
  }
  cell.HasValue = true;
  cell.Editable = !ALocked;
  if (ARow == 1) {
    cell.Value = set->EndLiveWt();
    cell.Decimals = FMob->GetDisplayLwtDecimals();
  } else {
    cell.Value = ShownGain(*FMob, FMob->GetBwg(month->GetCode(), month->GetSubCode()));
    cell.Decimals = GainDecimals(*FMob);
  }
  return cell;
}

void TLiveWeightTable::TypeLiveWeight(TMob& AMob, int ACode, int ASub, float ALiveWt) {
  RecordEdit("Live Weight", AMob);
  AMob.SetTargetLwt2(ACode, ASub, ALiveWt);
}

void TLiveWeightTable::TypeGain(TMob& AMob, int ACode, int ASub, float ATyped) {
  RecordEdit("Weight Gain", AMob);
  // For species other than beef the typed figure is grams, so 850 is stored as 0.85 kg/d.
  AMob.SetBwg(ACode, ASub, AMob.GetSpecies() == spBeef ? ATyped : ATyped / 1000);
}

bool TLiveWeightTable::SetCell(int ARow, int ACol, float AValue, bool ALocked) {
  // The row range is tested here because GetCell treats any month-column row other than 0 and 1 as
  // the gain row. An editable cell also proves that the mob, the calendar and the sub-month exist,
  // which the dereferences below rely on.
  if (ARow < 1 || ARow > kMaxRow || !GetCell(ARow, ACol, ALocked).Editable) return false;
  const TMonth& month = *GetSubMonth(ACol);
  if (ARow == 1)
    TypeLiveWeight(*FMob, month.GetCode(), month.GetSubCode(), AValue);
  else
    TypeGain(*FMob, month.GetCode(), month.GetSubCode(), AValue);
  return true;
}

double TLiveWeightTable::GetTargetDay(int ACol) const {
  const TMonth* month = GetSubMonth(ACol);
  return month ? month->GetEndDate() : 0;
}

bool TLiveWeightTable::ToggleExpanded(int ACol) {
  const TMonth* month = GetSubMonth(ACol);
  if (!month) return false;
  // The code is copied first because toggling changes the display sub-months. Columns after this
  // month shift, so column numbers held from before the call may mean other months. Clicking any
  // part of an expanded month folds the whole month.
  const int code = month->GetCode();
  FCal->SetExpanded(code, !FCal->GetExpanded(code));
  return true;
}
