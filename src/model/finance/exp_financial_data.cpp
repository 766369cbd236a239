/*
 * Each group total is worked out when it is read: category dollars are added in double, rounded to
 * float and stored in that total's own node, which is then returned. Adding another period or
 * clearing touches the category nodes alone, so a reference kept from an earlier total read goes
 * stale until that total is read again.
 */
#include "model/finance/exp_financial_data.h"

TExpFinancialData::TExpFinancialData(TDataNodeParent AParent) : TFinancialData(AParent) {
  for (int i = 0; i < kNodeCount; ++i) FNodes.Add<TFinancialParameter>(this);
}

TExpFinancialData::~TExpFinancialData() = default;

double TExpFinancialData::Sum(std::initializer_list<TExpense> AExpenses) const {
  double sum = 0;
  for (const TExpense expense : AExpenses) sum += Get(expense).GetDollars();
  return sum;
}

TFinancialParameter& TExpFinancialData::GetTotal(TExpTotal ATotal) const {
  double sum = 0;
  switch (ATotal) {
    case etStock:
      // These three categories count in the working total too, as do the feed ones, so adding
      // stock or feed to working counts them twice.
      sum = Sum({exHealth, exShearing, exVelveting});
      break;
    case etFeed:
      sum = Sum({exConservation, exCashCrop, exForageCrop, exGrazingOff, exBoughtFeed, exRegrassing});
      break;
    case etWorking:
      sum = Sum({exWages, exMgtWage, exHealth, exShearing, exVelveting, exGrazingOff, exConservation, exCashCrop,
                 exForageCrop, exBoughtFeed, exRegrassing, exFertiliser, exNitrogen, exLime, exIrrigation,
                 exWeedPest, exVehicles, exFuel, exRMLand, exFreight, exElectricity, exOtherWorking});
      break;
    case etStanding:
      sum = Sum({exAdmin, exInsurance, exACC, exRates});
      break;
    case etCash:
      // Working 100 and standing 20 give cash 120; depreciation 5 then makes operating 125. Each
      // step refreshes the nodes it reads.
      sum = double{GetTotWorking().GetDollars()} + GetTotStanding().GetDollars();
      break;
    case etOperating:
      sum = double{GetTotCash().GetDollars()} + GetDepreciation().GetDollars();
      break;
    default:
      sum = Sum({exLease, exInterest, exPrincipal, exDrawings, exTaxation});
      break;
  }
  TFinancialParameter& total = TotalNode(ATotal);
  total.SetDollars(static_cast<float>(sum));
  return total;
}

void TExpFinancialData::AddFrom(const TExpFinancialData& ASource, bool AAdjacent) {
  for (int i = 0; i < exExpenseCount; ++i) Get(TExpense(i)).AddFrom(ASource.Get(TExpense(i)), AAdjacent);
}

void TExpFinancialData::Clear() {
  for (int i = 0; i < exExpenseCount; ++i) Get(TExpense(i)).ClearValue();
}
