/*
 * Supplies the headers and cells of a mob's live weight table, one row per display month, and
 * takes typed gains and end weights. SetSource comes first, since rows, months and names derive
 * from the mob and calendar it stores. Values are read from the period sets of FTable, while edits
 * go through TLiveWeightTable to the mob. SetCell asks GetCell whether a cell is editable, so
 * display and input follow one rule.
 */
#include "reports/stock/lwt/live_weight_month_table.h"

#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_set.h"

namespace {

constexpr int kNoCalendarRows = 12;
constexpr float kNameColWidth = 0.5f;

}  // namespace

void TLiveWeightMonthTable::SetSource(TMob* AMob, TCalendar* ACal) {
  FMob = AMob;
  FCal = ACal;
  FTable.SetSource(AMob, ACal);
}

int TLiveWeightMonthTable::GetRowCount() const {
  // Without a calendar there are still twelve rows, but GetMonth gives null for each, so GetCell
  // returns them empty.
  return FCal ? FCal->GetDisplay().GetMonths().GetCount() : kNoCalendarRows;
}

const TMonth* TLiveWeightMonthTable::GetMonth(int ARow) const {
  return FCal ? FCal->GetDisplay().GetMonths().GetMonth(ARow) : nullptr;
}

bool TLiveWeightMonthTable::GetShowNames() const {
  if (!FMob || !FCal) return false;
  const TMonthList& months = FCal->GetDisplay().GetMonths();
  return months.GetCount() > 0 &&
         FMob->GetNames().GetHasMultipleValues(months.GetFirst()->GetCode(), months.GetLast()->GetCode());
}

float TLiveWeightMonthTable::GetColWidth(int ACol) const {
  // The name column stays in the numbering at width 0 when hidden, so the other columns keep their
  // indexes.
  if (ACol == 0) return GetShowNames() ? kNameColWidth : 0;
  return 1;
}

std::string TLiveWeightMonthTable::GetHeader(int ARow, int ACol) const {
  static const char* const kHeaders[kHeaderRows][3] = {
      {"Start", "Body", "End"}, {"Live", "Wt.", "Live"}, {"Wt.", "Gain", "Wt."}, {"kg", "", "kg"}};
  if (ACol <= 1) return ARow == 0 ? "Date" : "";
  if (ACol >= kCols || ARow < 0 || ARow >= kHeaderRows) return "";
  // The gain's unit is blank in kHeaders because it depends on the species; with no mob it reads
  // "g/d".
  if (ACol == 3 && ARow == 3) return FMob && FMob->GetSpecies() == spBeef ? "kg/d" : "g/d";
  return kHeaders[ARow][ACol - 2];
}

int TLiveWeightMonthTable::GetNameSpan(int ARow) const {
  const TMonth* month = GetMonth(ARow);
  if (!FMob || !month) return 1;
  return FMob->GetNames().GetDuration(month->GetCode(), FCal->GetDisplay().GetMonths().GetLast()->GetCode());
}

TLiveWeightCell TLiveWeightMonthTable::GetCell(int ARow, int ACol, bool ALocked) const {
  TLiveWeightCell cell;
  const TMonth* month = GetMonth(ARow);
  if (!month) return cell;
  const int code = month->GetCode();
  if (ACol == 0) {
    cell.Header = true;
    if (FMob) cell.Text = FMob->GetNames().GetMostRecent(code);
    return cell;
  }
  if (ACol == 1) {
    cell.Header = true;
    cell.Text = month->GetShortCaption();
    return cell;
  }
  const TMobPeriodSet* set = FTable.GetSet(code, 0);
  if (!set) return cell;
  // A start weight of zero shades only column 2; gain and end weight still show, and can be typed,
  // as long as the set has any stock.
  const bool stocked = set->Any() && (ACol != 2 || set->StartLiveWt() > 0);
  if (!stocked) {
    cell.Shaded = true;
    return cell;
  }
  cell.HasValue = true;
  switch (ACol) {
    case 2:
      cell.Value = set->StartLiveWt();
      cell.Decimals = FMob->GetDisplayLwtDecimals();
      break;
    case 3:
      cell.Value = TLiveWeightTable::ShownGain(*FMob, FMob->GetBwg(code, 0));
      cell.Decimals = TLiveWeightTable::GainDecimals(*FMob);
      cell.Editable = !ALocked;
      break;
    case 4:
      cell.Value = set->EndLiveWt();
      cell.Decimals = FMob->GetDisplayLwtDecimals();
      cell.Editable = !ALocked;
      break;
    default:
      // HasValue was set before the switch, so a column without a value of its own has to take it
      // back.
      cell.HasValue = false;
  }
  return cell;
}

bool TLiveWeightMonthTable::SetCell(int ARow, int ACol, float AValue, bool ALocked) {
  // An editable cell implies that its month and the mob exist, so both can be used below without
  // another check.
  if ((ACol != 3 && ACol != 4) || !GetCell(ARow, ACol, ALocked).Editable) return false;
  const int code = GetMonth(ARow)->GetCode();
  if (ACol == 3)
    TLiveWeightTable::TypeGain(*FMob, code, 0, AValue);
  else
    TLiveWeightTable::TypeLiveWeight(*FMob, code, 0, AValue);
  return true;
}
