/*
 * Sums flows from production trees into a row's eight weights and derives the weight produced from
 * them. The public adders pick the product and whether shorn weight counts as sold; AddField adds
 * on top of what the row holds, so several trees can share one row.
 */
#include "analysis/farm_production_row.h"

#include "analysis/prod_data.h"

namespace {

float AddKg(float A, double B) { return static_cast<float>(static_cast<double>(A) + B); }

}  // namespace

bool TFarmProductionRow::GetEmpty() const {
  return Open == 0 && WeanIn == 0 && WeanOut == 0 && Buy == 0 && Sell == 0 && TrIn == 0 && TrOut == 0 && Close == 0;
}

// Worked in double and narrowed once at the end. Open 100, Buy 20, Sell 50 and Close 90, the rest
// 0, give 90 + 50 - 100 - 20 = 20.
float TFarmProductionRow::GetNet() const {
  return static_cast<float>(static_cast<double>(Close) + Sell + WeanOut + TrOut - Open - Buy - WeanIn - TrIn);
}

void TFarmProductionRow::AddField(const TProdField& AField, bool ASellShorn) {
  Open = AddKg(Open, AField.GetInitial().GetValue());
  WeanIn = AddKg(WeanIn, AField.GetWeanIn().GetValue());
  WeanOut = AddKg(WeanOut, AField.GetWeanOut().GetValue());
  Buy = AddKg(Buy, AField.GetBought().GetValue());
  double sold = AField.GetSold().GetValue();
  if (ASellShorn) sold += AField.GetShear().GetValue();
  Sell = AddKg(Sell, sold);
  TrIn = AddKg(TrIn, AField.GetTrIn().GetValue());
  TrOut = AddKg(TrOut, AField.GetTrOut().GetValue());
  Close = AddKg(Close, AField.GetFinal().GetValue());
}

void TFarmProductionRow::AddCarcWtFromProdData(const TProdData& AData) {
  AddField(AData.GetDisplay().GetCarcWt(), false);
}

void TFarmProductionRow::AddWoolWtFromProdData(const TProdData& AData) {
  AddField(AData.GetDisplay().GetWoolWt(), true);
}

void TFarmProductionRow::AddVelvWtFromProdData(const TProdData& AData) {
  AddField(AData.GetDisplay().GetVelvWt(), true);
}
