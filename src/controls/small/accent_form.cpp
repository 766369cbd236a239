/*
 * Derives a dialog's background and title line from the desktop's accent colour. The colour is
 * turned into a set of tones, a tint selects one of them as the form colour, and painting fills
 * the whole client area with it. The tones must be loaded before a tint is applied, since the form
 * colour is copied from them and not looked up at paint time.
 */
#include "controls/small/accent_form.h"

#include <QPainter>

#include "common/draw/color_utils.h"
#include "controls/base/align_layout.h"
#include "platform/accent/accent_source.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

TAccentColors AccentColorsFrom(std::optional<uint32_t> AColorization) {
  TAccentColors colors;
  if (!AColorization) return colors;
  const uint32_t argb = *AColorization;
  // Red and blue change places, because TColour keeps red in its low byte: 0xFF0078D7 becomes
  // 0xD77800.
  const TColour accent = ((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16);
  colors.Color4 = accent;
  colors.Color3 = LightenColor(accent, 70);
  colors.Color2 = LightenColor(accent, 90);
  colors.Color1 = LightenColor(accent, 95);
  colors.ShowBorder = true;
  return colors;
}

TColour AccentFormColor(TFormAccent AAccent, const TAccentColors& AColors) {
  switch (AAccent) {
    case TFormAccent::acGray:
      return clBtnFace;
    case TFormAccent::acWhite:
      return 0xFFFFFF;
    case TFormAccent::acLight:
      return AColors.Color1;
    case TFormAccent::acMedium:
      return AColors.Color2;
    case TFormAccent::acDark:
      return AColors.Color3;
  }
  // Reached only by a value outside the enumerators; it gets the light tone.
  return AColors.Color1;
}

TAccentForm::TAccentForm(QWidget* AParent) : QDialog(AParent) {
  new TAlignLayout(this);
  FTitleBarBorder = new TCustomPanel(this);
  FTitleBarBorder->setObjectName("pnlTitleBarBorder");
  FTitleBarBorder->SetAlign(alTop);
  FTitleBarBorder->SetBevelOuter(bvNone);
  FTitleBarBorder->SetColor(0x000000);
  FTitleBarBorder->resize(FTitleBarBorder->width(), 1);
  LoadColors();
  FAccent = TFormAccent::acLight;
  // Called directly because FAccent already holds acLight, and SetAccent would return without
  // setting the colour.
  ApplyAccent();
}

void TAccentForm::LoadColors() {
  FColors = AccentColorsFrom(GetAccentSource().ColorizationColor());
  FTitleBarBorder->setVisible(FColors.ShowBorder);
  // Without an accent the hidden border keeps the black given at construction.
  if (FColors.ShowBorder) FTitleBarBorder->SetColor(FColors.Color4);
}

void TAccentForm::SetAccent(TFormAccent AAccent) {
  if (AAccent == FAccent) return;
  FAccent = AAccent;
  ApplyAccent();
}

void TAccentForm::ApplyAccent() {
  FColor = AccentFormColor(FAccent, FColors);
  update();
}

void TAccentForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TQtCanvas canvas(painter);
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  canvas.SetBrushColour(FColor);
  canvas.FillRect(TRect{0, 0, width(), height()});
}
