/*
 * Turns a mob's diet into the rows, cell contents and plot bands of an intake editor, and writes
 * typed values back to the model. SetSource comes first and BuildRows second, because the cell,
 * edit and click methods look their row up in FRows and then read the figures straight from the
 * model. FUnit, FUtil and FLocation are shared by table, plot and edits, so a typed intake is
 * stored in the measure in which it was shown. No edit rebuilds the rows, so BuildRows has to run
 * again after a feed is added or deleted, before the old item pointers and indexes are used.
 */
#include "reports/pasture/perf/intake_table.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "common/app/undo_log.h"
#include "common/text/text_utils.h"
#include "controls/grid/report_cell.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/feed/diet_item.h"
#include "model/feed/diet_sub_item.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/mob_intake.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "reports/pasture/perf/name_change_lines.h"

namespace {

// A fifth of the widened total equals a quarter of the months' own width, so margin and months
// fill the total exactly: twelve whole months give 12 x 5/4 = 15, of which 3 are margin and 12 are
// months.
constexpr float kIntakeWidthFactor = 5.0f / 4.0f;
// The caption columns' shares of the margin: caption, label, value, button.
constexpr double kCaptionShares[TIntakeTable::kCaptionCols] = {3.0 / 7, 2.0 / 7, 1.0 / 7, 1.0 / 7};
constexpr float kMEPerDM = 10;  // the plot's top in MJ ME is ten times that in kg DM

// A missing set counts as no animals, which blanks the intake cells and refuses edits. Any
// location other than 1 is read as the field.
bool NoAnimalsAt(const TMobPeriodSet* ASet, int ALocation) {
  if (!ASet) return true;
  return ALocation == 1 ? !ASet->AnyShed() : !ASet->AnyField();
}

bool NoAnimalsAt(const TMobPeriod& APeriod, int ALocation) {
  return ALocation == 1 ? !APeriod.GetAnyShed() : !APeriod.GetAnyField();
}

// A month cell of a row whose figures are the supplement's whole month: the first third of an expanded month spans
// the month's three columns.
void SpanWholeMonth(TReportCell& ACell, const TMonth& AMonth) {
  if (AMonth.GetSubCode() == 1) ACell.SetColSpan(3);
}

}  // namespace

// The sign is dropped before the comparison, so a closing figure of -42.5 keeps its decimal while
// -250 shows none.
int InventoryDecimals(float AValue) { return std::fabs(AValue) < 100 ? 1 : 0; }

// The limits belong to the coarser side: 9.5 gets two decimals, 10 gets one and 100 gets none.
int OpeningDecimals(float AValue) {
  const float size = std::fabs(AValue);
  return size < 10 ? 2 : size < 100 ? 1 : 0;
}

// FRows is left alone here, so the rows still point at the former mob's diet items until BuildRows
// runs.
void TIntakeTable::SetSource(TMob* AMob) {
  FMob = AMob;
  FPlan = AMob ? AMob->GetAncestor<TPlan>() : nullptr;
  FFarm = AMob ? AMob->GetAncestor<TFarm>() : nullptr;
  FCal = AMob ? AMob->GetCal() : nullptr;
}

// The starting 5 also serves when there is no mob or its species has no case. For beef the top is
// 20 in kg DM and 20 x 10 = 200 in MJ ME.
float TIntakeTable::GetMax() const {
  float max = 5;
  if (FMob) {
    switch (FMob->GetSpecies()) {
      case spSheep: max = 5; break;
      case spBeef: max = 20; break;
      case spDeer: max = 10; break;
      case spDairy: max = 20; break;
    }
  }
  return FUnit == 1 ? max * kMEPerDM : max;
}

// Without a calendar the width is 0, and so is the margin derived from it.
float TIntakeTable::GetTotWidth() const {
  return FCal ? static_cast<float>(FCal->GetDisplay().GetSubMonths().GetTotalWidth()) * kIntakeWidthFactor : 0;
}

// The fallback of 12 keeps the column count at 12 + 4 = 16 while no calendar is set.
int TIntakeTable::GetSubCount() const { return FCal ? FCal->GetDisplay().GetSubMonths().GetCount() : 12; }

// Month columns start after the four caption columns, so column 4 is sub-month 0. Callers rely on
// null for a caption column or a missing calendar.
const TMonth* TIntakeTable::GetSubMonth(int ACol) const {
  if (!FCal || ACol < kCaptionCols) return nullptr;
  return FCal->GetDisplay().GetSubMonths().GetMonth(ACol - kCaptionCols);
}

double TIntakeTable::GetColWidth(int ACol) const {
  if (ACol >= 0 && ACol < kCaptionCols) return GetMarginWidth() * kCaptionShares[ACol];
  const TMonth* month = GetSubMonth(ACol);
  return month ? month->GetWidth() : 0;
}

// The plot has one margin column where the table has four, so its months start at column 1. The
// four caption shares add up to 7/7 of the same margin, which keeps the months of plot and table
// aligned.
double TIntakeTable::GetPlotColWidth(int ACol) const {
  if (ACol == 0) return GetMarginWidth();
  if (!FCal) return 0;
  const TMonth* month = FCal->GetDisplay().GetSubMonths().GetMonth(ACol - 1);
  return month ? month->GetWidth() : 0;
}

TMobPeriodList* TIntakeTable::AllUnits() const { return FMob ? FMob->GetMobPeriods().GetByUnit(-1) : nullptr; }

// A row outside the list reads as irtNull2, so callers may ask for the row above the first one
// without a check.
TIntakeRowType TIntakeTable::GetRowType(int ARow) const {
  const TIntakeRow* row = FRows.GetRow(ARow);
  return row ? row->FRowType : irtNull2;
}

void TIntakeTable::BuildRows(int ASelRow) {
  TIntakeRowType selType = irtNull1;
  const TDietItem* selItem = nullptr;
  // The selection has to be noted before Clear frees the rows. The item pointer kept here is only
  // compared with the current diet, not followed, as the item may have been deleted since.
  if (const TIntakeRow* selected = FRows.GetRow(ASelRow)) {
    selType = selected->FRowType;
    selItem = selected->FDietItem;
  }
  FRows.Clear();
  FRows.Add(irtHeader).FSelectable = false;
  if (FPlan && !FPlan->GetSupps().GetIntact()) FPlan->GetSupps().Refresh();

  // The noted item counts only while it is still in the diet: a deleted item's row must not be followed.
  TDietItem* item = nullptr;
  if (FMob) {
    const TMobIntake& intake = FMob->GetIntake();
    for (int i = 0; i < intake.GetCount(); ++i) {
      TDietItem* diet = intake.GetDietItem(i);
      TIntakeRow& row = FRows.Add(diet->GetIsPasture() ? irtPasture : irtFeed);
      row.FCaption = diet->GetCaption();
      row.FDietItem = diet;
      row.FColor = diet->GetColor();
      row.FFeedIndex = i;
      // Diet item i sits in row i + 1 because the header is row 0. The position wins over the
      // noted item: with ASelRow 2 the second diet item is selected, even if another item stood
      // there before.
      if (ASelRow == i + 1) {
        selType = row.FRowType;
        selItem = diet;
      }
      if (diet == selItem) item = diet;
    }
  }
  TIntakeRow& total = FRows.Add(irtTotal);
  total.FCaption = "Total";
  total.FSelectable = false;

  // When the selected row is one of the supplement's own lower rows, its type and item come from
  // the noted selection, so clicking there keeps the same supplement shown.
  const bool supplement = item && !item->GetIsPasture() &&
                          (selType == irtFeed || selType == irtInventory2 || selType == irtInventory ||
                           selType == irtPurchase);
  FLabel1.clear();
  FLabel2.clear();
  const TFeed* feed = supplement ? item->GetFeed() : nullptr;
  if (feed) {
    std::string label = feed->GetCaption();
    if (const std::string unit = feed->GetShortUnitName(); !unit.empty()) label += " (" + unit + ")";
    std::tie(FLabel1, FLabel2) = SplitInTwoLines(label);
  }
  // Two closing rows are added in every case, so the table has the diet count plus 4 rows: three
  // items give 7. No supplement gives the blank pair, a feed that cannot be bought gives
  // irtInventory2 over irtInventory, and otherwise irtPurchase stands over irtInventory.
  TIntakeRow& first = FRows.Add(!supplement ? irtNull1 : feed && !feed->GetCanBuy() ? irtInventory2 : irtPurchase);
  TIntakeRow& second = FRows.Add(supplement ? irtInventory : irtNull2);
  for (TIntakeRow* row : {&first, &second}) {
    row->FSelectable = false;
    if (supplement) {
      row->FDietItem = item;
      row->FColor = item->GetColor();
    }
  }
  if (supplement) {
    first.FCaption = FLabel1;
    second.FCaption = FLabel2;
  }
}

std::vector<std::string> TIntakeTable::FeedChoices() const {
  std::vector<std::string> captions;
  if (FFarm && FMob) {
    const TFeedList& feeds = FFarm->GetFeeds();
    for (int i = 0; i < feeds.GetCount(); ++i) {
      const TFeed* feed = feeds.GetFeed(i);
      if (feed->GetFeedClass() != fcCashCrop && !FMob->GetIntake().GetInUse(feed))
        captions.push_back(feed->GetCaption());
    }
    std::sort(captions.begin(), captions.end());
  }
  // The prompt goes in after the sort, which would otherwise place it among the feed names.
  captions.insert(captions.begin(), kSelectFeed);
  return captions;
}

// EditCell writes the opening at the display's first month, so this match keeps that write on the
// run's first month. If either range has no first month, editing is refused.
bool TIntakeTable::GetCanEditOpening(bool ALocked) const {
  if (ALocked || !FCal) return false;
  const TMonth* first = FCal->GetDisplay().GetMonths().GetFirst();
  const TMonth* runFirst = FCal->GetRun().GetMonths().GetFirst();
  return first && runFirst && first->GetCode() == runFirst->GetCode();
}

// Null stands for pasture, an item without a feed, or no plan. The cells then show 0 and the edits
// return false.
TSupplement* TIntakeTable::GetSupplement(const TDietItem* AItem) const {
  if (!FPlan || !AItem || AItem->GetIsPasture() || !AItem->GetFeed()) return nullptr;
  return FPlan->GetSupps().FindByFeed(AItem->GetFeed());
}

// An item with no entry for the current location counts as 0, so it adds nothing to the plot
// either.
float TIntakeTable::GetIntake(const TDietItem& AItem, int ACode, int ASub) const {
  const TDietSubItem* sub = AItem.GetByLocation(FLocation);
  return sub ? sub->GetIntake(ACode, ASub, FUnit, FUtil) : 0;
}

float TIntakeTable::GetTotal(int ACode, int ASub) const {
  return FMob ? FMob->GetIntake().GetTotal(FLocation, ACode, ASub, FUnit, FUtil) : 0;
}

bool TIntakeTable::GetNoAnimals(int ACode) const { return GetNoAnimals(ACode, 0); }

bool TIntakeTable::GetNoAnimals(int ACode, int ASub) const {
  TMobPeriodList* periods = AllUnits();
  return NoAnimalsAt(periods ? periods->GetMonthByCode(ACode, ASub) : nullptr, FLocation);
}

// The cells.

void TIntakeTable::PlotCell(TReportCell& ACell) const {
  // Every plot column gets its width, even those covered by column 0, before the early return.
  ACell.SetColWidth(GetPlotColWidth(ACell.Col()));
  if (ACell.Col() != 0) return;
  ACell.SetColor(kIntakeHeaderGrey);
  ACell.SetColSpan(GetPlotColCount());
  ACell.SetOwnerDraw(true);
  ACell.Frame().Left().Show();
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Show();
  ACell.Frame().Right().Shadow();
}

void TIntakeTable::TableCell(TReportCell& ACell, bool ALocked) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  ACell.SetColWidth(GetColWidth(col));
  ACell.SetBold(false);
  const TIntakeRow* shown = FRows.GetRow(row);
  if (!shown) return;
  if (row == FRows.Count() - 1) ACell.Frame().Bottom().Shadow();
  if (col < kCaptionCols) {
    IntakeCaptionCell(ACell, *shown);
    // The text and the choices are set on a locked page too; the lock only withholds the editable
    // state and the white background.
    if (shown->FRowType == irtHeader && col == 0) {
      ACell.SetText(kSelectFeed);
      ACell.SetStyle(csList);
      ACell.Items() = FeedChoices();
      if (!ALocked) {
        ACell.SetState(csEditable);
        ACell.SetColor(kIntakeWhite);
      }
    }
    // IntakeCaptionCell has to run first, because the span of 2 it sets marks the cell that
    // carries the opening figure. In the second row of a double-height block it sets no such span,
    // so the figure is not written again under the block.
    if ((shown->FRowType == irtInventory2 || shown->FRowType == irtInventory) && col == 2 &&
        ACell.ColSpan() == 2) {
      const TSupplement* supplement = GetSupplement(shown->FDietItem);
      const float opening = supplement ? supplement->GetPeriods().GetDisplay().GetOpen() : 0;
      ACell.SetDecimals(OpeningDecimals(opening));
      ACell.SetAsFloat(opening);
      ACell.SetRangeMin(0);
      if (GetCanEditOpening(ALocked)) {
        ACell.SetState(csEditable);
        ACell.SetColor(kIntakeWhite);
      } else {
        ACell.SetState(csSelectable);
        if (ACell.Preview()) ACell.SetColor(kIntakeReadOnlyColor);
      }
    }
    return;
  }
  const TMonth* month = GetSubMonth(col);
  if (!month) return;
  if (col == kCaptionCols) ACell.Frame().Left().Show();
  if (col == GetColCount() - 1) ACell.Frame().Right().Shadow();
  IntakeMonthCell(ACell, *shown, *month, ALocked);
}

void TIntakeTable::IntakeCaptionCell(TReportCell& ACell, const TIntakeRow& ARow) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  // The layout of an irtInventory row depends on the row above. Below irtPurchase it carries its
  // own label and value; below irtInventory2 those columns are already covered by that row's
  // double-height cells.
  const TIntakeRowType before = GetRowType(row - 1);
  switch (ARow.FRowType) {
    case irtHeader:
      if (col != 0) return;
      ACell.SetColSpan(kCaptionCols);
      ACell.Frame().SetVisible(true);
      ACell.Frame().SetColor(0);
      return;
    case irtPasture:
    case irtFeed:
      ACell.SetColor(ARow.FColor);
      if (ARow.FRowType == irtPasture) ACell.Frame().Top().Show();
      // The caption spans columns 0 to 2, so only column 3 remains, where a feed row has its
      // owner-drawn delete button.
      if (col == 0) {
        ACell.SetText(ARow.FCaption);
        ACell.SetColSpan(3);
        ACell.Frame().Right().Hide();
      } else if (col == 3 && ARow.FRowType == irtFeed) {
        ACell.SetOwnerDraw(true);
      }
      return;
    case irtTotal:
      if (col != 0) return;
      ACell.SetText("Total");
      ACell.SetBold(true);
      ACell.SetColSpan(kCaptionCols);
      ACell.Frame().Bottom().Show();
      return;
    case irtPurchase:
      if (col == 0) {
        ACell.SetText(ARow.FCaption);
        ACell.Frame().Bottom().Hide();
      } else if (col == 1) {
        ACell.SetText("Buy");
        ACell.SetColSpan(3);
      }
      return;
    case irtInventory2:
      if (col == 0) {
        ACell.SetText(ARow.FCaption);
      } else if (col == 1) {
        ACell.SetText("On-Hand");
        ACell.SetRowSpan(2);
        ACell.Frame().Bottom().Shadow();
      } else if (col == 2) {
        ACell.SetColSpan(2);
        ACell.SetRowSpan(2);
      }
      return;
    case irtInventory:
      if (col == 0) {
        ACell.SetText(ARow.FCaption);
        ACell.Frame().Top().Hide();
        ACell.Frame().Bottom().Shadow();
      } else if (before == irtPurchase && col == 1) {
        ACell.SetText("On-Hand");
        ACell.Frame().Bottom().Shadow();
      } else if (before == irtPurchase && col == 2) {
        ACell.SetColSpan(2);
        ACell.Frame().Bottom().Shadow();
      }
      return;
    // This one cell covers four columns and two rows, so the irtNull2 row beneath it needs no
    // content of its own.
    case irtNull1:
      if (col != 0) return;
      ACell.SetColSpan(kCaptionCols);
      ACell.SetRowSpan(2);
      ACell.Frame().Bottom().Shadow();
      return;
    default:
      return;
  }
}

void TIntakeTable::IntakeMonthCell(TReportCell& ACell, const TIntakeRow& ARow, const TMonth& AMonth,
                                   bool ALocked) const {
  const int code = AMonth.GetCode();
  const int sub = AMonth.GetSubCode();
  // This is the starting state; the feed and purchase cases below raise it to editable, so it must
  // be set before the switch.
  ACell.SetState(ARow.FSelectable ? csSelectable : csDisplay);
  ACell.SetBlankZero(true);
  switch (ARow.FRowType) {
    case irtHeader:
      ACell.SetColor(kIntakeHeaderGrey);
      ACell.Frame().Top().Show();
      ACell.Frame().Bottom().Show();
      ACell.SetText(AMonth.GetInitial());
      SpanWholeMonth(ACell, AMonth);
      ACell.SetOwnerDraw(true);
      return;
    case irtPasture:
      ACell.SetDecimals(1);
      ACell.Frame().Top().Show();
      return;
    case irtFeed: {
      ACell.SetDecimals(1);
      // Two tests with different reach: a whole month without animals leaves the cell blank, while
      // in a month with animals a third without them still shows its figure but cannot be typed
      // in.
      if (GetNoAnimals(code)) return;
      ACell.SetAsFloat(GetIntake(*ARow.FDietItem, code, sub));
      if (!ALocked && !GetNoAnimals(code, sub)) {
        ACell.SetState(csEditable);
        ACell.SetColor(kIntakeWhite);
      }
      return;
    }
    case irtTotal:
      ACell.SetDecimals(1);
      ACell.Frame().Bottom().Show();
      if (GetNoAnimals(code)) return;
      // With animals present a total of zero is shown as a figure, so a blank total means a month
      // without animals.
      ACell.SetBlankZero(false);
      ACell.SetAsFloat(GetTotal(code, sub));
      return;
    case irtPurchase: {
      // The figure is read with sub-code 0, the whole month, so one cell stands for all three
      // thirds of an expanded month.
      SpanWholeMonth(ACell, AMonth);
      const TSupplement* supplement = GetSupplement(ARow.FDietItem);
      const TSuppPeriodSet* set = supplement ? supplement->GetPeriods().GetMonthByCode(code, 0) : nullptr;
      const float bought = set ? set->GetBoughtInclAuto() : 0;
      ACell.SetDecimals(InventoryDecimals(bought));
      ACell.SetAsFloat(bought);
      if (!ALocked) {
        ACell.SetState(csEditable);
        ACell.SetColor(kIntakeWhite);
      }
      return;
    }
    case irtInventory2:
    case irtInventory: {
      // Below irtInventory2 this row lies under the double-height month cells, which already show
      // the closing figure.
      if (ARow.FRowType == irtInventory && GetRowType(ACell.Row() - 1) == irtInventory2) return;
      SpanWholeMonth(ACell, AMonth);
      ACell.Frame().Top().Show();
      if (ARow.FRowType == irtInventory2) {
        ACell.SetRowSpan(2);
        ACell.Frame().Bottom().Shadow();
      }
      const TSupplement* supplement = GetSupplement(ARow.FDietItem);
      const TSuppPeriodSet* set = supplement ? supplement->GetPeriods().GetMonthByCode(code, 0) : nullptr;
      const float close = set ? set->GetClose() : 0;
      ACell.SetDecimals(InventoryDecimals(close));
      ACell.SetAsFloat(close);
      if (close < 0) ACell.SetTextColor(kIntakeRed);
      return;
    }
    case irtNull1:
      ACell.SetRowSpan(2);
      ACell.Frame().Top().Show();
      ACell.Frame().Bottom().Shadow();
      return;
    default:
      return;
  }
}

// Edits.

void TIntakeTable::RecordEdit(const std::string& AAction, const std::string& AElement,
                              const std::string& AOperand) const {
  // Callers reach this only after their checks have passed and just before they write, so the
  // snapshot holds the state before the edit and a refused edit leaves no undo entry. The log and
  // the farm data are each skipped when not found.
  if (TUndoLog* log = FindUndoLog()) log->Add(AAction, AElement, AOperand);
  if (TFarmData* farms = FindFarmData()) farms->SaveSnapshot();
}

bool TIntakeTable::ChooseFeed(const std::string& ACaption, bool ALocked) {
  if (ALocked || !FMob || !FFarm || ACaption == kSelectFeed) return false;
  TFeed* feed = FFarm->GetFeeds().FindByCaption(ACaption);
  // Repeats the conditions of FeedChoices, so a caption from a list filled before the diet changed
  // cannot add the same feed twice.
  if (!feed || feed->GetFeedClass() == fcCashCrop || FMob->GetIntake().GetInUse(feed)) return false;
  RecordEdit("Add", "Feed", FMob->GetName());
  FMob->GetIntake().AddDietItem().SetFeed(feed);
  return true;
}

bool TIntakeTable::EditCell(int ACol, int ARow, double AValue, bool ALocked) {
  const TIntakeRow* row = FRows.GetRow(ARow);
  if (ALocked || !row || !FMob) return false;
  const float value = static_cast<float>(AValue);
  const TFeed* feed = row->FDietItem ? row->FDietItem->GetFeed() : nullptr;
  const std::string caption = feed ? feed->GetCaption() : "";
  // Must be tested before the month lookup, since column 2 is a caption column and has no month.
  if ((row->FRowType == irtInventory2 || row->FRowType == irtInventory) && ACol == 2) {
    TSupplement* supplement = GetSupplement(row->FDietItem);
    if (!supplement || !GetCanEditOpening(ALocked)) return false;
    RecordEdit("", "Initial " + caption, FMob->GetName());
    // GetCanEditOpening has just confirmed that the calendar and its first display month exist, so
    // neither is checked again.
    supplement->SetOpen(FCal->GetDisplay().GetMonths().GetFirst()->GetCode(), 1, value);
    return true;
  }
  const TMonth* month = GetSubMonth(ACol);
  if (!month || !row->FDietItem) return false;
  const int code = month->GetCode();
  const int sub = month->GetSubCode();
  if (row->FRowType == irtFeed) {
    TDietSubItem* subItem = row->FDietItem->GetByLocation(FLocation);
    // The same tests as in IntakeMonthCell, applied here again so that an edit cannot reach a cell
    // that was shown as not editable.
    if (!subItem || GetNoAnimals(code) || GetNoAnimals(code, sub)) return false;
    // The cell shows one decimal, so values are compared in tenths. With 12.34 stored and 12.3
    // shown, committing 12.3 compares 123 with 123 and is refused, which keeps the stored value
    // from being rounded.
    const auto tenths = [](float AValue) { return std::nearbyint(AValue * 10); };
    if (tenths(value) == tenths(GetIntake(*row->FDietItem, code, sub))) return false;
    RecordEdit("", caption + " Intake", FMob->GetName());
    subItem->SetIntake(code, sub, FUnit, FUtil, value);
    return true;
  }
  if (row->FRowType == irtPurchase) {
    TSupplement* supplement = GetSupplement(row->FDietItem);
    if (!supplement) return false;
    RecordEdit("", caption + " Purchase", "");
    supplement->SetBought(code, sub, value);
    // FPlan is certain to be set here, as GetSupplement returns null without it.
    FPlan->GetSupps().TouchAll();
    return true;
  }
  return false;
}

TIntakeClick TIntakeTable::Click(int ACol, int ARow, bool ALocked) {
  const TIntakeRow* row = FRows.GetRow(ARow);
  if (ALocked || !FMob || !row || ACol != 3 || row->FRowType != irtFeed || !row->FDietItem ||
      !row->FDietItem->GetFeed())
    return icNone;
  // The feed's caption is read for the undo entry before the item is deleted.
  RecordEdit("Delete", row->FDietItem->GetFeed()->GetCaption(), FMob->GetName());
  // FFeedIndex is the item's place in the diet when BuildRows ran, so after a deletion the indexes
  // of later rows no longer fit until the rows are rebuilt.
  FMob->GetIntake().DeleteDietItem(row->FFeedIndex);
  return icDeleted;
}

bool TIntakeTable::IsMonthHeader(int ACol, int ARow) const {
  return GetRowType(ARow) == irtHeader && GetSubMonth(ACol) != nullptr;
}

// A month found by GetSubMonth implies a calendar, so FCal needs no check. Expanding a month
// replaces one column by three, so twelve month columns become fourteen and later column numbers
// shift.
bool TIntakeTable::ToggleMonth(int ACol) {
  const TMonth* month = GetSubMonth(ACol);
  if (!month) return false;
  FCal->SetExpanded(month->GetCode(), !FCal->GetExpanded(month->GetCode()));
  return true;
}

// The plot.

std::vector<TIntakeBand> TIntakeTable::StackedBands() const {
  // Walks the display periods in order and adds one bar per period to every band, so bars with the
  // same index belong to the same period. Without a mob, calendar or period list the result is
  // empty.
  std::vector<TIntakeBand> bands;
  TMobPeriodList* periods = AllUnits();
  if (!FMob || !FCal || !periods) return bands;
  const TMobIntake& intake = FMob->GetIntake();
  const int items = intake.GetCount();
  bands.resize(static_cast<size_t>(items));
  for (int j = 0; j < items; ++j) bands[static_cast<size_t>(j)].Colour = intake.GetDietItem(j)->GetColor();
  const TMonthList& subMonths = FCal->GetDisplay().GetSubMonths();
  TMobPeriodSet& shown = periods->GetDisplay();
  std::vector<float> each(static_cast<size_t>(items));
  int day = 0;
  for (int p = 0; p < shown.GetCount(); ++p) {
    const TMobPeriod& period = *shown.GetPeriod(p);
    // Both edges come from the running day count, before and after this period's days are added,
    // so each bar starts where the last one ended.
    const float x0 = static_cast<float>(subMonths.GetWidthByDay(day));
    day += period.GetDays();
    const float x1 = static_cast<float>(subMonths.GetWidthByDay(day));
    // A period without animals still gets its bars, at height 0, which keeps the bands equally
    // long.
    const bool none = NoAnimalsAt(period, FLocation);
    for (int j = 0; j < items; ++j)
      each[static_cast<size_t>(j)] =
          none ? 0 : GetIntake(*intake.GetDietItem(j), period.GetMonthCode(), period.GetSubCode());
    float below = 0;
    // Summing from the last item upwards gives each band its own intake plus that of the items
    // after it. Intakes of 6, 3 and 1 give heights of 10, 4 and 1, so the first band is the
    // tallest and must be drawn first.
    for (int j = items - 1; j >= 0; --j) {
      below += each[static_cast<size_t>(j)];
      bands[static_cast<size_t>(j)].Bars.push_back({x0, x1, below});
    }
  }
  return bands;
}

std::vector<double> TIntakeTable::NameChanges() const {
  return FMob && FCal ? NameChangeWidths(*FMob, *FCal) : std::vector<double>{};
}
