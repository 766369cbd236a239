/*
 * Chooses the vertical scale, label size and editing settings for a plot of one crop. SetCropScale
 * ties the scale rules together: it leaves a crop of fitting share alone and otherwise rescales
 * and centres it, so repeated calls do not shift a crop that already fits.
 */
#include "frames/properties/planning/crop_plot_rules.h"

#include <algorithm>
#include <cmath>

#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/land/block.h"

namespace {

constexpr float kCropShareLow = 0.1f;   // below it a smaller scale shows the crop better
constexpr float kCropShareHigh = 0.8f;  // above it the crop fills the plot
constexpr float kCropScaleStep = 3;

}  // namespace

bool CropKeepsScale(float AArea, float AMaxArea) {
  if (AArea <= 0 || AMaxArea <= 0) return false;
  const float share = AArea / AMaxArea;
  return share >= kCropShareLow && share <= kCropShareHigh;
}

// For 2 ha on a 100 ha block the scale goes 100, 33.3, 11.1 and stops, as 2 is no longer below
// 1.11. The check for values above 0 also guarantees that the loop ends.
float CropScaleFor(float ABlockArea, float AArea) {
  float scale = ABlockArea;
  if (scale > 0 && AArea > 0)
    while (AArea < kCropShareLow * scale) scale /= kCropScaleStep;
  return scale;
}

void SetCropScale(TCrop& ACrop) {
  if (CropKeepsScale(ACrop.GetArea(), ACrop.GetMaxArea())) return;
  TCropList* crops = ACrop.GetCropList();
  TBlock* block = crops ? crops->GetBlock() : nullptr;
  const float scale = CropScaleFor(block ? block->GetArea() : 0, ACrop.GetArea());
  ACrop.SetMaxArea(scale);
  ACrop.MapPosTemp = (scale - ACrop.GetArea()) / 2;
}

int CropNameFontSize(const std::function<bool(int APoints)>& AFits) {
  for (int points : {8, 7})
    if (AFits(points)) return points;
  return 6;
}

TAreaTimeSettings PlanningCropSettings() {
  TAreaTimeSettings settings;
  settings.Scale = TAreaScale::asMaxArea;
  settings.Place = TAreaPlace::apMapPosTemp;
  settings.SnapPixels = 0;
  settings.UpdateActualFlag = false;
  settings.PaddocksFixArea = false;
  return settings;
}
