/*
 * Writes the header and data cells of one table per visible mating. Both entry points set the
 * frame first and then look up the mating by the cell's group. DataCell splits the body by row: 0
 * to 4 are the stages, written by StageCell, 5 and 6 form one title block, and 7 to 9 are the
 * indicators, written by IndicatorCell. The borders, spans and texts rely on the same fixed row
 * and column numbers, so moving a row means changing all of these methods together. The mob is
 * borrowed and must be alive, or null, whenever a cell is asked for.
 */
#include "reports/stock/repro/mating_cells.h"

#include "common/draw/color_utils.h"
#include "common/text/date_time_format.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "model/events/mating_weight.h"
#include "model/stock/mob.h"

namespace {

constexpr const char* kMatingDateFormat = "dd mmm yy";
constexpr int kMatingLastCol = 7;

void SetMatingDate(TReportCell& ACell, double ADate) { ACell.SetText(FormatDateTime(kMatingDateFormat, ADate)); }

void SetMatingNumber(TReportCell& ACell, double AValue, int ADecimals, const char* ASuffix = "") {
  ACell.SetDecimals(ADecimals);
  ACell.SetAsFloat(AValue);
  // The suffix is appended to the text the cell holds after the number is set, so the decimals and
  // the value have to come first.
  ACell.SetText(ACell.Text() + ASuffix);
}

// Weights of sheep read to a tenth of a kilogram, of cattle and deer to the kilogram.
int MatingWeightDecimals(TMating& AMating) { return AMating.GetSpecies() == spSheep ? 1 : 0; }

}  // namespace

// Null stands for no mob, no mating list or a group outside 0 to VisibleCount - 1, so callers need
// to test just the pointer.
TMating* TMatingCells::GroupMating(int AGroup) const {
  if (!FMob || !FMob->GetMatings() || AGroup < 0) return nullptr;
  TMatingList& matings = *FMob->GetMatings();
  return AGroup < matings.VisibleCount() ? matings.GetVisibleMating(AGroup) : nullptr;
}

std::string TMatingCells::GroupCaption(TMating& AMating) {
  return "Mating " + FormatDateTime("mmm yy", AMating.GetMateDate());
}

float TMatingCells::DamWeight(TMating& AMating) {
  return AMating.GetSpecies() == spBeef ? AMating.GetNumbers().GetWeanWt().GetWeight() : AMating.GetMate().GetMateWt();
}

// Species other than sheep and deer fall to the 200 day weight. DayWeightLabel has to branch the
// same way, or the label would name another weight than the one shown beside it.
float TMatingCells::DayWeight(TMating& AMating) {
  switch (AMating.GetSpecies()) {
    case spSheep:
      return AMating.NinetyDayWt();
    case spDeer:
      return AMating.OneOneFiveDayWt();
    default:
      return AMating.TwoHundredDayWt();
  }
}

const char* TMatingCells::DayWeightLabel(TMating& AMating) {
  switch (AMating.GetSpecies()) {
    case spSheep:
      return "90 Day Weight";
    case spDeer:
      return "115 Day Weight";
    default:
      return "200 Day Weight";
  }
}

void TMatingCells::HeaderCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  ACell.Frame().SetVisible(false);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == 1) ACell.Frame().Bottom().Show();
  if (col == 0) ACell.Frame().Left().Show();
  if (col == kMatingLastCol) ACell.Frame().Right().Shadow();
  if (col >= 6) {
    // "Repro %" and "Losses %" read as one heading of two lines.
    if (row == 0) ACell.Frame().Bottom().Hide();
    if (row == 1) ACell.Frame().Top().Hide();
  }
  TMating* mating = GroupMating(ACell.Group());
  TMating* first = GroupMating(0);
  if (!mating || !first) return;
  if (row == 0) {
    switch (col) {
      case 0:
        ACell.SetText(FormatDateTime("mmm yy", mating->GetMateDate()));
        // The cell now covers both header rows, so it draws the bottom line that row 1 draws
        // elsewhere.
        ACell.SetRowSpan(2);
        ACell.Frame().Bottom().Show();
        break;
      case 1:
        ACell.SetText("Date");
        ACell.SetRowSpan(2);
        ACell.Frame().Bottom().Show();
        break;
      case 2:
        ACell.SetText("Mated " + first->DamLabel() + "s");
        ACell.SetColSpan(2);
        break;
      case 4:
        ACell.SetText(first->OffspringLabel());
        ACell.SetColSpan(2);
        break;
      case 6:
        ACell.SetText("Repro");
        break;
      case 7:
        ACell.SetText("Losses");
        break;
      default:
        break;
    }
    return;
  }
  // Indexed by column. The first two are blank because the cells above them span both rows.
  static const char* const kRow1[] = {"", "", "Number", "kg", "Number", "kg", "%", "%"};
  if (col >= 2 && col <= kMatingLastCol) ACell.SetText(kRow1[col]);
}

void TMatingCells::DataBorders(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  ACell.Frame().SetVisible(false);
  // Row 0 opens the stages and row 7 the indicators, which follow the title block of rows 5 and 6.
  if (row == 0 || row == 7) ACell.Frame().Top().Show();
  if (row == 9) ACell.Frame().Bottom().Shadow();
  if (col == 0) ACell.Frame().Left().Show();
  // In rows 7 to 9 column 6 also spans column 7, so it has to carry the right border itself.
  if (col == kMatingLastCol || (row >= 7 && col == 6)) ACell.Frame().Right().Shadow();
  // The line between rows 2 and 3 is hidden from both sides in column 5, so the birth weight above
  // and the empty cell below read as one.
  if (row == 2 && col == 5) ACell.Frame().Bottom().Hide();
  if (row == 3 && col == 5) ACell.Frame().Top().Hide();
}

void TMatingCells::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  DataBorders(ACell);
  ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  // The wide strings are fixed texts set before the mating is looked up, so they are the same with
  // and without one.
  if (col == 0 && row <= 4) {
    ACell.SetWideStr("Scanning");
    ACell.SetAlignment(caCenterLeft);
  }
  if (col == 0 && row >= 7) {
    ACell.SetWideStr("LW Gain to Weaning");
    ACell.SetAlignment(caCenterLeft);
  }
  if (col == 4 && row >= 7) {
    ACell.SetWideStr("Ewe Efficiency Index");
    ACell.SetAlignment(caCenterLeft);
  }
  TMating* mating = GroupMating(ACell.Group());
  if (!mating) return;
  // Rows 5 and 6 are a single cell, eight columns wide and two rows high, anchored at row 5,
  // column 0. The other positions it covers return here without text.
  if (row == 5 || row == 6) {
    if (row == 5 && col == 0) {
      ACell.SetText("Performance Indicators");
      ACell.SetColSpan(kMatingLastCol + 1);
      ACell.SetRowSpan(2);
      ACell.SetBold(true);
      ACell.SetColor(kHeaderCellColor);
      ACell.Frame().Show();
    }
    return;
  }
  if (row >= 7)
    IndicatorCell(ACell, *mating);
  else
    StageCell(ACell, *mating);
}

void TMatingCells::StageCell(TReportCell& ACell, TMating& AMating) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  const int weightDecimals = MatingWeightDecimals(AMating);
  // Row and column make one key: row 3, column 6 gives 36, the tailing percentage. The keys cannot
  // clash because the columns stay below 10. A pair without a case leaves the cell blank, such as
  // 5, the offspring weight in the mating row.
  switch (row * 10 + col) {
    case 0:
      ACell.SetText("Mating");
      break;
    case 1:
      SetMatingDate(ACell, AMating.GetMateDate());
      break;
    case 2:
      ACell.SetAsInteger(AMating.GetMate().GetMateNum());
      break;
    case 3:
      SetMatingNumber(ACell, AMating.GetMate().GetMateWt(), weightDecimals);
      break;
    case 4:
      ACell.SetAsInteger(AMating.GetMate().GetPregNum());
      break;
    case 6:
      SetMatingNumber(ACell, AMating.GetMate().GetPregPct(), 1);
      break;
    case 10:
      ACell.SetText(AMating.ScanningLabel());
      break;
    case 11:
      // A mating that was not scanned leaves the date empty.
      if (AMating.GetScan().GetScanned()) SetMatingDate(ACell, AMating.GetScan().GetScanDate());
      break;
    case 20:
      ACell.SetText(AMating.BirthLabel());
      break;
    case 21:
      SetMatingDate(ACell, AMating.GetBirthDate());
      break;
    case 22:
      ACell.SetAsInteger(AMating.GetBirth().GetMatedCount());
      break;
    case 25:
      SetMatingNumber(ACell, AMating.GetBirthWt(), weightDecimals);
      break;
    case 30:
      ACell.SetText(AMating.TailingLabel());
      break;
    case 31:
      SetMatingDate(ACell, AMating.GetBirth().GetTailDate());
      break;
    case 34:
      ACell.SetAsInteger(AMating.GetBirth().GetTailNum());
      break;
    case 36:
      SetMatingNumber(ACell, AMating.GetBirth().GetTailPct(), 1);
      break;
    case 37:
      SetMatingNumber(ACell, AMating.GetBirth().GetTailLoss(), 1);
      break;
    case 40:
      ACell.SetText("Weaning");
      break;
    case 41:
      SetMatingDate(ACell, AMating.GetWeanDate());
      break;
    case 42:
      ACell.SetAsInteger(AMating.GetWean().GetMatedCount());
      break;
    case 43:
      SetMatingNumber(ACell, AMating.GetNumbers().GetWeanWt().GetWeight(), weightDecimals);
      break;
    case 44:
      ACell.SetAsInteger(AMating.GetWean().GetWeanNum());
      break;
    case 45:
      SetMatingNumber(ACell, AMating.GetWean().GetWtMean(), weightDecimals);
      break;
    case 46:
      SetMatingNumber(ACell, AMating.GetWean().GetWeanPctBest(), 1);
      break;
    case 47:
      SetMatingNumber(ACell, AMating.GetWean().GetWeanLoss(), 1);
      break;
    default:
      break;
  }
}

// The row must be 7 to 9, because the label arrays are indexed with row - 7. Even columns hold a
// label or a value and take in the odd column to their right.
void TMatingCells::IndicatorCell(TReportCell& ACell, TMating& AMating) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  if (col % 2 == 1) return;  // spanned by the cell on its left
  ACell.SetColSpan(2);
  const std::string dam = AMating.DamLabel();
  const float damWeight = DamWeight(AMating);
  const float weanPct = AMating.GetWean().GetWeanPctBest();
  switch (col) {
    case 0: {
      const char* const kLabels[] = {"Weaning Age", "LW Gain to Weaning", DayWeightLabel(AMating)};
      ACell.SetText(kLabels[row - 7]);
      break;
    }
    case 2:
      if (row == 7) {
        ACell.SetAsInteger(AMating.GetLactDays());
        ACell.SetText(ACell.Text() + " days");
      } else if (row == 8) {
        // The gain is held in kilograms a day, so 0.25 is shown as 250 g/d.
        SetMatingNumber(ACell, AMating.LactLWG() * 1000, 0, " g/d");
      } else {
        SetMatingNumber(ACell, DayWeight(AMating), MatingWeightDecimals(AMating), " kg");
      }
      break;
    case 4: {
      const std::string kLabels[] = {AMating.ScanLabel() + " % per kg " + dam, "Wean % per kg " + dam,
                                     dam + " Efficiency Index"};
      ACell.SetText(kLabels[row - 7]);
      break;
    }
    default:
      // The ratios per kilogram of dam, blank without the dams' weight.
      if (damWeight <= 0) break;
      // With dams of 60 kg, 150 % scanned gives 2.50 and 120 % weaned gives 2.00. With a day
      // weight of 30 kg the index is 120 * 30 / 60 = 60.0 %.
      if (row == 7)
        SetMatingNumber(ACell, AMating.GetMate().GetPregPct() / damWeight, 2);
      else if (row == 8)
        SetMatingNumber(ACell, weanPct / damWeight, 2);
      else
        SetMatingNumber(ACell, weanPct * DayWeight(AMating) / damWeight, 1, " %");
      break;
  }
}
