/*
 * Works out the pixel geometry of an arrow and the content of the legend rows; neither function
 * draws or keeps state.
 */
#include "reports/stock/links/link_arrow.h"

#include <cmath>

#include "reports/stock/links/link.h"

namespace mob_links {

namespace {

int RoundPixel(double AValue) { return static_cast<int>(std::nearbyint(AValue)); }

}  // namespace

TArrow ArrowBetween(TPoint AFrom, TPoint ATo, int AHeadSize) {
  TArrow arrow;
  // Integer division drops the fraction: from X 0 to X 109, dx is 10 and the line runs from 10 to
  // 99, while ends less than 10 pixels apart on an axis are not moved on it.
  const int dx = (ATo.X - AFrom.X) / 10;
  const int dy = (ATo.Y - AFrom.Y) / 10;
  arrow.Start = {AFrom.X + dx, AFrom.Y + dy};
  arrow.Tip = {ATo.X - dx, ATo.Y - dy};
  const double lx = arrow.Tip.X - arrow.Start.X;
  const double ly = arrow.Tip.Y - arrow.Start.Y;
  const double length = std::sqrt(lx * lx + ly * ly);
  // Coinciding ends have no direction and would divide by zero below, so the arrow goes back with
  // HasHead still false.
  if (length <= 0) return arrow;
  const double ux = lx / length;
  const double uy = ly / length;
  // The normal (uy, -ux) spreads the base either side of the line.
  const TPoint base{arrow.Tip.X - RoundPixel(AHeadSize * ux), arrow.Tip.Y - RoundPixel(AHeadSize * uy)};
  const int nx = RoundPixel(AHeadSize * uy);
  const int ny = RoundPixel(AHeadSize * -ux);
  arrow.Left = {base.X + nx, base.Y + ny};
  arrow.Right = {base.X - nx, base.Y - ny};
  arrow.HasHead = true;
  return arrow;
}

TLegendRow LegendRow(int ARow, bool ALongTerm, bool AAnyLoop) {
  // Without the ageing row the others move up by one: ARow 1 gives r 2, "Transfers", when
  // ALongTerm is false.
  const int r = ARow + (ALongTerm ? 0 : 1);
  TLink link;
  switch (r) {
    case 1:
      if (!ALongTerm) return {};
      link.FMode = lmAge;
      return {"Ageing", link.GetColor(), true, false};
    case 2:
      link.FMode = lmTransfer;
      return {"Transfers", link.GetColor(), true, false};
    case 3:
      link.FMode = lmWean;
      return {"Weaning", link.GetColor(), true, false};
    case 4:
      if (AAnyLoop) return {"Feedback paths shown bold", 0, false, true};
      return {};
    default:
      return {};
  }
}

}  // namespace mob_links
