/*
 * Builds the farm's production table from three species summaries. Build lays out twelve rows in a
 * fixed order, adds each product to its own row, its species total and the farm total, and copies
 * the net totals into fields. Purge then removes empty rows by their position, so the order in
 * Build and the indexes in Purge must change together.
 */
#include "analysis/farm_production_data.h"

#include <algorithm>

#include "analysis/prod_data.h"

TFarmProductionRow* TFarmProductionData::GetRow(int AIndex) const {
  // An index outside the list gives nullptr, and the bounds are tested before the cast to an
  // unsigned type.
  return AIndex >= 0 && AIndex < GetRowCount() ? FRows[static_cast<size_t>(AIndex)].get() : nullptr;
}

TFarmProductionRow& TFarmProductionData::AddRow(const char* ACaption, int AGroup, bool AIsHeading, bool AIsTotal) {
  auto& row = *FRows.emplace_back(std::make_unique<TFarmProductionRow>());
  row.Caption = ACaption;
  row.Group = AGroup;
  row.IsHeading = AIsHeading;
  row.IsTotal = AIsTotal;
  return row;
}

void TFarmProductionData::Build(TPlan& APlan, int AUnit) {
  TProdData sheep, beef, deer;
  sheep.FillFromPlan1(APlan, AUnit, spSheep, false);
  beef.FillFromPlan1(APlan, AUnit, spBeef, false);
  deer.FillFromPlan1(APlan, AUnit, spDeer, false);

  // The references taken below stay good while rows are added, as each row is its own heap object;
  // Purge may free them.
  FRows.clear();
  AddRow("Sheep", 1, true, false);
  TFarmProductionRow& sheepMeat = AddRow("Carcass", 1, false, false);
  TFarmProductionRow& wool = AddRow("Wool", 1, false, false);
  TFarmProductionRow& sheepTotal = AddRow("Total Sheep", 1, false, true);
  AddRow("Beef", 2, true, false);
  TFarmProductionRow& beefMeat = AddRow("Carcass", 2, false, false);
  TFarmProductionRow& beefTotal = AddRow("Total Beef", 2, false, true);
  AddRow("Deer", 3, true, false);
  TFarmProductionRow& deerMeat = AddRow("Carcass", 3, false, false);
  TFarmProductionRow& velvet = AddRow("Velvet", 3, false, false);
  TFarmProductionRow& deerTotal = AddRow("Total Deer", 3, false, true);
  TFarmProductionRow& farm = AddRow("Farm Total", 4, true, true);

  for (TFarmProductionRow* row : {&sheepMeat, &sheepTotal, &farm}) row->AddCarcWtFromProdData(sheep);
  for (TFarmProductionRow* row : {&wool, &sheepTotal, &farm}) row->AddWoolWtFromProdData(sheep);
  for (TFarmProductionRow* row : {&beefMeat, &beefTotal, &farm}) row->AddCarcWtFromProdData(beef);
  for (TFarmProductionRow* row : {&deerMeat, &deerTotal, &farm}) row->AddCarcWtFromProdData(deer);
  for (TFarmProductionRow* row : {&velvet, &deerTotal, &farm}) row->AddVelvWtFromProdData(deer);

  // The totals are read before Purge, which can delete the very rows they come from.
  FTotWool = wool.GetNet();
  FTotVelvet = velvet.GetNet();
  FTotSheepMeat = sheepMeat.GetNet();
  FTotBeefMeat = beefMeat.GetNet();
  FTotDeerMeat = deerMeat.GetNet();
  FTotMeat = static_cast<float>(static_cast<double>(FTotSheepMeat) + FTotBeefMeat + FTotDeerMeat);
  Purge();
}

void TFarmProductionData::Purge() {
  // Rows by position as Build adds them: a species heading, its products and its total.
  const auto row = [this](int AIndex) -> TFarmProductionRow& { return *FRows[static_cast<size_t>(AIndex)]; };
  for (int i : {1, 2, 5, 8, 9}) row(i).DeleteMe = row(i).GetEmpty();
  const auto markPair = [&](int AHeading, int AFirst, int ASecond, int ATotal) {
    row(AHeading).DeleteMe = row(AFirst).DeleteMe && row(ASecond).DeleteMe;
    // With one product left the total would only repeat it. Carcass without wool keeps rows 0 and
    // 1 and drops 2 and 3; with both empty all four go.
    row(ATotal).DeleteMe = row(AFirst).DeleteMe || row(ASecond).DeleteMe;
  };
  markPair(0, 1, 2, 3);
  row(4).DeleteMe = row(6).DeleteMe = row(5).DeleteMe;
  markPair(7, 8, 9, 10);
  // The farm total stays even when every other row goes, so Build never leaves an empty list.
  row(11).DeleteMe = false;
  // Erasing comes after all the marks, since it shifts the positions they were set by.
  std::erase_if(FRows, [](const std::unique_ptr<TFarmProductionRow>& ARow) { return ARow->DeleteMe; });
}
