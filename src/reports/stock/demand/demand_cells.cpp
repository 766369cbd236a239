/*
 * Fills the cells of a feed demand table, from its header through the months to the total. Update
 * stores the mob, calendar and unit and works out what settles column widths and captions, so it
 * has to run before cells are asked for and again after a refresh. Each cell method sets width,
 * frame and colour first and looks up a value last, so a cell that returns early is still styled.
 * The figures come through PerHead, from a month's set in the data rows and from the display
 * range's set in the total row.
 */
#include "reports/stock/demand/demand_cells.h"

#include "common/draw/color_utils.h"
#include "common/series/monthly_string.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/sex_object.h"
#include "reports/stock/common/mob_name_column.h"

namespace {

constexpr TColour kDemandSeparator = 0x808080;  // between the ten-day rows of a month
// This column is kept at width 0 and gets a header caption but no values.
constexpr int kDemandYoungCol = 7;

}  // namespace

const char* DemandYoungCaption(TSpecies ASpecies) {
  switch (ASpecies) {
    case spBeef:
    case spDairy:
      return "Calves";
    case spDeer:
      return "Fawns";
    case spSheep:
    default:
      return "Lambs";
  }
}

float DemandPercentOfLiveWt(float APerHead, float AEndLiveWt) {
  // The test also keeps a set without weight from dividing by zero; the 0 it gives is drawn blank
  // by the cells.
  return AEndLiveWt > 0 ? APerHead * 100 / AEndLiveWt : 0;
}

float DemandTotal(float APerHead, int ADays, bool APercent, float AEndLiveWt) {
  // The days are multiplied in before the percentage is taken: 2.5 kg a day over 30 days is 75 kg,
  // which is 15% of a 500 kg end live weight. The percentage is therefore of the whole range's
  // feed, not a daily rate.
  const float total = APerHead * static_cast<float>(ADays);
  return APercent ? DemandPercentOfLiveWt(total, AEndLiveWt) : total;
}

float DemandPlotMax(TSpecies ASpecies) {
  switch (ASpecies) {
    case spBeef:
      return 20;
    case spDeer:
      return 7;
    case spDairy:
      return 30;
    case spSheep:
    default:
      return 4;
  }
}

void TDemandCells::Update(TMob* AMob, TCalendar* ACal, bool ATenDaily, int AUnit) {
  FMob = AMob;
  // Without a mob the calendar is dropped too, which makes MonthCount 0 and MaxRow −1.
  FCal = AMob ? ACal : nullptr;
  FTenDaily = ATenDaily;
  FUnit = AUnit;
  // Relies on FMob and FCal being set just above, and must stay in step with them because the
  // width of column 0 and the header's spans follow from it.
  FNameChanges = FMob && FCal && MobNameVaries(FMob->GetNames(), FCal->GetDisplay());
  FFemale = FMob && FMob->GetMobClass().GetSex().IsFemale();
  FSpecies = FMob ? FMob->GetSpecies() : spSheep;
}

int TDemandCells::MonthCount() const { return FCal ? FCal->GetDisplay().GetCount() : 0; }

int TDemandCells::MaxRow() const { return MonthCount() * RowsPerMonth() - 1; }

TMobPeriodList* TDemandCells::Periods() const { return FMob ? FMob->GetMobPeriods().GetByUnit(FUnit) : nullptr; }

void TDemandCells::SetColumn(TReportCell& ACell) const {
  switch (ACell.Col()) {
    case 0:
      // Width 0 hides the column but keeps its index, so the column numbers used throughout stay
      // the same whether or not names are shown.
      ACell.SetColWidth(FNameChanges ? 0.5 : 0);
      break;
    case 5:
    case 6:
      // Pregnancy and lactation; for a female mob the standard width is left alone.
      if (!FFemale) ACell.SetColWidth(0);
      break;
    case kDemandYoungCol:
      ACell.SetColWidth(0);
      break;
    default:
      break;
  }
}

void TDemandCells::HeaderCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  SetColumn(ACell);
  ACell.SetColor(kHeaderCellColor);
  ACell.SetShrinkText(false);
  ACell.Frame().SetVisible(false);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == 1) ACell.Frame().Bottom().Show();
  if (col <= 1) ACell.Frame().Left().Show();
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  if (row == 0) {
    switch (col) {
      case 0:
        ACell.Frame().Bottom().Show();
        // Over the name column too when it shows; a hidden column draws no text.
        if (FNameChanges) {
          ACell.SetText("Date");
          ACell.SetColSpan(2);
          ACell.SetRowSpan(2);
        }
        break;
      case 1:
        ACell.Frame().Bottom().Show();
        // Column 1 carries its own caption as well, for when column 0 is hidden and its spanning
        // cell cannot show one.
        ACell.SetText("Date");
        ACell.SetRowSpan(2);
        ACell.SetOwnerDraw(true);
        break;
      case 2:
        ACell.SetText(FPercent ? "Demand as % of Live Wt" : "Feed Demand kg StdDM/hd/d");
        // Spans columns 2 to 8, which is kMaxCol − 1 = 7 columns, so it has to reach the right
        // edge and takes that side's shadow.
        ACell.SetColSpan(kMaxCol - 1);
        ACell.Frame().Right().Shadow();
        break;
      default:
        break;
    }
    return;
  }
  // Indexed by column; the two empty entries stand for the name and month columns, whose text
  // comes from the first header row.
  static const char* const kCaptions[] = {"", "", "Potential", "Maintenance", "Growth", "Pregnancy", "Lactation"};
  if (col >= 2 && col <= 6) ACell.SetText(kCaptions[col]);
  if (col == kDemandYoungCol) ACell.SetText(DemandYoungCaption(FSpecies));
  if (col == kMaxCol) ACell.SetText("Total");
}

// The column numbers here must match the header captions. Column 7 and the columns before 2 fall
// to the default and give 0.
float TDemandCells::PerHead(const TMobPeriodSet& ASet, int ACol) {
  switch (ACol) {
    case 2:
      return ASet.AvgPotDailyDMForLWGPerHead();
    case 3:
      return ASet.GetAvgDailyDMPerHead(efMain);
    case 4:
      return ASet.GetAvgDailyDMPerHead(efGain);
    case 5:
      return ASet.GetAvgDailyDMPerHead(efPreg);
    case 6:
      return ASet.GetAvgDailyDMPerHead(efLact);
    case kMaxCol:
      return ASet.GetAvgDailyDMPerHead(efTotal);
    default:
      return 0;
  }
}

void TDemandCells::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  SetColumn(ACell);
  ACell.Frame().SetVisible(false);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == MaxRow()) ACell.Frame().Bottom().Show();
  if (col <= 1) ACell.Frame().Left().Show();
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  // Numbers the ten-day rows of a month 1 to 3, while 0 stands for the whole month. GetMonthByCode
  // takes the same number below.
  const int sub = FTenDaily ? row % 3 + 1 : 0;
  if (sub == 1) {
    ACell.Frame().Top().Show();
    ACell.Frame().Top().SetColor(kDemandSeparator);
  }
  if (sub == 3) {
    ACell.Frame().Bottom().Show();
    ACell.Frame().Bottom().SetColor(kDemandSeparator);
  }
  if (FTenDaily && col == 1) ACell.Frame().Right().Show();
  if (FTenDaily && col == 2) ACell.Frame().Left().Show();
  // The name and month columns stay unshaded with ten-day rows, since their cells span several
  // rows and would otherwise take the shade of the first one alone.
  const bool shaded = row % 2 == 1 && !(FTenDaily && col <= 1);
  ACell.SetColor(shaded ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("0000");
  ACell.SetDecimals(FPercent ? 1 : 2);
  ACell.SetBlankZero(true);
  if (!FMob || !FCal) return;
  const TMonthRange& display = FCal->GetDisplay();
  // With ten-day rows, row 7 is in month 7 / 3 = 2, counted from 0, and is its second part (7 % 3
  // + 1 = 2).
  const TMonth* month = display.GetMonths().GetMonth(row / RowsPerMonth());
  if (!month) return;
  if (col == 0) {
    ACell.SetRotateText(true);
    ACell.SetShrinkText(false);
    ACell.Frame().Top().Show();
    ACell.Frame().Bottom().Show();
    const TMobNameCell name = MobNameCellAt(FMob->GetNames(), display, row, RowsPerMonth());
    // Only the row where a name starts carries the text, spanning the rows it holds for; the
    // others stay empty.
    if (!name.Starts) return;
    ACell.SetText(name.Name);
    ACell.SetRowSpan(name.RowSpan);
    return;
  }
  if (col == 1) {
    // The month is written once, on the first of its ten-day rows, and spans all three.
    if (sub > 1) return;
    ACell.SetText(month->GetShortCaption());
    if (sub == 1) ACell.SetRowSpan(3);
    return;
  }
  if (col == kDemandYoungCol) return;
  TMobPeriodList* periods = Periods();
  const TMobPeriodSet* set = periods ? periods->GetMonthByCode(month->GetCode(), sub) : nullptr;
  // A set without animals is left empty, so PerHead is asked only for sets that hold some.
  if (!set || !set->Any()) return;
  const float value = PerHead(*set, col);
  ACell.SetAsFloat(FPercent ? DemandPercentOfLiveWt(value, set->EndLiveWt()) : value);
}

void TDemandCells::TotalCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  SetColumn(ACell);
  ACell.SetColor(kDataRowColor);
  ACell.Frame().SetVisible(false);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Shadow();
  if (col <= 1) ACell.Frame().Left().Show();
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  // Draws the line between the month column and the figures from both sides, as the ten-day data
  // rows do.
  if (FTenDaily && col == 1) ACell.Frame().Right().Show();
  if (FTenDaily && col == 2) ACell.Frame().Left().Show();
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("0000");
  ACell.SetDecimals(FPercent ? 1 : 0);
  ACell.SetBlankZero(true);
  if (col <= 1) {
    ACell.SetAlignment(caCenter);
    // With the name column shown, the caption in column 0 spans both; column 1 sets its own for
    // when column 0 is hidden.
    if (col == 0 && FNameChanges) {
      ACell.SetText("Total /hd");
      ACell.SetColSpan(2);
    } else if (col == 1) {
      ACell.SetText("Total /hd");
    }
    return;
  }
  if (col == kDemandYoungCol) return;
  TMobPeriodList* periods = Periods();
  if (!periods) return;
  // One set covers the whole display range, so its daily average times its days gives the total
  // without adding up the month rows.
  const TMobPeriodSet& display = periods->GetDisplay();
  if (!display.Any()) return;
  ACell.SetAsFloat(DemandTotal(PerHead(display, col), display.GetDays(), FPercent, display.EndLiveWt()));
}
