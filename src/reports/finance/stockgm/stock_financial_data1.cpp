/*
 * Builds the rows of a stock gross margin table from two money records. The average head and the
 * wool and velvet flags have to be set first, by SetFromMobs or the setters, because Build reads
 * them. Build then drops the old rows, adds revenue, costs and the closing totals in display
 * order, and finishes with the row spans, which can only be counted once the list is complete.
 * Per-head, per-kg and per-DM figures are not stored; each row derives them from what it is given
 * here, and a 0 passed for head, weight or DM makes the matching figure 0.
 */
#include "reports/finance/stockgm/stock_financial_data1.h"

#include "model/finance/plan_financial_data.h"
#include "model/finance/stock_financial_data.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/sex_object.h"

// Starts from zero on each call, so nothing carries over from an earlier selection. A mob without
// an all-units list adds no head but still counts for the flags. With no mobs the wool flag stays
// false even when AIsSheep is true. Two mobs averaging 120 and 80 head give 200.
void TStockFinancialData1::SetFromMobs(const std::vector<TMob*>& AMobs, bool AIsSheep) {
  FAvgNumber = 0;
  FHasWool = false;
  FHasVelvet = false;
  for (TMob* mob : AMobs) {
    if (TMobPeriodList* list = mob->GetMobPeriods().GetAllUnits()) FAvgNumber += list->GetDisplay().AvgNumber();
    FHasWool = AIsSheep;
    if (mob->GetMobClass().GetSex().GetSex() == sxStag) FHasVelvet = true;
  }
}

void TStockFinancialData1::AddRow(const std::string& ACaption1, const std::string& ACaption2,
                                  const std::string& ACaption3, float ADM, bool ASubTotal, float ADollars,
                                  float ANumber, float AWeight) {
  auto row = std::make_unique<TStockFinancialRow>();
  row->Caption1 = ACaption1;
  row->Caption2 = ACaption2;
  row->Caption3 = ACaption3;
  row->DM = ADM;
  row->IsSubTotal = ASubTotal;
  row->Dollars = ADollars;
  row->Number = ANumber;
  row->Weight = AWeight;
  FList.push_back(std::move(row));
}

void TStockFinancialData1::Build(const TStockFinancialData* AStock, const TPlanFinancialData* APlan,
                                 const std::string& AWorks) {
  // Cleared ahead of the null check, so a missing record leaves an empty table and not the
  // previous selection's rows.
  ClearRows();
  if (!AStock || !APlan) return;
  const TStockFinancialData& s = *AStock;
  const TPlanFinancialData& p = *APlan;
  const float dm = s.GetDMEaten();
  const auto line = [&](const std::string& A1, const std::string& A2, const std::string& A3,
                        const TStockFinancialParameter& AValue, float ADM) {
    AddRow(A1, A2, A3, ADM, false, AValue.GetDollars(), AValue.GetBestNumber(), AValue.GetKgPerHead());
  };

  const float revenue = s.GetRevenue().GetDollars();
  const float capValChange = s.GetCapValChange().GetDollars();
  if (revenue != 0 || capValChange != 0) {
    line("Revenue", "Stock", "Store Sales", s.GetStore(), dm);
    line("Revenue", "Stock", AWorks + " Sales", s.GetWorks(), dm);
    line("Revenue", "Stock", "less Purchases", s.GetPurchases(), dm);
    AddRow("Revenue", "Stock", "Total", dm, true, s.GetNetSales().GetDollars(), 0, 0);
    if (s.GetGrazingOn().GetDollars() != 0) line("Revenue", "Contract Grazing", "", s.GetGrazingOn(), dm);
    // The two internal lines come as a pair: money in either one shows both.
    if (s.GetInternalSales().GetDollars() != 0 || s.GetInternalPurchases().GetDollars() != 0) {
      line("Revenue", "Internal Sales", "", s.GetInternalSales(), dm);
      line("Revenue", "less Internal Purchases", "", s.GetInternalPurchases(), dm);
    }
    if (FHasWool) line("Revenue", "Wool", "", s.GetWool(), dm);
    if (FHasVelvet) line("Revenue", "Velvet", "", s.GetVelvet(), dm);
    AddRow("Revenue", "Change in Capital Value", "", dm, false, capValChange, 0, 0);
    AddRow("Revenue", "Total Revenue", "", dm, true, revenue, 0, 0);
  }

  // Returns the dollars whether or not a row was added, so the caller can sum the costs without
  // asking which lines are shown.
  const auto cost = [&](const std::string& ACaption, float ADollars, float ANumber, float AWeight) {
    if (ADollars != 0) AddRow("Expenses", "Stock", ACaption, 0, false, ADollars, ANumber, AWeight);
    return ADollars;
  };
  const TStockFinancialParameter& grazingOff = s.GetModelGrazingOff();
  // Only the dollars are scaled: a modelled 1000 at a ratio of 1.2 shows 1200, while head and
  // weight stay the model's.
  const float grazing = cost("Off-Farm Grazing", grazingOff.GetDollars() * p.GetGrazingCostRatio(),
                             grazingOff.GetBestNumber(), grazingOff.GetKgPerHead());
  // The health line counts the selection's average head, read as the node's head count would be were it written
  // there; the model's result itself is left as it is, for the other readers of that period set.
  const TStockFinancialParameter& modelHealth = s.GetModelHealth();
  const float healthNumber = FAvgNumber > 0 ? FAvgNumber : modelHealth.GetMaxNumber();
  // Weight is total kg over the same head count that goes into the row, so head times weight gives
  // the total back: 50000 kg over 200 head is 250 kg per head, and dollars per kg again divides by
  // 50000.
  const float health = cost("Animal Health", modelHealth.GetDollars() * p.GetHealthCostRatio(), healthNumber,
                            healthNumber > 0 ? modelHealth.GetTotKg() / healthNumber : 0);
  const TStockFinancialParameter& modelVelveting = s.GetModelVelveting();
  const float velveting = cost("Velveting", modelVelveting.GetDollars() * p.GetVelvetingCostRatio(),
                               modelVelveting.GetBestNumber(), modelVelveting.GetKgPerHead());
  const TStockFinancialParameter& modelShearing = s.GetModelShearing();
  const float shearing = cost("Shearing", modelShearing.GetDollars() * p.GetShearingCostRatio(),
                              modelShearing.GetBestNumber(), modelShearing.GetKgPerHead());
  const float sum = grazing + health + velveting + shearing;
  if (sum != 0) AddRow("Expenses", "Stock", "Total", 0, true, sum, 0, 0);
  // Interest is taken unscaled and stays outside the stock total; it enters only the two closing
  // rows. Revenue 10000, stock costs 3000 and interest 500 give a margin of 6500.
  const TStockFinancialParameter& interest = s.GetModelInterest();
  if (interest.GetDollars() != 0) line("Expenses", "Interest on Capital", "", interest, 0);
  AddRow("Expenses", "Total Variable Expenses", "", dm, true, sum + interest.GetDollars(), 0, 0);
  AddRow("Gross Margin", "", "", dm, true, revenue - sum - interest.GetDollars(), 0, 0);
  SetRowSpans();
}

// Each row counts itself and the equal captions directly below it, so four rows in a run get 4, 3,
// 2, 1. Caption2 is compared without Caption1; the "Total Revenue" row between them keeps the
// "Stock" rows of revenue and expenses from joining.
void TStockFinancialData1::SetRowSpans() {
  const int count = RowCount();
  for (int i = 0; i < count; ++i) {
    TStockFinancialRow& row = *FList[static_cast<size_t>(i)];
    int span1 = 1, span2 = 1;
    while (i + span1 < count && FList[static_cast<size_t>(i + span1)]->Caption1 == row.Caption1) ++span1;
    while (i + span2 < count && FList[static_cast<size_t>(i + span2)]->Caption2 == row.Caption2) ++span2;
    row.RowSpan1 = span1;
    row.RowSpan2 = span2;
  }
}
