/*
 * Fills block 2 from the day-weighted sums, leaving a value blank when its divisor is not
 * positive.
 */
#include "reports/summary/farm/fs_block2.h"

#include "reports/summary/farm/summary_months.h"

void TFSBlock2::Build(bool AIsOffset) {
  static const TSection kSections[3] = {
      {"Effective Area", "ha", "ha"}, {"Pasture Loss", "%", "%"}, {"Product", "kg/ha", "kg/ha"}};
  if (!Layout(kSections)) return;
  for (int i = 0; i < ItemCount(); ++i) {
    const TFSItemSums s = Sums(i, AIsOffset, false);
    if (s.D > 0) {
      const float mean = s.Aeff / s.D;
      SetValue(0, i, SummaryFormat(mean, mean > 100 ? ",0" : ",0.0"));
    }
    // The common divisor cancels out of the percentage: gross 12000 and net 9000 give a loss of
    // 25.0.
    const float pastDays = s.D * s.Apast;
    if (pastDays > 0) {
      const float g = s.Gross / pastDays;
      const float h = s.Net / pastDays;
      if (g > 0) SetValue(1, i, SummaryFormat((g - h) * 100 / g, ",0.0"));
    }
    // Equals product over mean area, as Aeff / D is the mean.
    if (s.Aeff > 0) SetValue(2, i, SummaryFormat(s.Prod * s.D / s.Aeff, ",0.0"));
  }
}
