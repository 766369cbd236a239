#include "reports/finance/contracts/contract_report_cells.h"

#include "common/draw/color_utils.h"
#include "common/persist/undo_object_pointer.h"
#include "common/series/monthly_string.h"
#include "controls/grid/report_cell.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/finance/agewise_contract.h"
#include "model/finance/contract.h"
#include "model/finance/monthly_contract.h"
#include "model/finance/simple_contract.h"
#include "model/finance/stock_financial_data.h"
#include "model/finance/stock_financial_period_list.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/finance/stock_financial_period_set.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/periods/transaction_field.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"

namespace {

constexpr TColour kReportWhiteFill = 0xFFFFFF;

// The stock arriving (Initial, TransferIn, Bought) or leaving (Final, TransferOut, Sold) in a set: head and kg.
struct TFlow {
  float Count = 0;
  float Kg = 0;
};
TFlow Flow(const TStockPeriodSet* ASet, bool AIn) {
  TFlow flow;
  if (!ASet || !ASet->GetAny()) return flow;
  const TStockSubData& data = ASet->GetData().GetInclOffFarm();
  const TTransactionField* fields[3] = {&data.GetInitial(), &data.GetTransferIn(), &data.GetBought()};
  if (!AIn) {
    fields[0] = &data.GetFinal();
    fields[1] = &data.GetTransferOut();
    fields[2] = &data.GetSold();
  }
  for (const TTransactionField* field : fields) {
    flow.Count += field->GetCount();
    flow.Kg += field->GetTotLiveWt();
  }
  return flow;
}

float AvgNumber(const TMobPeriodSet* ASet) { return ASet ? ASet->AvgNumber() : 0; }

void Number(TReportCell& ACell, double AValue, int ADecimals) {
  ACell.SetDecimals(ADecimals);
  ACell.SetAsFloat(AValue);
}

// Columns 2-8 of the weight-gain group: head, kg a head and kg coming in, then going out, and the gain.
void FlowCell(TReportCell& ACell, const TStockPeriodSet* ASet) {
  const TFlow in = Flow(ASet, true);
  const TFlow out = Flow(ASet, false);
  switch (ACell.Col()) {
    case 2: Number(ACell, in.Count, 0); break;
    case 3: if (in.Count > 0) Number(ACell, in.Kg / in.Count, 0); break;
    case 4: Number(ACell, in.Kg, 0); break;
    case 5: Number(ACell, out.Count, 0); break;
    case 6: if (out.Count > 0) Number(ACell, out.Kg / out.Count, 0); break;
    case 7: Number(ACell, out.Kg, 0); break;
    case 8: Number(ACell, out.Kg - in.Kg, 0); break;
    default: break;
  }
}

// The first value column of a group: the columns before it take the second-level header look.
int FirstValueCol(int AGroup) { return AGroup == 2 ? 2 : 3; }

}  // namespace

void TContractReportCells::Load(TMob* AMob, int AUnit) {
  FMob = AMob;
  FUnit = AUnit;
  FContract = FMob ? dynamic_cast<TContract*>(FMob->GetContractPointer().GetObject()) : nullptr;
  FCal = FMob ? FMob->GetCal() : nullptr;
  TFarm* farm = FMob ? FMob->GetAncestor<TFarm>() : nullptr;
  FContext = farm ? &farm->GetContext() : nullptr;
  FNameShown = false;
  if (FMob && FCal && FCal->GetDisplay().GetMonths().GetCount() > 0)
    FNameShown = FMob->GetNames().GetHasMultipleValues(MonthCode(0), LastCode());
}

int TContractReportCells::GroupOf(const TContract* AContract) {
  if (!AContract) return 0;
  switch (AContract->GetContractType()) {
    case ctByAge:
    case ctByMonth:
      return 1;
    case ctByWeightGain:
      return 2;
    case ctByDMAge:
    case ctByDMMonth:
      return 3;
    default:
      return 0;
  }
}

std::string TContractReportCells::PageName() const {
  switch (GetSelGroup()) {
    case 1:
      return "Grazing Contract";
    case 2:
      return "Weight Gain Contract";
    case 3:
      return "DM Eaten Contract";
    default:
      return "Contract Report";
  }
}

const char* TContractReportCells::GroupCaption(int AGroup) {
  static const char* const kCaptions[kGroups] = {"", "Grazing Contract", "Weight Gain Contract",
                                                 "Dry Matter Contract"};
  return AGroup >= 0 && AGroup < kGroups ? kCaptions[AGroup] : "";
}

int TContractReportCells::ColCount(int AGroup) {
  static const int kCols[kGroups] = {1, 7, 11, 8};
  return AGroup >= 0 && AGroup < kGroups ? kCols[AGroup] : 0;
}

int TContractReportCells::DataRowCount(int AGroup) const {
  if (AGroup == 0) return 1;
  return FCal ? FCal->GetDisplay().GetMonths().GetCount() : 0;
}

TMonthEra TContractReportCells::RowEra(int ARow) const {
  const int code = FCal ? MonthCode(ARow) : 0;
  return code != 0 ? FCal->GetEraByCode(code) : meNone;
}

int TContractReportCells::MonthCode(int ARow) const {
  const TMonthList& months = FCal->GetDisplay().GetMonths();
  return ARow >= 0 && ARow < months.GetCount() ? months.GetMonth(ARow)->GetCode() : 0;
}

int TContractReportCells::LastCode() const { return MonthCode(FCal->GetDisplay().GetMonths().GetCount() - 1); }

std::string TContractReportCells::Dollar() const { return FContext ? FContext->GetDollarSign() : "$"; }
std::string TContractReportCells::Cent() const { return FContext ? FContext->GetCentSign() : "c"; }

TContractReportCells::TSets TContractReportCells::MonthSets(int ACode) const {
  TSets sets;
  if (!FMob) return sets;
  if (TMobPeriodList* list = FMob->GetMobPeriods().GetByUnit(FUnit)) sets.Mob = list->GetMonthByCode(ACode, 0);
  if (TStockPeriodList* list = FMob->GetStockPeriods().GetByUnit(FUnit)) sets.Stock = list->GetMonthByCode(ACode, 0);
  if (TStockFinancialPeriodList* list = FMob->GetFinancialPeriods().GetByUnit(FUnit))
    sets.Money = list->GetMonthByCode(ACode, 0);
  return sets;
}

TContractReportCells::TSets TContractReportCells::DisplaySets() const {
  TSets sets;
  if (!FMob) return sets;
  if (TMobPeriodList* list = FMob->GetMobPeriods().GetByUnit(FUnit)) sets.Mob = &list->GetDisplay();
  if (TStockPeriodList* list = FMob->GetStockPeriods().GetByUnit(FUnit)) sets.Stock = &list->GetDisplay();
  if (TStockFinancialPeriodList* list = FMob->GetFinancialPeriods().GetByUnit(FUnit))
    sets.Money = &list->GetDisplay();
  return sets;
}

bool TContractReportCells::GrazedOnOrOff() const {
  return FMob && (FMob->GetOwnership() == osGrazedOn || FMob->GetOwnership() == osGrazedOff);
}

float TContractReportCells::ContractDollars(const TSets& ASets) const {
  if (!FMob || !ASets.Money || !ASets.Money->GetAny()) return 0;
  const TStockFinancialData& data = ASets.Money->GetData();
  switch (FMob->GetOwnership()) {
    case osGrazedOn:
      return data.GetGrazingOn().GetDollars();
    case osGrazedOff:
      return data.GetModelGrazingOff().GetDollars();
    default:
      return 0;
  }
}

float TContractReportCells::Fee(int ACode) const {
  if (const auto* agewise = dynamic_cast<const TAgewiseContract*>(FContract))
    return agewise->FeeByAge(static_cast<float>(FMob->GetAge1(ACode)));
  if (const auto* monthly = dynamic_cast<const TMonthlyContract*>(FContract))
    return monthly->GetMonthlyFee(ACode % 100);
  return 0;
}

TContractReportCells::TLook TContractReportCells::DataLook(int AGroup, int ACol) const {
  return ACol < FirstValueCol(AGroup) ? lkHeader2 : lkData;
}

void TContractReportCells::Group0Cell(TReportCell& ACell) const {
  ACell.SetColWidth(3.0);
  ACell.SetShaded(true);
  ACell.SetText("(Not a contract mob)");
}

void TContractReportCells::Lines(int AGroup, TReportCell& ACell, bool ALastRow) const {
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  frame.BottomRight().Hide();
  if (ACell.Row() == 0) frame.Top().Show();
  if (ACell.Col() <= 1) frame.Left().Show();
  if (ACell.Col() == ColCount(AGroup) - 1) frame.Right().Shadow();
  if (ALastRow) frame.Bottom().Show();
}

void TContractReportCells::Shade(TReportCell& ACell, int AStripe) const {
  ACell.SetColor(AStripe % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kReportWhiteFill);
}

void TContractReportCells::HeaderCell(int AGroup, TReportCell& ACell) const {
  if (AGroup < 1 || AGroup >= kGroups) return;
  const int col = ACell.Col();
  const int row = ACell.Row();
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  frame.BottomRight().Hide();
  if (row == 0) frame.Top().Show();
  if (col <= 1) frame.Left().Show();
  if (col == ColCount(AGroup) - 1) frame.Right().Shadow();
  if (row == 1) {
    frame.Bottom().Show();
    ACell.SetBold(false);
  }
  // A heading over both header rows, with its bottom side.
  const auto both = [&](const std::string& AText) {
    if (row != 0) return;
    ACell.SetText(AText);
    ACell.SetRowSpan(2);
    frame.Bottom().Show();
  };
  // A heading with a unit line under it: neither has a side between them.
  const auto unit = [&](const std::string& AHeading, const std::string& AUnit) {
    if (row == 0) {
      ACell.SetText(AHeading);
    } else {
      ACell.SetText(AUnit);
      frame.Top().Hide();
    }
  };
  if (col == 0) {
    ACell.SetColWidth(FNameShown ? 0.5 : 0);
    if (FNameShown && row == 0) {
      both("Date");
      ACell.SetColSpan(2);
    }
    return;
  }
  if (col == 1) {
    if (!FNameShown) both("Date");
    return;
  }
  if (AGroup != 2 && col == 2) {
    ACell.SetColWidth(0.5);
    unit("Age", "(m)");
    return;
  }
  switch (AGroup) {
    case 1:
      switch (col) {
        case 3: unit("Number", "(average)"); break;
        case 4: both("Weeks"); break;
        case 5: both(Dollar() + "/hd/week"); break;
        default: both(Dollar() + " Total"); break;
      }
      break;
    case 2:
      if (row == 0) {
        if (col == 2 || col == 5) {
          ACell.SetText(col == 2 ? "Start/Incoming" : "End/Outgoing");
          ACell.SetColSpan(3);
        } else if (col == 8) {
          both("LWG");
        } else if (col == 9) {
          both(Dollar() + "/kg");
        } else if (col == 10) {
          both(Dollar() + " Total");
        }
      } else if (col >= 2 && col <= 7) {
        static const char* const kUnits[3] = {"Number", "Avg. kg/head", "Total kg"};
        ACell.SetText(kUnits[(col - 2) % 3]);
      }
      break;
    default:
      switch (col) {
        case 3: both("Days  "); break;
        case 4: unit("Number", "(average)"); break;
        case 5: unit("Intake", "(kgDM/hd/d)"); break;
        case 6: both(Cent() + "/kgDM"); break;
        default: both(Dollar() + " Total"); break;
      }
      break;
  }
}

void TContractReportCells::NameAndDate(int AGroup, TReportCell& ACell, int ACode) const {
  const int col = ACell.Col();
  if (col == 0) {
    ACell.SetColWidth(FNameShown ? 0.5 : 0);
    if (!FNameShown) return;
    ACell.SetRotateText(true);
    ACell.SetShrinkText(false);
    ACell.SetAlignment(caCenter);
    ACell.SetText(FMob->GetNames().GetMostRecent(ACode));
    ACell.SetRowSpan(FMob->GetNames().GetDuration(ACode, LastCode()));
  } else if (col == 1) {
    ACell.SetAlignment(caCenter);
    if (const TMonth* month = FCal->GetDisplay().GetMonthByCode(ACode)) ACell.SetText(month->GetShortCaption());
  } else if (col == 2 && AGroup != 2) {
    ACell.SetColWidth(0.5);
    ACell.SetAlignment(caCenter);
    if (FMob->GetMixedAge())
      ACell.SetText("MA");
    else
      ACell.SetAsInteger(FMob->GetAge1(ACode));
  }
}

void TContractReportCells::DataCell(int AGroup, TReportCell& ACell) const {
  if (!FMob || !FCal || AGroup < 1 || AGroup >= kGroups) return;
  const int row = ACell.Row();
  const int col = ACell.Col();
  const int code = MonthCode(row);
  Lines(AGroup, ACell, row == DataRowCount(AGroup) - 1);
  Shade(ACell, row);
  ACell.SetAlignment(caCenterRight);
  if (col >= FirstValueCol(AGroup)) {
    ACell.SetState(csSelectable);
    ACell.SetBlankZero(true);
  }
  if (col < FirstValueCol(AGroup)) {
    NameAndDate(AGroup, ACell, code);
    return;
  }
  const TSets sets = MonthSets(code);
  const float n = AvgNumber(sets.Mob);
  const bool contract = FContract != nullptr;
  switch (AGroup) {
    case 1: {
      const TMonth* month = FCal->GetDisplay().GetMonthByCode(code);
      const float days = month ? static_cast<float>(month->GetDays()) : 0;
      switch (col) {
        case 3: Number(ACell, n, 1); break;
        case 4: if (n > 0) Number(ACell, days / 7, 1); break;
        case 5: if (contract && n > 0) Number(ACell, Fee(code), 2); break;
        default:
          if (contract) {
            const float setDays = sets.Mob ? static_cast<float>(sets.Mob->GetDays()) : 0;
            Number(ACell, Fee(code) * n * (setDays / 7), 0);
          }
          break;
      }
      break;
    }
    case 2:
      if (col <= 8) {
        FlowCell(ACell, sets.Stock);
      } else if (col == 9) {
        if (const auto* simple = dynamic_cast<const TSimpleContract*>(FContract); simple && n > 0)
          Number(ACell, simple->GetValue(), 2);
      } else if (contract) {
        Number(ACell, ContractDollars(sets), 0);
      }
      break;
    default:
      switch (col) {
        case 3: Number(ACell, sets.Mob ? sets.Mob->GetDays() : 0, 0); break;
        case 4: Number(ACell, n, 1); break;
        case 5: Number(ACell, sets.Mob ? sets.Mob->GetAvgDailyDMPerHead(efTotal) : 0, 1); break;
        case 6:
          if (contract && n > 0) {
            ACell.SetBlankZero(false);
            Number(ACell, Fee(code), 0);
          }
          break;
        default: if (contract) Number(ACell, ContractDollars(sets), 0); break;
      }
      break;
  }
}

void TContractReportCells::TotalLabel(int AGroup, TReportCell& ACell) const {
  const int col = ACell.Col();
  if (col == 0) {
    ACell.SetColWidth(FNameShown ? 0.5 : 0);
    if (FNameShown) {
      ACell.SetText("Total");
      ACell.SetColSpan(AGroup == 2 ? 2 : 3);
    }
  } else if (col == 1) {
    if (!FNameShown) {
      ACell.SetText("Total");
      if (AGroup != 2) ACell.SetColSpan(2);
    }
  } else if (col == 2 && AGroup != 2) {
    ACell.SetColWidth(0.5);
  }
}

void TContractReportCells::TotalCell(int AGroup, TReportCell& ACell) const {
  if (!FMob || !FCal || AGroup < 1 || AGroup >= kGroups) return;
  const int col = ACell.Col();
  Lines(AGroup, ACell, false);
  ACell.Frame().Bottom().Shadow();
  Shade(ACell, 0);
  ACell.SetAlignment(caCenterRight);
  ACell.SetBlankZero(AGroup != 1);
  if (col < FirstValueCol(AGroup)) {
    TotalLabel(AGroup, ACell);
    return;
  }
  const TSets sets = DisplaySets();
  const float n = AvgNumber(sets.Mob);
  const float dollars = ContractDollars(sets);
  const bool onOrOff = GrazedOnOrOff();
  switch (AGroup) {
    case 1: {
      const float weeks = static_cast<float>(FCal->GetDisplay().GetDays()) / 7;
      switch (col) {
        case 3: Number(ACell, n, 1); break;
        case 4: Number(ACell, weeks, 1); break;
        case 5: if (n > 0 && weeks > 0 && onOrOff) Number(ACell, dollars / (n * weeks), 1); break;
        default: if (onOrOff) Number(ACell, dollars, 0); break;
      }
      break;
    }
    case 2:
      if (col <= 8) {
        FlowCell(ACell, sets.Stock);
      } else if (col == 9) {
        if (const auto* simple = dynamic_cast<const TSimpleContract*>(FContract)) Number(ACell, simple->GetValue(), 2);
      } else {
        Number(ACell, dollars, 0);
      }
      break;
    default:
      switch (col) {
        case 3: Number(ACell, sets.Mob ? sets.Mob->GetDays() : 0, 0); break;
        case 4: Number(ACell, n, 1); break;
        case 5: Number(ACell, sets.Mob ? sets.Mob->GetAvgDailyDMPerHead(efTotal) : 0, 1); break;
        case 6:
          if (onOrOff && sets.Mob && sets.Mob->TotalDM() > 0) {
            ACell.SetBlankZero(false);
            Number(ACell, dollars * 100 / sets.Mob->TotalDM(), 0);
          }
          break;
        default: Number(ACell, dollars, 0); break;
      }
      break;
  }
}
