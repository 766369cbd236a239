/*
 * Fills the reproduction tables one cell at a time, taking the table from the cell's group and the
 * content from its row and column. HeaderCell, DataCell and TotalCell set colour and frame sides
 * first, stop if the list has no row to show, and then work by column. A data row goes to its
 * table's method with one mating; the total row goes to a matching method that reads the list's
 * totals. Header captions, data cells and total cells share the same column numbers, so a column
 * that is added or moved has to change in all three and in ColCount. SetLongTerm picks the date
 * formats and has to run before the cells are filled.
 */
#include "reports/stock/repro/repro_cells.h"

#include <cmath>

#include "common/draw/color_utils.h"
#include "common/text/date_time_format.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_count.h"
#include "model/events/mating_numbers.h"
#include "model/events/mating_weight.h"
#include "reports/stock/repro/report_mating_list.h"

namespace {

// The day weight of the indicators: at 90 days for sheep, 115 for deer, 200 for cattle.
int IndicatorDays(TSpecies ASpecies) {
  // These numbers are also the case labels in DayWeight and TotalDayWeight and the number in the
  // header text, such as "90 Day". Changing 90 to 100 here alone would caption the column "100
  // Day" and fill it with the 200-day weight.
  switch (ASpecies) {
    case spSheep:
      return 90;
    case spDeer:
      return 115;
    default:
      return 200;
  }
}

// Goes by the mating's own species, so in a list of mixed species two rows of the same column can
// show weights at different ages.
float DayWeight(TMating& AMating) {
  switch (IndicatorDays(AMating.GetSpecies())) {
    case 90:
      return AMating.NinetyDayWt();
    case 115:
      return AMating.OneOneFiveDayWt();
    default:
      return AMating.TwoHundredDayWt();
  }
}

// ASpecies only picks which of the list's totals is read; no rows are filtered by species here.
float TotalDayWeight(const TReportMatingList& AList, TSpecies ASpecies) {
  switch (IndicatorDays(ASpecies)) {
    case 90:
      return AList.NinetyDayWt();
    case 115:
      return AList.OneOneFiveDayWt();
    default:
      return AList.TwoHundredDayWt();
  }
}

// The dams' weight the indicators are per kilogram of: at mating, for beef cattle at weaning.
float DamWeight(TMating& AMating) {
  // IndicatorTotalCell makes the same choice for the total row, so the two have to change
  // together.
  return AMating.GetSpecies() == spBeef ? AMating.GetNumbers().GetWeanWt().GetWeight() : AMating.GetMate().GetMateWt();
}

// Lactation gain: whole grams a day for sheep, kilograms a day to two decimals otherwise.
void SetGain(TReportCell& ACell, float AGain, TSpecies ASpecies) {
  // AGain arrives in kilograms a day for every species: 0.25 shows as 250 for sheep and as 0.25
  // for the others.
  if (ASpecies == spSheep) {
    ACell.SetDecimals(0);
    ACell.SetAsFloat(AGain * 1000);
  } else {
    ACell.SetDecimals(2);
    ACell.SetAsFloat(AGain);
  }
}

// Writes the number first and then reads its formatted text back to add the sign, so the decimals
// have to be set before the call; the callers' single decimal turns 12.34 into "12.3 %". It serves
// the loss and efficiency columns, whose headers have no % sign. Percentages under a % header go
// in as plain numbers.
void SetPercentText(TReportCell& ACell, float AValue) {
  ACell.SetAsFloat(AValue);
  ACell.SetText(ACell.Text() + " %");
}

// Columns 4-6 of the indicators from a pregnancy and a weaning percentage, a day weight and the dams' weight; blank
// without a dams' weight.
void SetIndicator(TReportCell& ACell, float APregPct, float AWeanPct, float ADayWeight, float ADamWeight) {
  // Keeps the divisions below from a zero or negative weight. With 150 % pregnant, 120 % weaned, a
  // day weight of 30 kg and dams of 60 kg, the columns show 2.50, 2.00 and 60.0 %; the last is the
  // kilograms of offspring per 100 kg of dam.
  if (ADamWeight <= 0) return;
  switch (ACell.Col()) {
    case 4:
      ACell.SetDecimals(2);
      ACell.SetAsFloat(APregPct / ADamWeight);
      break;
    case 5:
      ACell.SetDecimals(2);
      ACell.SetAsFloat(AWeanPct / ADamWeight);
      break;
    case 6:
      SetPercentText(ACell, AWeanPct * ADayWeight / ADamWeight);
      break;
    default:
      break;
  }
}

}  // namespace

// The counts include the two leading mob and mating columns, which is why HeaderCell subtracts 2
// for the span of the table title. Birth and weaning share the default of 9.
int TReproCells::ColCount(int ATable) {
  switch (ATable) {
    case rtMating:
      return 8;
    case rtIndicators:
      return 7;
    default:
      return 9;
  }
}

// The array follows the order of TReproTable and has to be extended with it. For the birth table
// HeaderCell shows the first mating's own birth label instead of this caption.
const char* TReproCells::Caption(int ATable) {
  static const char* const kCaptions[] = {"Mating", "Birth", "Weaning", "Performance Indicators"};
  return ATable >= 0 && ATable <= rtIndicators ? kCaptions[ATable] : "";
}

// The first format serves the mating month in column 1, the second the dates of a data row, and
// the third the averaged dates of the total row.
void TReproCells::SetLongTerm(bool ALongTerm) {
  FDateFormat1 = ALongTerm ? "mmmm" : "mmm yy";
  FDateFormat2 = ALongTerm ? "dd mmm" : "dd mmm yy";
  FDateFormat3 = ALongTerm ? "[dd mmm]" : "[dd mmm yy]";
}

void TReproCells::SetDate(TReportCell& ACell, double ADate, const std::string& AFormat) const {
  ACell.SetText(FormatDateTime(AFormat, ADate));
}

// Hides the whole frame before showing single sides, so it has to run before any top or bottom
// line is set; called later, it would wipe them out.
void TReproCells::SetColumn(TReportCell& ACell) const {
  const int table = ACell.Group();
  const int col = ACell.Col();
  ACell.Frame().SetVisible(false);
  if (col == 0) {
    ACell.SetColWidth(1.5);
    ACell.Frame().Left().Show();
  }
  if (col == 1) ACell.Frame().Right().Show();
  if (col == 2) ACell.Frame().Left().Show();
  // Column 2 is widened in every table, including the indicators, where it holds the gain and not
  // a date. The birth table has a second date in column 3.
  const bool dateColumn = col == 2 || (table == rtBirth && col == 3);
  if (dateColumn) ACell.SetColWidth(1.2);
  if (col == ColCount(table) - 1) ACell.Frame().Right().Shadow();
}

void TReproCells::SetRowSides(TReportCell& ACell, bool AFirst, bool ALast) const {
  if (AFirst) ACell.Frame().Top().Show();
  if (ALast) ACell.Frame().Bottom().Show();
}

void TReproCells::HeaderCell(TReportCell& ACell) const {
  ACell.SetColor(kHeaderCellColor);
  SetColumn(ACell);
  const int row = ACell.Row();
  const int col = ACell.Col();
  const int table = ACell.Group();
  SetRowSides(ACell, row == 0, row == 2);
  // The wording below comes from the first row, and GetItem(0) throws on an empty list, so this
  // return has to stay ahead of it. Colour and sides are already set by now, so an empty table
  // still shows its outline.
  if (FList.GetCount() == 0) return;
  ACell.SetBold(row == 0);
  TMating& first = *FList.GetItem(0).Mating();
  if (row == 0) {
    if (col == 0) {
      ACell.SetText("Mating");
      ACell.SetColSpan(2);
    } else if (col == 2) {
      ACell.SetText(table == rtBirth ? first.BirthLabel() : Caption(table));
      // The title covers all columns after the first two, 6 of the 8 in the mating table. The
      // other columns of row 0 lie under a span and get no text.
      ACell.SetColSpan(ColCount(table) - 2);
    }
    return;
  }
  if (col <= 1) {
    // The caption runs over rows 1 and 2.
    if (row == 1) {
      ACell.SetText(col == 0 ? "Mob" : "Mated");
      ACell.SetRowSpan(2);
      ACell.Frame().Bottom().Hide();
    } else {
      ACell.Frame().Top().Hide();
    }
    return;
  }
  const std::string dam = first.DamLabel();
  const std::string offspring = first.OffspringLabel();
  const std::string tailing = first.TailingLabel();
  const std::string scan = first.ScanLabel();
  const TSpecies species = first.GetSpecies();
  struct TCaption {
    std::string Row1, Row2;
  };
  TCaption caption;
  switch (table) {
    case rtMating: {
      // Index 0 is column 2, so each caption array needs ColCount(table) - 2 entries: 6 here, 7
      // for birth and weaning, 5 for the indicators. The index is not checked, and a shorter array
      // would be read past its end.
      const TCaption kMating[] = {{"Mating", "Date"}, {dam + "s", "Mated"},      {"Mating", "Wt. kg"},
                                  {scan, "Date"},     {offspring, "in utero"}, {"Preg.", "%"}};
      caption = kMating[col - 2];
      break;
    }
    case rtBirth: {
      const TCaption kBirth[] = {{first.BirthLabel(), "mid Date"}, {tailing, "Date"},
                                 {"Mated", dam + "s"},             {offspring, first.TailedLabel()},
                                 {"Birth", "Wt. kg"},              {tailing, "%"},
                                 {"Loss to", tailing}};
      caption = kBirth[col - 2];
      break;
    }
    case rtWeaning: {
      const TCaption kWeaning[] = {{"Wean", "Date"},        {"Wean", "Days"},   {"Mated", dam + "s"},
                                   {offspring, "Weaned"}, {"Wean", "Wt. kg"}, {"Weaning", "%"},
                                   {"Loss to", "Weaning"}};
      caption = kWeaning[col - 2];
      break;
    }
    default: {
      // Unit and day number follow the first row's species: with sheep first, columns 2 and 3 read
      // "g/d to Weaning" and "90 Day Wt. kg". Data rows of another species still use their own
      // unit and day under this header.
      const TCaption kIndicators[] = {{species == spSheep ? "g/d to" : "kg/d to", "Weaning"},
                                      {std::to_string(IndicatorDays(species)) + " Day", "Wt. kg"},
                                      {scan + " % ", "per kg " + dam},
                                      {"Wean %", "per kg " + dam},
                                      {dam, "Efficiency"}};
      caption = kIndicators[col - 2];
      break;
    }
  }
  ACell.SetText(row == 1 ? caption.Row1 : caption.Row2);
}

void TReproCells::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  SetColumn(ACell);
  SetRowSides(ACell, row == 0, row == FList.GetCount() - 1);
  ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  ACell.SetDecimals(1);
  if (col == 0) {
    ACell.SetAlignment(caCenterLeft);
    ACell.SetShrinkText(false);
    ACell.SetWideStr(FList.LongestMobName());
  }
  // Also catches the empty list, where even row 0 fails the test. It has to come before GetItem,
  // which throws on an index out of range.
  if (row < 0 || row >= FList.GetCount()) return;
  const TReportMating& item = FList.GetItem(row);
  // Fetch the mating from its row for each cell: that call sets the years-back marker, so a mating
  // kept from an earlier cell could be read for a different year.
  TMating& mating = *item.Mating();
  if (col == 0) {
    const int table = ACell.Group();
    // A row carries a separate mob name for each of the first three tables; the indicators fall
    // through to the mating table's name.
    ACell.SetText(table == rtBirth ? item.MobName2 : table == rtWeaning ? item.MobName3 : item.MobName1);
    return;
  }
  if (col == 1) {
    SetDate(ACell, mating.GetMateDate(), FDateFormat1);
    return;
  }
  switch (ACell.Group()) {
    case rtMating:
      MatingDataCell(ACell, mating);
      break;
    case rtBirth:
      BirthDataCell(ACell, mating);
      break;
    case rtWeaning:
      WeaningDataCell(ACell, mating);
      break;
    default:
      IndicatorDataCell(ACell, mating);
      break;
  }
}

// Columns 0 and 1 are finished in DataCell and do not reach the four data methods, so their cases
// start at 2.
void TReproCells::MatingDataCell(TReportCell& ACell, TMating& AMating) const {
  switch (ACell.Col()) {
    case 2:
      SetDate(ACell, AMating.GetMateDate(), FDateFormat2);
      break;
    case 3:
      ACell.SetAsInteger(AMating.GetNumbers().GetMate().GetMatedCount());
      break;
    case 4:
      ACell.SetAsFloat(AMating.GetMate().GetMateWt());
      break;
    case 5:
      // Without a scan only the date stays blank; the pregnant count and percentage in columns 6
      // and 7 are shown either way.
      if (AMating.GetScan().GetScanned()) SetDate(ACell, AMating.GetScan().GetScanDate(), FDateFormat2);
      break;
    case 6:
      ACell.SetAsInteger(AMating.GetMate().GetPregNum());
      break;
    case 7:
      ACell.SetAsFloat(AMating.GetMate().GetPregPct());
      break;
    default:
      break;
  }
}

void TReproCells::BirthDataCell(TReportCell& ACell, TMating& AMating) const {
  switch (ACell.Col()) {
    case 2:
      SetDate(ACell, AMating.GetBirthDate(), FDateFormat2);
      break;
    case 3:
      SetDate(ACell, AMating.GetBirth().GetTailDate(), FDateFormat2);
      break;
    case 4:
      // The dams counted at tailing. The mating and weaning tables read their own stage's count,
      // so one mating can show three different numbers of dams.
      ACell.SetAsInteger(AMating.GetNumbers().GetTail().GetMatedCount());
      break;
    case 5:
      ACell.SetAsInteger(AMating.GetBirth().GetTailNum());
      break;
    case 6:
      ACell.SetAsFloat(AMating.GetBirthWt());
      break;
    case 7:
      ACell.SetAsFloat(AMating.GetBirth().GetTailPct());
      break;
    case 8:
      SetPercentText(ACell, AMating.GetBirth().GetTailLoss());
      break;
    default:
      break;
  }
}

void TReproCells::WeaningDataCell(TReportCell& ACell, TMating& AMating) const {
  switch (ACell.Col()) {
    case 2:
      SetDate(ACell, AMating.GetWeanDate(), FDateFormat2);
      break;
    case 3:
      ACell.SetAsInteger(AMating.GetLactDays());
      break;
    case 4:
      ACell.SetAsInteger(AMating.GetNumbers().GetWean().GetMatedCount());
      break;
    case 5:
      ACell.SetAsInteger(AMating.GetWean().GetWeanNum());
      break;
    case 6:
      ACell.SetAsFloat(AMating.GetWean().GetWtMean());
      break;
    case 7:
      // The same percentage feeds the indicators in IndicatorDataCell, which keeps the two tables
      // in agreement for a row.
      ACell.SetAsFloat(AMating.GetWean().GetWeanPctBest());
      break;
    case 8:
      SetPercentText(ACell, AMating.GetWean().GetWeanLoss());
      break;
    default:
      break;
  }
}

void TReproCells::IndicatorDataCell(TReportCell& ACell, TMating& AMating) const {
  switch (ACell.Col()) {
    case 2:
      SetGain(ACell, AMating.LactLWG(), AMating.GetSpecies());
      break;
    case 3:
      ACell.SetAsFloat(DayWeight(AMating));
      break;
    default:
      // Columns 4 to 6 share one call: SetIndicator picks the formula from the cell's column and
      // leaves other columns alone.
      SetIndicator(ACell, AMating.GetMate().GetPregPct(), AMating.GetWean().GetWeanPctBest(), DayWeight(AMating),
                   DamWeight(AMating));
      break;
  }
}

void TReproCells::TotalCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  SetColumn(ACell);
  ACell.SetColor(kDataRowColor);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Shadow();
  ACell.SetDecimals(1);
  if (col == 0) {
    ACell.SetAlignment(caCenterLeft);
    ACell.SetShrinkText(false);
    ACell.SetWideStr(FList.LongestMobName());
  }
  if (FList.GetCount() == 0) return;
  if (col == 0) {
    ACell.SetText("Total");
    ACell.SetBold(true);
    return;
  }
  // The mating month has no total; the mean mating date appears in column 2 of the mating table.
  if (col == 1) return;
  switch (ACell.Group()) {
    case rtMating:
      MatingTotalCell(ACell);
      break;
    case rtBirth:
      BirthTotalCell(ACell);
      break;
    case rtWeaning:
      WeaningTotalCell(ACell);
      break;
    default:
      IndicatorTotalCell(ACell, *FList.GetItem(0).Mating());
      break;
  }
}

void TReproCells::MatingTotalCell(TReportCell& ACell) const {
  switch (ACell.Col()) {
    case 2:
      // The list returns 0 when there is nothing to weight the mean by, and 0 would be formatted
      // as if it were a real date. The other date totals are tested for the same reason, for
      // example the scan date when no row was scanned.
      if (const double date = FList.MateDate(); date > 0) SetDate(ACell, date, FDateFormat3);
      break;
    case 3:
      ACell.SetAsInteger(FList.MateNum());
      break;
    case 4:
      ACell.SetAsFloat(FList.MateWt());
      break;
    case 5:
      if (const double date = FList.ScanDate(); date > 0) SetDate(ACell, date, FDateFormat3);
      break;
    case 6:
      ACell.SetAsInteger(FList.PregNum());
      break;
    case 7:
      ACell.SetAsFloat(FList.PregPct());
      break;
    default:
      break;
  }
}

void TReproCells::BirthTotalCell(TReportCell& ACell) const {
  switch (ACell.Col()) {
    case 2:
      if (const double date = FList.BirthDate(); date > 0) SetDate(ACell, date, FDateFormat3);
      break;
    case 3:
      if (const double date = FList.TailDate(); date > 0) SetDate(ACell, date, FDateFormat3);
      break;
    case 4:
      ACell.SetAsInteger(FList.TailMateNum());
      break;
    case 5:
      ACell.SetAsInteger(FList.TailNum());
      break;
    case 6:
      ACell.SetAsFloat(FList.BirthWt());
      break;
    case 7:
      ACell.SetAsFloat(FList.TailPct());
      break;
    case 8:
      SetPercentText(ACell, FList.TailLoss());
      break;
    default:
      break;
  }
}

void TReproCells::WeaningTotalCell(TReportCell& ACell) const {
  switch (ACell.Col()) {
    case 2:
      if (const double date = FList.WeanDate(); date > 0) SetDate(ACell, date, FDateFormat3);
      break;
    case 3:
      // The mean arrives unrounded, and a plain cast would cut off the fraction. In the default
      // rounding mode halves go to the even number: 90.5 shows 90 and 91.5 shows 92.
      ACell.SetAsInteger(static_cast<int>(std::nearbyint(FList.LactDays())));
      break;
    case 4:
      ACell.SetAsInteger(FList.WeanMateNum());
      break;
    case 5:
      ACell.SetAsInteger(FList.WeanNum());
      break;
    case 6:
      ACell.SetAsFloat(FList.WeanWt());
      break;
    case 7:
      ACell.SetAsFloat(FList.WeanPct());
      break;
    case 8:
      SetPercentText(ACell, FList.WeanLoss());
      break;
    default:
      break;
  }
}

// AFirst supplies nothing but the species; the figures come from the list.
void TReproCells::IndicatorTotalCell(TReportCell& ACell, TMating& AFirst) const {
  const TSpecies species = AFirst.GetSpecies();
  switch (ACell.Col()) {
    case 2:
      SetGain(ACell, FList.LactLWG(), species);
      break;
    case 3:
      ACell.SetAsFloat(TotalDayWeight(FList, species));
      break;
    default:
      // The indicators are worked out from the totals and are not a mean of the rows' indicators.
      // MateWt comes rounded to whole kilograms, so a mean of 60.4 kg divides as 60.
      SetIndicator(ACell, FList.PregPct(), FList.WeanPct(), TotalDayWeight(FList, species),
                   species == spBeef ? FList.WeanDamWt() : FList.MateWt());
      break;
  }
}
