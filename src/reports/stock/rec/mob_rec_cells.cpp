/*
 * Fills two tables about the mobs of an enterprise: the reconciliation of head from opening to
 * closing, and the head of each mob at the end of each month. Update must come first; it copies
 * the month codes, labels and head counts, but keeps only a pointer to the reconciliation data,
 * which must therefore live until the next Update. Both tables have one row per row of that data,
 * in the same order. The free functions decide which reconciliation cells can be edited and which
 * events stand behind a column.
 */
#include "reports/stock/rec/mob_rec_cells.h"

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/events/mob_event_type.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "reports/stock/rec/wr_data.h"

namespace {

// The 1 is widened to 64 bits before the shift, so event types above 31 work; a type must be below
// 64.
constexpr uint64_t EventBit(int AType) { return uint64_t{1} << AType; }

}  // namespace

// Gathers what the edit rules depend on, so that MobRecEditable can decide without the mob.
// Without a calendar, RangeStartsAtRun keeps its default.
TMobRecEditFacts MobRecEditFacts(const TMob& AMob, bool ALocked, bool AOffFarmTransfers) {
  TMobRecEditFacts facts;
  facts.Locked = ALocked;
  facts.LongTerm = AMob.GetLongTerm();
  facts.MixedAge = AMob.GetMixedAge();
  facts.OpenStateNone = AMob.GetOpenState() == osNone;
  if (const TCalendar* cal = AMob.GetCal())
    facts.RangeStartsAtRun = cal->GetDisplay().GetStart1Code() == cal->GetRun().GetStart1Code();
  facts.OffFarmTransfers = AOffFarmTransfers;
  facts.Ownership = AMob.GetOwnership();
  return facts;
}

// A lock overrides everything else. Weans (3) and the closing number (9) fall to the default and
// can't be edited here.
bool MobRecEditable(int ACol, const TMobRecEditFacts& AFacts) {
  if (AFacts.Locked) return false;
  switch (ACol) {
    case 1:
      return AFacts.LongTerm && !AFacts.MixedAge;
    case 2:
      // An opening number can be entered only where the display range starts with the run; in a
      // later range the opening follows from earlier months.
      return AFacts.OpenStateNone && AFacts.RangeStartsAtRun;
    case 4:
    case 8:
      return true;
    case 5:
    case 6:
      return AFacts.Ownership == osNormal;
    case 7:
      // Mobs with another ownership take transfers in where normal ones have purchases and sales;
      // a normal mob needs off-farm transfers switched on.
      return AFacts.Ownership != osNormal || AFacts.OffFarmTransfers;
    default:
      return false;
  }
}

const char* MobRecUndoCaption(int ACol) {
  static const char* const kCaptions[TMobRecCells::kRecColCount] = {
      "", "Open State", "Initials", "Weans", "Deaths", "Purchases", "Sales", "Transfers In", "Transfers Out", ""};
  return ACol >= 0 && ACol < TMobRecCells::kRecColCount ? kCaptions[ACol] : "";
}

// Gives a mask with one bit per event type, so a column can stand for several: deaths (4) also
// cover lost and found animals. The name and open state columns have no events and give 0.
uint64_t MobRecEventFilter(int ACol) {
  switch (ACol) {
    case 2:
      return EventBit(etMonthInitial);
    case 3:
      return EventBit(etWeanIn);
    case 4:
      return EventBit(etDeath) | EventBit(etLost) | EventBit(etFound);
    case 5:
      return EventBit(etPurchase);
    case 6:
      return EventBit(etSale);
    case 7:
      return EventBit(etTransferIn);
    case 8:
      return EventBit(etTransferOut);
    case 9:
      return EventBit(etMonthFinal);
    default:
      return 0;
  }
}

// Rebuilds all the cached months from scratch. FData has to be set before the row loop, since
// RowCount and MobOfRow read it.
void TMobRecCells::Update(const TWRData* AData, const TCalendar* ACal, TEnterprise* AEnterprise, bool ALongTerm,
                          bool ALocked, bool AOffFarmTransfers) {
  FData = AData;
  FLongTerm = ALongTerm;
  FLocked = ALocked;
  FOffFarmTransfers = AOffFarmTransfers;
  FWideName = AData ? AData->LongestName() : std::string();
  FMonthCodes.clear();
  FMonthEras.clear();
  FMonthLabels.clear();
  FMobMonths.clear();
  FTotalMonths.clear();
  if (ACal) {
    const TMonthList& months = ACal->GetDisplay().GetMonths();
    // More than 14 columns leave too little room for full captions: 14 months show end captions,
    // 15 show initials.
    const bool initials = months.GetCount() > 14;
    for (int i = 0; i < months.GetCount(); ++i) {
      const TMonth& month = *months.GetMonth(i);
      FMonthCodes.push_back(month.GetCode());
      FMonthEras.push_back(month.GetEra());
      FMonthLabels.push_back(initials ? month.GetInitial() : month.GetEndCaption());
    }
  }
  for (int r = 0; r < RowCount(); ++r) {
    // A row of zeros is added before the mob is looked up, so that a row without a mob still takes
    // its place and FMobMonths stays in step with the data rows.
    std::vector<int32_t>& heads = FMobMonths.emplace_back(FMonthCodes.size(), 0);
    TMob* mob = MobOfRow(r);
    TMobPeriodList* periods = mob ? mob->GetMobPeriods().GetAllUnits() : nullptr;
    if (!periods) continue;
    // The last period of the month gives the number at its end. Months without stock keep their 0,
    // which the cells show as blank.
    for (size_t m = 0; m < FMonthCodes.size(); ++m)
      if (const TMobPeriodSet* set = periods->GetMonthByCode(FMonthCodes[m], 0); set && set->GetAny())
        heads[m] = set->Last()->GetNumber();
  }
  // Sized before the early return, so that MonthTotalCell can index it even without an enterprise.
  FTotalMonths.assign(FMonthCodes.size(), 0);
  TStockPeriodList* stock = AEnterprise ? AEnterprise->GetStockPeriods().GetAllUnits() : nullptr;
  if (!stock) return;
  // The total comes from the enterprise's own stock periods, with stock off the farm included, and
  // is not a sum of the rows above it.
  for (size_t m = 0; m < FMonthCodes.size(); ++m)
    if (const TStockPeriodSet* set = stock->GetMonthByCode(FMonthCodes[m], 0); set && set->GetAny())
      FTotalMonths[m] = set->Last()->GetData().GetInclOffFarm().GetNumber().GetDaily();
}

int TMobRecCells::RowCount() const { return FData ? FData->Count() : 0; }

int TMobRecCells::MonthCode(int AIndex) const {
  return AIndex >= 0 && AIndex < MonthCount() ? FMonthCodes[static_cast<size_t>(AIndex)] : 0;
}

// Gives null both for a row out of range and for a row whose owner is something other than a mob,
// so callers need only one test.
TMob* TMobRecCells::MobOfRow(int ARow) const {
  return ARow >= 0 && ARow < RowCount() ? dynamic_cast<TMob*>(FData->GetRow(ARow).Owner) : nullptr;
}

// The open state column gets width 0 unless the enterprise is long-term, which hides it while the
// column numbers stay the same for the other methods.
void TMobRecCells::RecColumn(TReportCell& ACell) const {
  const int col = ACell.Col();
  if (col == 0) ACell.SetColWidth(3);
  if (col == 1) ACell.SetColWidth(FLongTerm ? 2 : 0);
  if (col == kRecColCount - 1) ACell.Frame().Right().Shadow();
}

void TMobRecCells::RecHeaderCell(TReportCell& ACell) const {
  static const char* const kTop[kRecColCount] = {"Mob", "Aged from", "Open", "Wean",     "Die",
                                                 "Buy", "Sell",      "Transfer", "", "Close"};
  const int col = ACell.Col();
  const int row = ACell.Row();
  RecColumn(ACell);
  // "Transfer" is a heading over two columns, with "In" and "Out" below it; the other columns have
  // one heading over both rows.
  if (col == 7 || col == 8) {
    if (row == 0 && col == 7) {
      ACell.SetText("Transfer");
      ACell.SetColSpan(2);
    }
    if (row == 1) ACell.SetText(col == 7 ? "In" : "Out");
    return;
  }
  if (row == 0) {
    ACell.SetText(kTop[col]);
    ACell.SetRowSpan(2);
  }
}

void TMobRecCells::RecValue(TReportCell& ACell, const TWRRow& ARow) const {
  ACell.SetBlankZero(true);
  ACell.SetDecimals(0);
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("0000");
  // Indexed by column, so the order must match the headings and the columns of MobRecEventFilter.
  // The first two entries are null because name and open state are not numbers.
  const TWREvent* const columns[kRecColCount] = {nullptr,         nullptr,      &ARow.Open,        &ARow.WeanIn,
                                                 &ARow.Died,      &ARow.Bought, &ARow.Sold,        &ARow.TransferIn,
                                                 &ARow.TransferOut, &ARow.Close};
  if (const TWREvent* value = columns[ACell.Col()]) ACell.SetAsFloat(value->Adult.TotNumber);
}

void TMobRecCells::RecDataCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  RecColumn(ACell);
  // Remains only where nothing replaces it, such as in a row beyond the data.
  ACell.SetText("-");
  if (row < 0 || row >= RowCount()) return;
  const TWRRow& data = FData->GetRow(row);
  TMob* mob = MobOfRow(row);
  ACell.SetState(csSelectable);
  if (col == 0) {
    ACell.SetText(data.Name);
    ACell.SetAlignment(caCenterLeft);
    ACell.SetShrinkText(true);
    ACell.SetWideStr(FWideName);
    return;
  }
  // A row without a mob gets default facts, which never make it editable because the last test
  // asks for the mob as well.
  const TMobRecEditFacts facts = mob ? MobRecEditFacts(*mob, FLocked, FOffFarmTransfers) : TMobRecEditFacts{};
  if (col == 1) {
    ACell.SetAlignment(caCenter);
    ACell.SetText("");
    if (!mob || !FLongTerm) {
      ACell.SetState(csDisplay);
      return;
    }
    // A mixed-age mob has no single starting age, so the cell stays empty and gets no menu, though
    // it can still be selected.
    if (facts.MixedAge) return;
    const std::string state = mob->GetOpenStateAsString();
    // "None" is left out of the cell, but the menu is still filled so that a state can be picked.
    if (state != "None") ACell.SetText(state);
    ACell.SetStyle(csList);
    mob->FillOpenStateMenu(ACell.Items());
  } else {
    RecValue(ACell, data);
  }
  // Comes last so that it overrides the selectable state set above, and only for cells that pass
  // the edit rules.
  if (mob && MobRecEditable(col, facts)) {
    ACell.SetState(csEditable);
    ACell.SetColor(kDataRowColor);
  }
}

void TMobRecCells::RecTotalCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  RecColumn(ACell);
  ACell.Frame().Bottom().Shadow();
  if (col == 0) ACell.SetText("Total");
  if (col >= 2 && FData) RecValue(ACell, FData->Total());
}

// Clears the frame before setting the sides, so callers add their top and bottom lines afterwards.
// Column 0 holds the name and months run from column 1, so the last month is in column
// MonthCount().
void TMobRecCells::MonthBorders(TReportCell& ACell) const {
  const int col = ACell.Col();
  ACell.Frame().SetVisible(false);
  if (col == 0 || col == 1) ACell.Frame().Left().Show();
  if (col == 0) ACell.Frame().Right().Show();
  if (col == MonthCount()) ACell.Frame().Right().Shadow();
  if (col == 0) ACell.SetColWidth(3);
  ACell.SetBlankZero(true);
  ACell.SetDecimals(0);
  ACell.SetWideStr("0000");
  ACell.SetAlignment(col == 0 ? caCenterLeft : caCenterRight);
}

void TMobRecCells::MonthHeaderCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  MonthBorders(ACell);
  ACell.SetColor(kHeaderCellColor);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Show();
  ACell.SetAlignment(caCenter);
  if (col == 0)
    ACell.SetText("Mob");
  else if (col <= MonthCount())
    ACell.SetText(FMonthLabels[static_cast<size_t>(col - 1)]);
}

// Column 1 is month 0; the name column and columns past the last month have no era.
TMonthEra TMobRecCells::MonthEra(int ACol) const {
  return ACol >= 1 && ACol <= static_cast<int>(FMonthEras.size()) ? FMonthEras[static_cast<size_t>(ACol - 1)] : meNone;
}

// Reads only what Update stored, with no period looked up while drawing.
void TMobRecCells::MonthDataCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  MonthBorders(ACell);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == RowCount() - 1) ACell.Frame().Bottom().Show();
  ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  ACell.SetState(csSelectable);
  if (row < 0 || row >= RowCount()) return;
  if (col == 0) {
    ACell.SetText(FData->GetRow(row).Name);
    ACell.SetWideStr(FWideName);
  } else if (col <= MonthCount()) {
    ACell.SetAsFloat(FMobMonths[static_cast<size_t>(row)][static_cast<size_t>(col - 1)]);
  }
}

// The row colour is the opposite of the last mob row's: with 3 mobs that row has index 2 and is
// plain, so the total is shaded; with 4 it is the other way round.
void TMobRecCells::MonthTotalCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  MonthBorders(ACell);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Shadow();
  // The stripes go on below the last mob row.
  ACell.SetColor((RowCount() - 1) % 2 == 1 ? kDataRowColor : GetRowShadingColor(ACell.Preview()));
  if (col == 0) {
    ACell.SetText("Total");
    ACell.SetAlignment(caCenter);
  } else if (col <= MonthCount()) {
    ACell.SetAsFloat(FTotalMonths[static_cast<size_t>(col - 1)]);
  }
}
