/*
 * Holds a face and text colour pair whose stored values are replaced by print colours only on
 * reading, and formats colours as text.
 */
#include "controls/palette/color_pair.h"

#include "common/draw/color_utils.h"
#include "controls/palette/tovrel_palette.h"
#include "platform/canvas/system_colors.h"

TColour TColorPair::Face() const { return FParent->Printing() ? clWhite : FFace; }

void TColorPair::SetFace(TColour AFace) {
  FFace = AFace;
  FText = IsDarkColor(AFace) ? clWhite : clBlack;
}

std::string TColorPair::FaceAsString() const { return ColorToHexString(Face()); }

TColour TColorPair::Text() const { return FParent->Printing() ? clBlack : FText; }

void TColorPair::Assign(const TColorPair& ASource) {
  // Both fields are written directly, since SetFace would derive the text colour again.
  FFace = ASource.Face();
  FText = ASource.Text();
}

std::string ColorToHexString(TColour AColor) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "$";
  for (int shift = 28; shift >= 0; shift -= 4) text += kDigits[(AColor >> shift) & 0xF];
  return text;
}
