/*
 * Lays out the cells of a unit's supplement table and turns clicks and typed figures into changes
 * of the unit's intake. Update must run first and again after a feed is added or removed, because
 * the column limits it derives from the feed count steer both the drawing and the hit tests.
 * Figures are not cached: data and total cells both go through Value, which reads the model in the
 * shared measure at each call. Feeds are found by their position in the intake, so header column,
 * data column and feed index have to stay in step.
 */
#include "reports/pasture/unit_supp_cells.h"

#include <algorithm>

#include "common/app/undo_log.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/unit_feed.h"
#include "model/feed/unit_intake.h"
#include "model/feed/unit_sub_feed.h"

namespace {

TUnitFeedMeasure UnitFeedMeasure = ufUnits;  // shared by every unit supplements page for the run

constexpr double kPairWide = 0.9;
constexpr double kPairNarrow = 0.1;

}  // namespace

TUnitFeedMeasure GetUnitFeedMeasure() { return UnitFeedMeasure; }
void SetUnitFeedMeasure(TUnitFeedMeasure AMeasure) { UnitFeedMeasure = AMeasure; }

std::string UnitFeedMeasureCaption(TUnitFeedMeasure AMeasure) {
  switch (AMeasure) {
    case ufTonnesDM: return "DM";
    case ufTonnesUtilDM: return "Utilised DM";
    default: return "Units";
  }
}

void TUnitSuppCells::Update(TFarmlet* AUnit, bool ALocked) {
  FUnit = AUnit;
  FLocked = ALocked;
  FFarm = AUnit ? dynamic_cast<TFarm*>(AUnit->GetFarm()) : nullptr;
  FCal = FFarm ? FFarm->GetCal() : nullptr;
  // FeedCount reads FUnit, so the unit has to be set before this. With 3 feeds FMaxCol1 is 9:
  // header columns 0 and 1 hold the date, 2 to 7 the three pairs, 8 and 9 the drop-down. FMaxCol2
  // is then 4, after the feeds in 1 to 3.
  const int feeds = FeedCount();
  FMaxCol1 = 2 * feeds + 3;
  FMaxCol2 = feeds + 1;
  FMaxRow = FCal ? FCal->GetDisplay().GetCount() - 1 : -1;
}

int TUnitSuppCells::FeedCount() const { return FUnit ? FUnit->GetIntake().GetCount() : 0; }

// Column 1 is feed 0. The month column, the empty last column and a missing unit give null, which
// callers take as nothing to show or edit.
TUnitFeed* TUnitSuppCells::FeedOfColumn(int ADataCol) const {
  if (!FUnit || ADataCol < 1 || ADataCol > FeedCount()) return nullptr;
  return FUnit->GetIntake().GetFeed(ADataCol - 1);
}

int TUnitSuppCells::MonthCode(int ARow) const {
  const TMonth* month = FCal ? FCal->GetDisplay().GetMonths().GetMonth(ARow) : nullptr;
  return month ? month->GetCode() : 0;
}

TMonthEra TUnitSuppCells::MonthEra(int ARow) const {
  const int code = MonthCode(ARow);
  return FCal && code != 0 ? FCal->GetEraByCode(code) : meNone;
}

// With 3 feeds the boxes are columns 3, 5 and 7; column 1 belongs to the date and column 9 to the
// drop-down, so both ends are cut off.
bool TUnitSuppCells::IsCloseBox(int ACol, int ARow) const {
  return ARow == 0 && ACol % 2 == 1 && ACol >= 3 && ACol <= FMaxCol1 - 2;
}

void TUnitSuppCells::HeaderCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  const bool even = col % 2 == 0;
  ACell.SetColWidth(even ? kPairWide : kPairNarrow);
  if (row == 0 && col == 0) {
    ACell.SetText("Date");
    ACell.SetColSpan(2);
    ACell.SetRowSpan(2);
    return;
  }
  if (col == FMaxCol1 - 1) {
    // The cell of row 0 spans both rows and both columns, so the one below it needs no content of
    // its own.
    if (row != 0) return;
    ACell.SetText(kSelectFeed);
    ACell.SetColSpan(2);
    ACell.SetRowSpan(2);
    ACell.Frame().Right().Shadow();
    ACell.SetStyle(csList);
    ACell.Items() = FeedChoices();
    if (!FLocked) {
      ACell.SetState(csEditable);
      ACell.SetColor(kDataRowColor);
    }
    return;
  }
  if (col < 2 || col > FMaxCol1 - 2) return;
  if (row == 0) {
    ACell.Frame().Bottom().Hide();
    if (even) {
      ACell.Frame().Right().Hide();
      // Half the header column is the data column: header column 4 gives data column 2, which is
      // feed 1.
      if (const TUnitFeed* feed = FeedOfColumn(col / 2); feed && feed->GetFeed()) ACell.SetText(feed->GetCaption());
    } else {
      ACell.Frame().Left().Hide();
      ACell.SetOwnerDraw(true);
    }
    return;
  }
  ACell.Frame().Top().Hide();
  if (!even) {
    ACell.Frame().Left().Hide();
    return;
  }
  ACell.SetBold(false);
  switch (UnitFeedMeasure) {
    case ufTonnesDM: ACell.SetText("t DM"); break;
    case ufTonnesUtilDM: ACell.SetText("t Util DM"); break;
    default:
      if (const TUnitFeed* feed = FeedOfColumn(col / 2); feed && feed->GetFeed())
        ACell.SetText(feed->GetFeed()->GetUnitName());
      break;
  }
}

// The model holds dry matter in kilograms and the table shows tonnes, so 2500 is shown as 2.5;
// feed units pass unscaled. A row without a month or a column without a feed counts as 0, which
// leaves the total unaffected.
double TUnitSuppCells::Value(int AFeed, int ARow) const {
  const TUnitFeed* feed = FeedOfColumn(AFeed + 1);
  const int code = MonthCode(ARow);
  if (!feed || code == 0) return 0;
  const TUnitSubFeed& field = feed->GetField();
  switch (UnitFeedMeasure) {
    case ufTonnesDM: return field.GetDMFed(code, 0) / 1000.0;
    case ufTonnesUtilDM: return field.GetUtilDMFed(code, 0) / 1000.0;
    default: return field.GetUnitsFed(code, 0);
  }
}

void TUnitSuppCells::DataCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  if (col == 0) {
    const TMonth* month = FCal ? FCal->GetDisplay().GetMonths().GetMonth(row) : nullptr;
    if (month) ACell.SetText(month->GetShortCaption());
    ACell.SetAlignment(caCenter);
    return;
  }
  if (col == FMaxCol2) {
    ACell.Frame().Right().Shadow();
    return;
  }
  ACell.SetAlignment(caCenter);
  ACell.SetWideStr("0000");
  ACell.SetBlankZero(true);
  ACell.SetDecimals(1);
  if (!FLocked) {
    ACell.SetState(csEditable);
    ACell.SetColor(kDataRowColor);
  }
  ACell.SetAsFloat(Value(col - 1, row));
}

void TUnitSuppCells::TotalCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  ACell.Frame().Bottom().Shadow();
  if (col == 0) {
    ACell.SetText("Total");
    ACell.SetAlignment(caCenter);
    return;
  }
  if (col == FMaxCol2) {
    ACell.Frame().Right().Shadow();
    return;
  }
  ACell.SetColor(kEditCellColor);
  ACell.SetAlignment(caCenter);
  ACell.SetBlankZero(true);
  ACell.SetDecimals(1);
  double total = 0;
  // Adds the unrounded figures, so three months of 1.04 show as 1.0 each but total 3.1. Without
  // months FMaxRow is -1, the loop does not run and the zero is left blank.
  for (int row = 0; row <= FMaxRow; ++row) total += Value(col - 1, row);
  ACell.SetAsFloat(total);
}

void TUnitSuppCells::FootNoteCell(TReportCell& ACell) {
  if (ACell.Row() == 0) ACell.SetText(kFootNote);
}

std::vector<std::string> TUnitSuppCells::FeedChoices() const {
  std::vector<std::string> captions;
  if (FFarm && FUnit) {
    const TFeedList& feeds = FFarm->GetFeeds();
    for (int i = 0; i < feeds.GetCount(); ++i) {
      const TFeed* feed = feeds.GetFeed(i);
      if (feed->GetFeedClass() != fcCashCrop && !FUnit->GetIntake().GetInUse(feed))
        captions.push_back(feed->GetCaption());
    }
    std::sort(captions.begin(), captions.end());
  }
  // Put in after the sort so that the prompt stays first whatever the captions are; without a farm
  // or unit it is the whole list.
  captions.insert(captions.begin(), kSelectFeed);
  return captions;
}

bool TUnitSuppCells::ChooseFeed(const std::string& ACaption) {
  if (!FUnit || !FFarm || FLocked || ACaption == kSelectFeed) return false;
  TFeed* feed = FFarm->GetFeeds().FindByCaption(ACaption);
  // The same tests as in FeedChoices are repeated here, so a caption that is not on offer cannot
  // add a cash crop or a second entry of a feed.
  if (!feed || feed->GetFeedClass() == fcCashCrop || FUnit->GetIntake().GetInUse(feed)) return false;
  if (TUndoLog* log = FindUndoLog()) log->Add("Add", "Feed", FUnit->GetName());
  // The snapshot has to precede AddFeed, or it would already contain the new feed and hold no
  // state to go back to.
  FUnit->SaveSnapshot();
  FUnit->GetIntake().AddFeed().SetFeed(feed);
  return true;
}

bool TUnitSuppCells::CloseBoxClick(int ACol, int ARow) {
  if (!FUnit || FLocked || !IsCloseBox(ACol, ARow)) return false;
  // The inverse of the header layout: column 3 gives feed 0, column 5 feed 1. The caption is read
  // for the undo step while the feed is still in the intake.
  const int index = ACol / 2 - 1;
  TUnitFeed* feed = FUnit->GetIntake().GetFeed(index);
  if (!feed) return false;
  if (TUndoLog* log = FindUndoLog()) log->Add("Delete", feed->GetCaption(), FUnit->GetName());
  FUnit->SaveSnapshot();
  FUnit->GetIntake().DeleteFeed(index);
  return true;
}

// Mirrors Value: 2.5 typed as tonnes is stored as 2500 kg, through the setter of the measure being
// shown. A locked page is treated like a column without a feed, so both return false before
// anything is written.
bool TUnitSuppCells::DataEdited(int ACol, int ARow, double AValue) {
  TUnitFeed* feed = FLocked ? nullptr : FeedOfColumn(ACol);
  const int code = MonthCode(ARow);
  if (!feed || code == 0) return false;
  TUnitSubFeed& field = feed->GetField();
  const float value = static_cast<float>(AValue);
  switch (UnitFeedMeasure) {
    case ufTonnesDM: field.SetDMFed(code, 0, value * 1000); break;
    case ufTonnesUtilDM: field.SetUtilDMFed(code, 0, value * 1000); break;
    default: field.SetUnitsFed(code, 0, value); break;
  }
  return true;
}
