/*
 * Holds the look of a cell's border: each side has its colour, visibility and width, and the frame
 * applies presets to its sides in bulk. Some bulk calls go through GetByIndex and reach the four
 * edges alone, while others run over FSides and take in the corner too. Nothing here paints or
 * asks for a repaint; the stored values count when Draw next reads them.
 */
#include "controls/grid/cell_frame.h"

#include <cstring>

#include "platform/canvas/system_colors.h"

TFrameSide::TFrameSide(TQuorReport* AReport, char ACode)
    : FColor(clSilver), FVisible(true), FCode(ACode), FWidth(1), FReport(AReport) {}

void TFrameSide::Reset() { Pencil(); }

void TFrameSide::Pencil() {
  FColor = clSilver;
  FVisible = true;
  FWidth = 1;
}

void TFrameSide::Show() {
  FColor = clBlack;
  FVisible = true;
  FWidth = 1;
}

void TFrameSide::Shadow() {
  FColor = clBlack;
  FVisible = true;
  FWidth = 2;
}

void TFrameSide::Hide() { FVisible = false; }

TCellFrame::TCellFrame(TQuorReport* AReport) {
  // The letters must keep the index order of Left() to BottomRight(), because side i gets
  // codes[i].
  const char codes[] = "LTRBX";
  for (size_t i = 0; i < FSides.size(); ++i) FSides[i] = std::make_unique<TFrameSide>(AReport, codes[i]);
  Reset();
}

TFrameSide* TCellFrame::GetByIndex(int AIndex) const {
  if (AIndex < 0 || AIndex >= static_cast<int>(FSides.size())) return nullptr;
  return FSides[static_cast<size_t>(AIndex)].get();
}

void TCellFrame::SetVisible(bool AVisible) {
  for (int i = 0; i < 4; ++i) GetByIndex(i)->SetVisible(AVisible);
}

void TCellFrame::SetColor(TColour AColor) {
  for (auto& side : FSides) side->SetColor(AColor);
}

void TCellFrame::SetWidth(int AWidth) {
  for (auto& side : FSides) side->SetWidth(AWidth);
}

void TCellFrame::Reset() {
  for (auto& side : FSides) side->Reset();
  // Must follow the loop, which has just made the corner visible with the other sides.
  BottomRight().Hide();
}

void TCellFrame::Show() {
  for (int i = 0; i < 4; ++i) GetByIndex(i)->Show();
}

void TCellFrame::Show(const char* ACodes) {
  for (auto& side : FSides) {
    // The match is case-sensitive: "LT" shows left and top and hides right, bottom and corner.
    if (std::strchr(ACodes, side->Code()))
      side->Show();
    else
      side->Hide();
  }
}

void TCellFrame::Hide() {
  for (int i = 0; i < 4; ++i) GetByIndex(i)->SetVisible(false);
}

void TCellFrame::Hide(const char* ACodes) {
  for (auto& side : FSides) {
    // An empty string matches no side, so it shows all five, the corner included.
    if (std::strchr(ACodes, side->Code()))
      side->Hide();
    else
      side->Show();
  }
}
