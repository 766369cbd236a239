/*
 * Shows supplements across and their stock movements down. Refresh chooses which supplements get a
 * column and keeps borrowed pointers to them. The callbacks then use each supplement and its feed
 * without a null check, relying on that choice.
 */
#include "app/export/datadump/dd_supplements.h"

#include "common/series/annual_single.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"

TDDCell TDDSupplements::GetColHeaderCell(int ACol, int /*ARow*/) const {
  if (ACol == 0) return TDDCell::Of("Supplement");
  if (ACol >= FColCount) return {};
  const TFeed& feed = *FSupps[static_cast<size_t>(ACol - 1)]->GetFeed();
  return TDDCell::Of(feed.GetUnitName() + " " + feed.GetName());
}

TDDCell TDDSupplements::GetDataCell(int ACol, int ARow) const {
  if (ACol == 0) {
    // The labels follow the row numbers tested below, so a new row needs a label, a case and a
    // higher FDataRows together.
    static const char* const kLabels[] = {"%DM", "ME", "Open", "Buy", "Prod.", "Sell", "Feed", "Close"};
    return TDDCell::Of(ARow >= 0 && ARow < 8 ? kLabels[ARow] : "");
  }
  if (ACol >= FColCount) return {};
  TSupplement& supp = *FSupps[static_cast<size_t>(ACol - 1)];
  const TFeed& feed = *supp.GetFeed();
  // The first two rows describe the feed itself, so the display range has no bearing on them.
  if (ARow == 0) return TDDCell::Number(feed.GetDM());
  if (ARow == 1) return TDDCell::Number(feed.GetME2().GetMean());
  const TSuppPeriodSet& display = supp.GetPeriods().GetDisplay();
  switch (ARow) {
    case 2: return TDDCell::Number(display.GetOpen());
    case 3: return TDDCell::Number(display.GetBoughtInclAuto());
    case 4: return TDDCell::Number(display.GetProduced());
    case 5: return TDDCell::Number(display.GetSold());
    // The cast makes the two feeding figures add up in double precision.
    case 6: return TDDCell::Number(static_cast<double>(display.GetFedToFarm()) + display.GetFedToMobs());
    case 7: return TDDCell::Number(display.GetClose());
    default: return {};
  }
}

void TDDSupplements::Refresh() {
  FSupps.clear();
  const TSupplementList& supps = FPlan->GetSupps();
  for (int i = 0; i < supps.GetCount(); ++i) {
    TSupplement* supp = supps.GetSupp(i);
    // The null tests come first because the later calls need the object, and they are what lets
    // the cells dereference GetFeed.
    if (supp && supp->GetFeed() && !supp->GetIsDisplayEmpty()) FSupps.push_back(supp);
  }
  // Three kept supplements give four columns, with the supplements in columns 1 to 3.
  FColCount = 1 + static_cast<int>(FSupps.size());
  FDataRows = 8;
  FTotalRows = 0;
}
