/*
 * Fills block 3 with the gross margin as a total, per mean effective hectare and per kilogram
 * eaten; the total is written even when it is 0, the ratios only over a positive divisor.
 */
#include "reports/summary/farm/fs_block3.h"

#include "model/core/farm_context.h"
#include "reports/summary/farm/summary_months.h"

void TFSBlock3::Build(bool AIsOffset, const TFarmContext* AContext) {
  const std::string dollar = AContext ? AContext->GetDollarSign() : "$";
  const std::string cent = AContext ? AContext->GetCentSign() : "c";
  const TSection kSections[3] = {{"Gross Margin", dollar, dollar},
                                 {"Gross Margin", dollar + "/ha", dollar + "/ha"},
                                 {"Gross Margin", cent + "/kg DM", cent + "/kg DM"}};
  if (!Layout(kSections)) return;
  const std::string money = dollar + ",0";
  for (int i = 0; i < ItemCount(); ++i) {
    // This block hands the display code to the lists with the offset flag; blocks 2 and 4 shift it themselves.
    const TFSItemSums s = Sums(i, AIsOffset, true);
    SetValue(0, i, SummaryFormat(s.GM, money.c_str()));
    if (s.Aeff > 0) SetValue(1, i, SummaryFormat(s.GM * s.D / s.Aeff, ",0.00"));
    // The factor 100 turns dollars into cents: 50000 over 250000 kg gives 20.0.
    if (s.Eaten > 0) SetValue(2, i, SummaryFormat(s.GM * 100 / s.Eaten, ",0.0"));
  }
}
