/*
 * Maps the cells of the tax year table to captions and stored values. ValueGroup is the single
 * place that turns a cell into a group and index; DataCell reads through it and StoreEdit writes
 * through it, so a value is stored where it is shown. Caption repeats the same row layout for the
 * names, so a change of rows has to be made in both and in the name arrays. Nothing is kept
 * between calls.
 */
#include "reports/finance/tax/tax_year_table.h"

#include <algorithm>
#include <array>
#include <optional>

#include "common/number_format.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "model/stock/tax_value_group.h"
#include "model/stock/tax_year.h"
#include "reports/finance/cell_number.h"

namespace tax_year_table {

namespace {

constexpr TColour kTaxCellWhite = 0xFFFFFF;

// Order matters in these arrays: entry k names value k of its group. Red deer and wapiti share the
// six deer names.
const std::array<const char*, 7> kSheep = {"Ewe Hoggets", "Ram/Wthr Hoggets", "Two Tooth Ewes", "MA Ewes",
                                           "R5Yr+ Ewes", "MA Wethers", "Breeding Rams"};
const std::array<const char*, 7> kBeef = {"R1Yr Heifers",       "R2Yr Heifers",      "MA Cows",
                                          "R1Yr Steers/Bulls",  "R2Yr Steers/Bulls", "R3Yr+ Steers/Bulls",
                                          "Breeding Bulls"};
const std::array<const char*, 6> kDeer = {"R1Yr Hinds", "R2Yr Hinds", "MA Hinds",
                                          "R1Yr Stags", "R2Yr+ Stags", "Breeding Stags"};

bool IsTaxTitleRow(int ARow) { return ARow == 0 || ARow == 8; }

}  // namespace

std::string Caption(int ACol, int ARow, const std::string& ADollarSign) {
  // This check keeps the array indexes below in range: row 7 reads entry 6 of seven, row 14 entry
  // 5 of six.
  if ((ACol != 0 && ACol != 2) || ARow < 0 || ARow >= kRowCount) return std::string();
  const std::string perHead = " (" + ADollarSign + "/head)";
  if (ARow == 0) return (ACol == 0 ? "Sheep" : "Beef") + perHead;
  if (ARow == 8) return (ACol == 0 ? "Red Deer" : "Wapiti / XBred") + perHead;
  if (ARow < 8) return ACol == 0 ? kSheep[static_cast<size_t>(ARow - 1)] : kBeef[static_cast<size_t>(ARow - 1)];
  return kDeer[static_cast<size_t>(ARow - 9)];
}

// AIndex is -1 whenever null is returned. Column 3, row 10 gives the wapiti group and index 1, the
// "R2Yr Hinds" value. The group can be written to although the year is passed as const.
TTaxValueGroup* ValueGroup(const TTaxYear& AYear, int ACol, int ARow, int& AIndex) {
  AIndex = -1;
  if ((ACol != 1 && ACol != 3) || ARow < 0 || ARow >= kRowCount || IsTaxTitleRow(ARow)) return nullptr;
  if (ARow < 8) {
    AIndex = ARow - 1;
    return ACol == 1 ? &AYear.GetSheep() : &AYear.GetBeef();
  }
  AIndex = ARow - 9;
  return ACol == 1 ? &AYear.GetRedDeer() : &AYear.GetWapiti();
}

void DataCell(TReportCell& ACell, const TTaxYear* AYear, int AMaxRow, bool ALocked, const std::string& ADollarSign,
              void (*AHeaderLook)(TReportCell&)) {
  const int c = ACell.Col();
  const int r = ACell.Row();
  if (!ALocked) {
    ACell.SetColor(kTaxCellWhite);
    ACell.SetState(csEditable);
  }
  if (c == 3) ACell.Frame().Right().Shadow();
  if (r == AMaxRow) ACell.Frame().Bottom().Shadow();
  ACell.SetBlankZero(true);

  if (c == 0 || c == 2) {
    ACell.SetAlignment(caCenterLeft);
    if (IsTaxTitleRow(r)) {
      ACell.SetColSpan(2);
      ACell.SetAlignment(caCenter);
      ACell.SetBold(true);
      // A title in column 2 also covers column 3, so it has to carry the right-hand rule that
      // column 3 draws in the other rows.
      if (c == 2) ACell.Frame().Right().Shadow();
    }
    ACell.SetColWidth(1.5);
    if (AHeaderLook) AHeaderLook(ACell);
    ACell.SetWideStr(r <= 7 ? (c == 0 ? "Ram/Wthr Hoggets" : "R3Yr+ Steers/Bulls") : "Breeding Stags");
    ACell.SetText(Caption(c, r, ADollarSign));
    return;
  }
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("1,000");
  int index = -1;
  // Without a year the cell keeps its look and gets no value.
  if (TTaxValueGroup* group = AYear ? ValueGroup(*AYear, c, r, index) : nullptr) {
    ACell.SetDecimals(0);
    ACell.SetAsFloat(group->GetByIndex(index));
  }
}

bool StoreEdit(TTaxYear& AYear, int ACol, int ARow, const std::string& AText) {
  int index = -1;
  // The cell is checked before the text, so text for a caption or title cell is never parsed.
  TTaxValueGroup* group = ValueGroup(AYear, ACol, ARow, index);
  if (!group) return false;
  const std::optional<double> value = TypedNumber(AText);
  if (!value) return false;
  group->SetByIndex(index, static_cast<float>(*value));
  return true;
}

}  // namespace tax_year_table
