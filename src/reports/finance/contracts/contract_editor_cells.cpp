#include "reports/finance/contracts/contract_editor_cells.h"

#include <algorithm>

#include "common/text/date_time_format.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "model/core/farm_context.h"
#include "model/finance/agewise_contract.h"
#include "model/finance/contract.h"
#include "model/finance/monthly_contract.h"
#include "model/finance/weight_gain_contract.h"
#include "reports/finance/cell_number.h"

namespace {

// The fee slot of an agewise cell: column 1 row r slot r, column 3 rows 0-9 slot r + 11; -1 for no fee cell.
int AgeSlot(int ACol, int ARow) {
  if (ACol == 1 && ARow >= 0 && ARow <= 10) return ARow;
  if (ACol == 3 && ARow >= 0 && ARow <= 9) return ARow + 11;
  return -1;
}

// The calendar month of a monthly fee cell: column 1 row r month r + 1, column 3 month r + 7; 0 for none.
int FeeMonth(int ACol, int ARow) {
  if (ARow < 0 || ARow > 5) return 0;
  return ACol == 1 ? ARow + 1 : ACol == 3 ? ARow + 7 : 0;
}

// A heading over a unit line: the heading loses its bottom side, the unit line its top side and its boldness.
void HeadingOverUnit(TReportCell& ACell, const std::string& AHeading, const std::string& AUnit) {
  if (ACell.Row() == 0) {
    ACell.SetText(AHeading);
    ACell.Frame().Bottom().Hide();
  } else {
    ACell.SetText(AUnit);
    ACell.SetBold(false);
    ACell.Frame().Top().Hide();
  }
}

// A unit line: the sign and unit in parentheses.
std::string FeeUnit(const std::string& ASign, const char* AUnit) {
  std::string text = "(";
  text += ASign;
  text += AUnit;
  text += ")";
  return text;
}

void FeeLook(TReportCell& ACell, bool ALocked, int ADecimals) {
  ACell.SetDecimals(ADecimals);
  ACell.SetAlignment(caCenterRight);
  if (!ALocked) {
    ACell.SetColor(TContractEditorCells::kWhite);
    ACell.SetState(csEditable);
  }
}

}  // namespace

bool TContractEditorCells::Load(TContract* AContract, const TFarmContext* AContext) {
  FContract = AContract;
  FContext = AContext;
  const TLayout before = FLayout;
  if (FContract) switch (FContract->GetContractType()) {
      case ctByAge:
      case ctByDMAge:
        FLayout = clAgewise;
        break;
      case ctByWeightGain:
        FLayout = clWeightGain;
        break;
      case ctByMonth:
      case ctByDMMonth:
        FLayout = clMonthly;
        break;
      default:
        break;
    }
  return FLayout != before;
}

std::string TContractEditorCells::DollarSign() const { return FContext ? FContext->GetDollarSign() : "$"; }
std::string TContractEditorCells::CentSign() const { return FContext ? FContext->GetCentSign() : "c"; }

TContractEditorCells::TLook TContractEditorCells::DataLook(int ACol) const {
  if (FLayout == clWeightGain) return lkHeader1;
  return ACol == 0 || ACol == 2 ? lkHeader2 : lkData;
}

void TContractEditorCells::HeaderCell(TReportCell& ACell) const {
  switch (FLayout) {
    case clAgewise:
      if (dynamic_cast<TAgewiseContract*>(FContract)) AgewiseHeader(ACell);
      break;
    case clWeightGain:
      if (dynamic_cast<TWeightGainContract*>(FContract)) WeightGainHeader(ACell);
      break;
    case clMonthly:
      if (dynamic_cast<TMonthlyContract*>(FContract)) MonthlyHeader(ACell);
      break;
  }
}

void TContractEditorCells::DataCell(TReportCell& ACell, bool ALocked, TColour AFace) const {
  switch (FLayout) {
    case clAgewise:
      if (dynamic_cast<TAgewiseContract*>(FContract)) AgewiseData(ACell, ALocked, AFace);
      break;
    case clWeightGain:
      if (dynamic_cast<TWeightGainContract*>(FContract)) WeightGainData(ACell, ALocked);
      break;
    case clMonthly:
      if (dynamic_cast<TMonthlyContract*>(FContract)) MonthlyData(ACell, ALocked);
      break;
  }
}

void TContractEditorCells::AgewiseHeader(TReportCell& ACell) const {
  const bool fee = ACell.Col() == 1 || ACell.Col() == 3;
  const std::string unit = FContract->GetContractType() == ctByDMAge ? FeeUnit(CentSign(), "/kgDM")
                                                                     : FeeUnit(DollarSign(), "/hd/week");
  if (fee)
    HeadingOverUnit(ACell, "Grazing Fee", unit);
  else
    HeadingOverUnit(ACell, "Age", "(months)");
  if (ACell.Col() == 3) ACell.Frame().Right().Shadow();
}

void TContractEditorCells::AgewiseData(TReportCell& ACell, bool ALocked, TColour AFace) const {
  const auto& contract = static_cast<const TAgewiseContract&>(*FContract);
  const int col = ACell.Col();
  const int row = ACell.Row();
  TCellFrame& frame = ACell.Frame();
  if ((col == 2 || col == 3) && row == 10) {
    ACell.SetColor(AFace);
    frame.Right().Hide();
    frame.Bottom().Hide();
    if (col == 3) frame.Left().Hide();
    ACell.SetState(csDisplay);
    return;
  }
  switch (col) {
    case 0:
      ACell.SetAlignment(caCenter);
      if (row == 0)
        ACell.SetText("0 - 4");
      else
        ACell.SetAsInteger(row + 4);
      break;
    case 2:
      ACell.SetAlignment(caCenter);
      if (row == 9)
        ACell.SetText("24 +");
      else
        ACell.SetAsInteger(row + 15);
      break;
    default:
      FeeLook(ACell, ALocked, contract.GetContractType() == ctByDMAge ? 0 : 2);
      ACell.SetAsFloat(contract.GetGrazingFee(AgeSlot(col, row)));
      break;
  }
  if (col == 3) frame.Right().Shadow();
  if ((col <= 1 && row == 10) || (col >= 2 && row == 9)) frame.Bottom().Shadow();
  if (col == 1 && row == 10) frame.Right().Shadow();
  if (col == 1 && row == 9) frame.BottomRight().Shadow();
}

void TContractEditorCells::WeightGainHeader(TReportCell& ACell) const {
  if (ACell.Col() == 0) {
    ACell.SetColSpan(2);
    ACell.SetColWidth(2.0);
    HeadingOverUnit(ACell, "Grazing Fee", "(all stock classes)");
  }
  ACell.Frame().Right().Shadow();
}

void TContractEditorCells::WeightGainData(TReportCell& ACell, bool ALocked) const {
  const auto& contract = static_cast<const TWeightGainContract&>(*FContract);
  const int row = ACell.Row();
  if (row == 2) ACell.Frame().Bottom().Shadow();
  if (ACell.Col() == 0) {
    ACell.SetColWidth(2.0);
    ACell.SetAlignment(caCenterLeft);
    ACell.SetWideStr("Exclude weight loss months");
    static const char* const kRows[] = {"/kg LWG", "Exclude offspring at foot", "Exclude weight loss months"};
    ACell.SetText(row == 0 ? DollarSign() + kRows[0] : kRows[std::clamp(row, 0, 2)]);
    return;
  }
  ACell.SetColor(kReadOnly);
  ACell.Frame().Right().Shadow();
  if (!ALocked) {
    ACell.SetColor(kWhite);
    ACell.SetState(csEditable);
  }
  if (row == 0) {
    ACell.SetDecimals(2);
    ACell.SetAlignment(caCenterRight);
    ACell.SetAsFloat(contract.GetValue());
    return;
  }
  ACell.SetStyle(csCheckBox);
  ACell.SetAsBoolean(row == 1 ? contract.GetExcludeOffspring() : contract.GetExcludeLosses());
}

void TContractEditorCells::MonthlyHeader(TReportCell& ACell) const {
  const int col = ACell.Col();
  if (col == 0 || col == 2) {
    if (ACell.Row() == 0) {
      ACell.SetText("Month");
      ACell.SetRowSpan(2);
    }
  } else {
    const std::string unit = FContract->GetContractType() == ctByDMMonth ? FeeUnit(CentSign(), "/kgDM")
                                                                         : FeeUnit(DollarSign(), "/hd/week");
    HeadingOverUnit(ACell, "Grazing Fee", unit);
  }
  if (col == 3) ACell.Frame().Right().Shadow();
}

void TContractEditorCells::MonthlyData(TReportCell& ACell, bool ALocked) const {
  const auto& contract = static_cast<const TMonthlyContract&>(*FContract);
  const int col = ACell.Col();
  const int row = ACell.Row();
  if (row < 0 || row > 5) return;
  if (col == 0 || col == 2) {
    ACell.SetAlignment(caCenter);
    ACell.SetText(ShortMonthName(col == 0 ? row + 1 : row + 7));
  } else {
    FeeLook(ACell, ALocked, contract.GetContractType() == ctByDMMonth ? 0 : 2);
    ACell.SetAsFloat(contract.GetMonthlyFee(FeeMonth(col, row)));
  }
  if (col == 3) ACell.Frame().Right().Shadow();
  if (row == 5) ACell.Frame().Bottom().Shadow();
}

bool TContractEditorCells::AfterEdit(TReportCellEdit& ACell, bool ALocked) {
  if (ALocked || !FContract) return false;
  const int col = ACell.Col();
  const int row = ACell.Row();
  float value = 0;
  switch (FLayout) {
    case clAgewise: {
      auto* contract = dynamic_cast<TAgewiseContract*>(FContract);
      const int slot = AgeSlot(col, row);
      if (!contract || slot < 0 || !ReadCellNumber(ACell, value)) return false;
      contract->SetGrazingFeeAndCarryForward(slot, value);
      return true;
    }
    case clWeightGain: {
      auto* contract = dynamic_cast<TWeightGainContract*>(FContract);
      if (!contract || col != 1) return false;
      if (row == 0) {
        if (!ReadCellNumber(ACell, value)) return false;
        contract->SetValue(value);
      } else if (row == 1) {
        contract->SetExcludeOffspring(ACell.AsBoolean());
      } else if (row == 2) {
        contract->SetExcludeLosses(ACell.AsBoolean());
      } else {
        return false;
      }
      return true;
    }
    case clMonthly: {
      auto* contract = dynamic_cast<TMonthlyContract*>(FContract);
      const int month = FeeMonth(col, row);
      if (!contract || month == 0 || !ReadCellNumber(ACell, value)) return false;
      contract->SetMonthlyFeeAndCarryForward(month, value);
      return true;
    }
  }
  return false;
}
