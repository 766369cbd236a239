/*
 * Fills block 4's ratios from each item's sums, leaving a ratio blank unless its divisor is
 * positive.
 */
#include "reports/summary/farm/fs_block4.h"

#include "model/core/farm_context.h"
#include "reports/summary/farm/summary_months.h"

void TFSBlock4::Build(bool AIsOffset, const TFarmContext* AContext) {
  const std::string dollar = AContext ? AContext->GetDollarSign() : "$";
  const std::string cent = AContext ? AContext->GetCentSign() : "c";
  const TSection kSections[3] = {{"Conversion Efficiency", "kg DM Eaten/kg Product", "kg Eaten/kg Prod."},
                                 {"Gross Income", dollar + "/kg Product", dollar + "/kg Product"},
                                 {"Gross Margin", cent + "/kg Potential DM", cent + "/kg Potential DM"}};
  if (!Layout(kSections)) return;
  for (int i = 0; i < ItemCount(); ++i) {
    const TFSItemSums s = Sums(i, AIsOffset, false);
    // One check guards both divisions by product: 200000 kg eaten for 10000 kg of product gives
    // 20.00.
    if (s.Prod > 0) {
      SetValue(0, i, SummaryFormat(s.Eaten / s.Prod, ",0.00"));
      SetValue(1, i, SummaryFormat(s.Rev / s.Prod, ",0.00"));
    }
    // Margin in cents, over growth without the nitrogen boost.
    if (s.Pot > 0) SetValue(2, i, SummaryFormat(s.GM * 100 / s.Pot, ",0.0"));
  }
}
