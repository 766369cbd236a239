/*
 * Turns a link's mode into its colour; the legend takes its swatch colours from here too, through
 * a temporary link.
 */
#include "reports/stock/links/link.h"

#include "platform/canvas/system_colors.h"

namespace mob_links {

TColour TLink::GetColor() const {
  switch (FMode) {
    case lmAge:
      return RGBColor(0, 0, 255);
    case lmWean:
      return RGBColor(255, 0, 0);
    case lmTransfer:
      return RGBColor(0, 128, 0);
    default:
      return RGBColor(0, 0, 0);
  }
}

}  // namespace mob_links
