/*
 * Keeps the farms of a comparison and builds the union of their stock classes, which Aggregate
 * reads from rows the farms must already hold.
 */
#include "reports/summary/sales/sales_data.h"

TSalesFarm& TSalesData::Add() { return *FFarms.emplace_back(std::make_unique<TSalesFarm>(FContext)); }

void TSalesData::SetContext(const TFarmContext* AContext) {
  FContext = AContext;
  FAll.SetContext(AContext);
  for (auto& farm : FFarms) farm->SetContext(AContext);
}

void TSalesData::Aggregate() {
  FAll.Clear();
  for (const auto& farm : FFarms)
    for (int i = 0; i < farm->GetCount(); ++i) {
      const TSalesRow& row = farm->GetRow(i);
      FAll.FindOrCreateRow(row.Caption(), row.Species);
    }
  FAll.AddTotals();
}
