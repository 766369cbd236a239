#pragma once

#include <memory>
#include <string>
#include <vector>

#include "reports/summary/labels/label_rect_list.h"

// Finds where along a painted band a text label fits: twelve span lists, for the thresholds 1.0, 0.9 … 0.1 (each
// n ÷ 10 worked in double and kept in single precision), −1 (values above 0) and 0 (values of 0 and more). The caller
// clears the set, offers the band's points from left to right with their heights as fractions of the band's
// maximum, then asks for the label between the band's top and bottom. The set owns its lists for its whole life.
class TLabelRectListSet {
public:
  TLabelRectListSet();
  ~TLabelRectListSet();
  TLabelRectListSet(const TLabelRectListSet&) = delete;
  TLabelRectListSet& operator=(const TLabelRectListSet&) = delete;

  int Count() const { return static_cast<int>(FList.size()); }
  // std::out_of_range outside 0 to Count − 1.
  TLabelRectList& GetList(int AIndex) const;
  // The point to every list, in list order.
  void AddPoint(int AX1, int AX2, float AP);
  // Every list emptied; the lists stay.
  void Clear();
  // At 8 points, the caption in the best rect of the first list, in threshold order, whose best rect is wider than
  // the caption; nothing when none is. Every list asked gains an empty rect when it has none.
  void DrawLabel(TCanvas& ACanvas, TTextBoxCanvas& AText, int AY1, int AY2, const std::string& ACaption);

private:
  std::vector<std::unique_ptr<TLabelRectList>> FList;
};
