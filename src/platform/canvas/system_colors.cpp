/*
 * Turns a colour value that may name a system colour into a plain 0x00BBGGRR one, by a fixed
 * switch on the low byte.
 */
#include "platform/canvas/system_colors.h"

namespace {

TColour SystemColor(int AIndex) {
  switch (AIndex) {
    // The mask strips the flag byte to match the index passed in: clBtnFace, 0xFF00000F, becomes
    // 15.
    case clInactiveCaption & 0xFF:
      return RGBColor(191, 205, 219);
    case clWindow & 0xFF:
      return RGBColor(255, 255, 255);
    case clHighlight & 0xFF:
      return RGBColor(0, 120, 215);
    case clHighlightText & 0xFF:
      return RGBColor(255, 255, 255);
    case clBtnFace & 0xFF:
      return RGBColor(240, 240, 240);
    case clBtnShadow & 0xFF:
      return RGBColor(160, 160, 160);
    case clGrayText & 0xFF:
      return RGBColor(109, 109, 109);
    case clBtnHighlight & 0xFF:
      return RGBColor(255, 255, 255);
    case cl3DDkShadow & 0xFF:
      return RGBColor(105, 105, 105);
    case cl3DLight & 0xFF:
      return RGBColor(227, 227, 227);
    default:  // window text, button text, inactive caption text and every index the table does not name
      return clBlack;
  }
}

}  // namespace

TColour ColorToRGB(TColour AColor) {
  if (IsSystemColor(AColor)) return SystemColor(static_cast<int>(AColor & 0xFF));
  // Any other top byte is dropped: 0x02FF0000 gives 0xFF0000.
  return AColor & 0xFFFFFF;
}
