/*
 * Copies a module cell onto a grid cell, writing every setting even when it has its default value,
 * so nothing set there before shows through in those settings.
 */
#include "reports/summary/modules/rm_cell.h"

#include "controls/grid/report_cell.h"

namespace {
constexpr TColour kHeaderFill = 0xE0E0E0;  // red, green and blue 224
constexpr TColour kWhite = 0xFFFFFF;
}  // namespace

void TRMCell::Apply(TReportCell& ACell) const {
  ACell.SetText(Text);
  ACell.SetColSpan(ColSpan);
  ACell.SetBold(Bold);
  ACell.SetColor(Shaded ? kHeaderFill : kWhite);
  TCellFrame& frame = ACell.Frame();
  frame.Left().SetVisible(FrameLeft);
  frame.Right().SetVisible(FrameRight);
  frame.Bottom().SetVisible(FrameBottom);
  frame.Top().SetVisible(FrameTop);
}
