/*
 * Feeds each point to all the threshold lists and later lets the first list with enough room write
 * the label.
 */
#include "reports/summary/labels/label_rect_list_set.h"

#include <stdexcept>

#include "controls/text/text_box_canvas.h"

TLabelRectListSet::TLabelRectListSet() {
  // Highest first, because DrawLabel stops at the first fit and so prefers the band's tallest
  // stretch.
  for (int n = 10; n >= 1; --n) FList.push_back(std::make_unique<TLabelRectList>(static_cast<float>(n / 10.0)));
  FList.push_back(std::make_unique<TLabelRectList>(-1.0f));
  FList.push_back(std::make_unique<TLabelRectList>(0.0f));
}

TLabelRectListSet::~TLabelRectListSet() = default;

TLabelRectList& TLabelRectListSet::GetList(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(AIndex) + ")");
  return *FList[static_cast<size_t>(AIndex)];
}

void TLabelRectListSet::AddPoint(int AX1, int AX2, float AP) {
  for (auto& list : FList) list->AddPoint(AX1, AX2, AP);
}

void TLabelRectListSet::Clear() {
  for (auto& list : FList) list->Clear();
}

void TLabelRectListSet::DrawLabel(TCanvas& ACanvas, TTextBoxCanvas& AText, int AY1, int AY2,
                                  const std::string& ACaption) {
  AText.SetFontSize(8);
  const int width = AText.TextWidth(ACaption);
  // For a caption 40 wide, a best span of 25 at 1.0 is passed over and one of 60 at 0.9 is taken.
  // An empty rect counts as 1 wide.
  for (auto& list : FList)
    if (list->Best().Width() > width) {
      list->DrawLabel(ACanvas, AText, AY1, AY2, ACaption);
      return;
    }
}
