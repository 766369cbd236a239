/*
 * Lays nitrogen applications out sideways, a column for each, with their properties as rows.
 * Refresh has to run before the cells are read: it gathers the applications, sums the totals and
 * sets the column count that the callbacks use as their bound. The pointers belong to the plan's
 * blocks, so Refresh must run again after applications are added or removed.
 */
#include "app/export/datadump/dd_nitrogen.h"

#include "common/text/date_time_format.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/land/aux_nitrogen_list.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"

namespace {

// The data rows from the top. The order has to match kLabels and kUnits in GetDataCell, which are
// indexed by the same row number.
enum TNitrogenRow { nrDate, nrRate, nrResponse, nrDuration, nrArea, nrAmount, nrCost };

}  // namespace

TDDCell TDDNitrogen::GetColHeaderCell(int ACol, int /*ARow*/) const {
  if (ACol == 1) return TDDCell::Of("Units");
  if (ACol == 2) return TDDCell::Of("Total");
  // Three fixed columns come first, so application i stands in column i + 3: column 5 shows
  // FNitrogen[2].
  if (ACol >= 3 && ACol < FColCount) return TDDCell::Of(FNitrogen[static_cast<size_t>(ACol - 3)]->GetName());
  return {};
}

TDDCell TDDNitrogen::GetDataCell(int ACol, int ARow) const {
  if (ACol == 0) {
    static const char* const kLabels[] = {"Date", "Rate", "Response", "Duration", "Area", "Amount", "Cost"};
    return TDDCell::Of(ARow >= 0 && ARow < 7 ? kLabels[ARow] : "");
  }
  if (ACol == 1) {
    // The currency sign comes from the farm context, or is "$" without one, so kUnits needs no
    // entry for the cost row and stops at six.
    if (ARow == nrCost) {
      const TFarmContext* context = FPlan->GetContext();
      return TDDCell::Of(context ? context->GetDollarSign() : "$");
    }
    static const char* const kUnits[] = {"", "kgN/ha", "kgDM/kgN", "days", "ha", "kgN"};
    return TDDCell::Of(ARow >= 0 && ARow < 6 ? kUnits[ARow] : "");
  }
  if (ACol == 2) {
    // Rates, responses and durations do not add up across applications, so their total cells stay
    // blank.
    if (ARow == nrArea) return TDDCell::Number(FTotalArea, 1);
    if (ARow == nrAmount) return TDDCell::Number(FTotalAmount);
    if (ARow == nrCost) return TDDCell::Number(FTotalCost);
    return {};
  }
  if (ACol >= FColCount) return {};
  const TNitrogen& n = *FNitrogen[static_cast<size_t>(ACol - 3)];
  switch (ARow) {
    case nrDate: return TDDCell::Of(FormatDateTime(" dd mmm", n.GetDate1()));
    case nrRate: return TDDCell::Number(n.GetRate());
    case nrResponse: return TDDCell::Number(n.GetResponse());
    case nrDuration: return TDDCell::Number(n.GetDuration());
    case nrArea: return TDDCell::Number(n.GetArea(), 1);
    case nrAmount: return TDDCell::Number(n.GetAmount());
    case nrCost: return TDDCell::Number(n.GetBestCost());
    default: return {};
  }
}

void TDDNitrogen::Refresh() {
  FNitrogen.clear();
  FTotalArea = FTotalAmount = FTotalCost = 0;
  const TPastoralBlockList& blocks = FPlan->GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) {
    TAuxNitrogenList& visible = blocks.GetBlock(b)->GetNitrogen().GetVisible();
    for (int i = 0; i < visible.GetCount(); ++i) {
      TNitrogen* n = visible.GetNitrogen(i);
      FNitrogen.push_back(n);
      FTotalArea += n->GetArea();
      FTotalAmount += n->GetAmount();
      FTotalCost += n->GetBestCost();
    }
  }
  FColCount = 3 + static_cast<int>(FNitrogen.size());
  FDataRows = 7;
  FTotalRows = 0;
}
