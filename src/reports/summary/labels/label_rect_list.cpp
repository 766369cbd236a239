/*
 * Builds spans from points offered left to right, with the last rect as the open one, and picks
 * the widest for a label.
 */
#include "reports/summary/labels/label_rect_list.h"

TLabelRect& TLabelRectList::Last() {
  if (!Any()) return Add();
  return GetRect(Count() - 1);
}

TLabelRect& TLabelRectList::Best() {
  if (!Any()) return Add();
  TLabelRect* best = &GetRect(0);
  for (int i = 1; i < Count(); ++i)
    if (GetRect(i).Width() > best->Width()) best = &GetRect(i);
  return *best;
}

// With threshold 0.5, points 0–9 at 0.6, 10–19 at 0.7, 20–29 at 0.2 and 30–39 at 0.5 leave the
// spans 0–19 and 30–39.
void TLabelRectList::AddPoint(int AX1, int AX2, float AP) {
  const double threshold = FThreshold, p = AP;
  const bool qualifies = threshold < 0 ? p > 0 : p >= threshold;
  TLabelRect& last = Last();
  if (qualifies) {
    if (last.GetX1() < 0) last.SetX1(AX1);
    last.SetX2(AX2);
  } else if (last.GetX2() > 0) {
    // The new last rect has X2 = −1, so further misses add nothing.
    Add();
  }
}

void TLabelRectList::DrawLabel(TCanvas& ACanvas, TTextBoxCanvas& AText, int AY1, int AY2,
                               const std::string& ACaption) {
  if (Any()) Best().DrawLabel(ACanvas, AText, AY1, AY2, ACaption);
}
