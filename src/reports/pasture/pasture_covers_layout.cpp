/*
 * Derives the visible parts of the pasture covers page from two flags, and its CSV export name
 * from a caption.
 */
#include "reports/pasture/pasture_covers_layout.h"

#include "common/text/text_utils.h"

TPastureCoversLayout PastureCoversLayout(bool AAlwaysShowPGR, bool AShowGrowthRate) {
  // The setting overrides the button, so a button still down cannot hide the measurements while
  // growth shows on top.
  const bool showGrowthRate = AShowGrowthRate && !AAlwaysShowPGR;
  TPastureCoversLayout layout;
  layout.ShowButtons = !AAlwaysShowPGR;
  layout.GrowthOnTop = AAlwaysShowPGR;
  layout.GrowthVisible = AAlwaysShowPGR || showGrowthRate;
  layout.MeasureVisible = !showGrowthRate;
  layout.LowerVisible = layout.MeasureVisible || !AAlwaysShowPGR;
  return layout;
}

std::string PastureExportFileName(const std::string& ACaption) { return MakeFileSafeName(ACaption, false) + ".csv"; }
