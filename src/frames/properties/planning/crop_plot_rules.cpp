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
constexpr float kCropSmallestShare = 0.01f;  // of the scale: the smallest area a drag leaves
constexpr int kCropEdgeReach = 2;             // pixels before an edge that still pick it up

double CropWholeDay(double AValue) { return std::trunc(AValue); }

}  // namespace

bool CropKeepsScale(float AArea, float AMaxArea) {
  if (AArea <= 0 || AMaxArea <= 0) return false;
  const float share = AArea / AMaxArea;
  return share >= kCropShareLow && share <= kCropShareHigh;
}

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

TRect CropRectangle(TCrop& ACrop, double ADisplayStart, float ADisplayDays, const TCropAxisPosition& AX,
                    const TCropAxisPosition& AY) {
  const auto day = [&](double ADate) {
    return std::clamp(static_cast<float>(ADate - ADisplayStart), 0.0f, ADisplayDays);
  };
  const float scale = ACrop.GetMaxArea();
  const float area = ACrop.GetArea();
  if (ACrop.MapPosTemp + area > scale) ACrop.MapPosTemp = std::max(0.0f, scale - area);
  TRect r;
  r.Left = AX(day(ACrop.GetDate1()));
  r.Right = AX(day(ACrop.GetDate2() + 1)) + 1;
  r.Top = AY(scale - ACrop.MapPosTemp);
  r.Bottom = AY(scale - ACrop.MapPosTemp - area) + 1;
  return r;
}

TCropDragging CropHoverZone(const TRect& AR, int AX, int AY) {
  const bool acrossX = AX >= AR.Left && AX < AR.Right;
  const bool acrossY = AY >= AR.Top && AY < AR.Bottom;
  const auto near = [](int AAt, int AEdge) { return AAt >= AEdge - kCropEdgeReach && AAt <= AEdge; };
  if (acrossY && near(AX, AR.Left)) return cdStretchLeft;
  if (acrossY && near(AX, AR.Right)) return cdStretchRight;
  if (acrossX && near(AY, AR.Top)) return cdStretchTop;
  if (acrossX && near(AY, AR.Bottom)) return cdStretchBottom;
  if (acrossX && acrossY) return cdTranslate;
  return cdNone;
}

TCropCursor CropHoverCursor(TCropDragging AZone) {
  switch (AZone) {
    case cdStretchLeft:
    case cdStretchRight:
      return TCropCursor::ccSizeHorizontal;
    case cdStretchTop:
    case cdStretchBottom:
      return TCropCursor::ccSizeVertical;
    case cdTranslate:
      return TCropCursor::ccHand;
    case cdNone:
    default:
      return TCropCursor::ccDefault;
  }
}

void CropDragStep(TCrop& ACrop, TCropDragging AKind, const TCropDragStart& AStart, const TCropDragBounds& ABounds,
                  float ADay, float AArea) {
  const float scale = ACrop.GetMaxArea();
  const float smallest = scale * kCropSmallestShare;
  const auto place = [&](float AValue) { return std::clamp(scale - AValue, 0.0f, std::max(scale, 0.0f)); };
  switch (AKind) {
    case cdStretchLeft: {
      double d = std::clamp(CropWholeDay(ABounds.DisplayFirst + ADay), ABounds.DisplayFirst, ABounds.DisplayLast);
      ACrop.SetDate1(std::min(d, ACrop.GetDate2() - 1));
      break;
    }
    case cdStretchRight: {
      double d = std::clamp(CropWholeDay(ABounds.DisplayFirst + ADay), ABounds.DisplayFirst, ABounds.DisplayLast);
      ACrop.SetDate2(std::max(d, ACrop.GetDate1() + 1));
      break;
    }
    case cdStretchTop: {
      const float p = std::min(place(AArea), ACrop.MapPosTemp + ACrop.GetArea() - smallest);
      ACrop.SetArea(ACrop.GetArea() + ACrop.MapPosTemp - p);
      ACrop.MapPosTemp = p;
      break;
    }
    case cdStretchBottom: {
      const float b = std::max(place(AArea), ACrop.MapPosTemp + smallest);
      ACrop.SetArea(b - ACrop.MapPosTemp);
      break;
    }
    case cdTranslate: {
      ACrop.MapPosTemp = AStart.MapPosTemp + (AStart.Area - AArea);
      const int length = ACrop.GetDays() - 1;
      const double date1 = std::max(CropWholeDay(AStart.Date1 - AStart.Day + ADay), ABounds.RunFirst);
      double date2 = CropWholeDay(date1 + length);
      double first = date1;
      if (date2 > ABounds.RunLast) {
        date2 = ABounds.RunLast;
        first = std::max(ABounds.RunLast - length, ABounds.RunFirst);
      }
      // The later date first, so that the crop is never wrapped on the way.
      if (first > ACrop.GetDate2()) {
        ACrop.SetDate2(date2);
        ACrop.SetDate1(first);
      } else {
        ACrop.SetDate1(first);
        ACrop.SetDate2(date2);
      }
      ACrop.MapPosTemp = std::clamp(ACrop.MapPosTemp, 0.0f, std::max(0.0f, scale - ACrop.GetArea()));
      break;
    }
    case cdNone:
    default:
      break;
  }
}
