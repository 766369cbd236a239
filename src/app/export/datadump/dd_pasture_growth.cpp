/*
 * Reads potential growth from each block's model periods at every cell call and keeps only the
 * band sizes. The block count taken in Refresh must therefore still fit the plan when the cells
 * are read.
 */
#include "app/export/datadump/dd_pasture_growth.h"

#include "model/calendar/month.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"

namespace {

// Column 0 holds the months and must be dealt with by the caller first, as it would ask for block
// -1.
TPastoralBlock& BlockOf(const TPlan& APlan, int ACol) {
  return *APlan.GetPastoralBlocks().GetBlock(ACol - 1);
}

}  // namespace

TDDCell TDDPastureGrowth::GetColHeaderCell(int ACol, int /*ARow*/) const {
  return TDDCell::Of(ACol == 0 ? "Month" : BlockOf(*FPlan, ACol).GetName());
}

TDDCell TDDPastureGrowth::GetDataCell(int ACol, int ARow) const {
  if (ACol == 0) return MonthCell(ARow);
  const TMonth* month = DisplayMonth(ARow);
  const TModelPeriodSet* set = month ? BlockOf(*FPlan, ACol).GetModelPeriods2().GetMonthByCode(month->GetCode(), 0)
                                     : nullptr;
  // A month without a period set shows 0.0, not a blank.
  return TDDCell::Number(set ? set->GetData().GetPasture().GetGrowth().GetDailyPerFarmHa(pgrPot2) : 0, 1);
}

TDDCell TDDPastureGrowth::GetTotalCell(int ACol, int /*ARow*/) const {
  if (ACol == 0) return TDDCell::Of("Total");
  // The total is read from the display period itself. Adding up the cells above would be wrong,
  // since they are daily rates.
  const TModelPeriodSet& display = BlockOf(*FPlan, ACol).GetModelPeriods2().GetDisplay();
  return TDDCell::Number(display.GetData().GetPasture().GetGrowth().GetByType(pgrPot2).GetPerFarmHa());
}

void TDDPastureGrowth::Refresh() {
  FColCount = 1 + FPlan->GetPastoralBlocks().GetCount();
  FDataRows = 12;
  FTotalRows = 1;
}
