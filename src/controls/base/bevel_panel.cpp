/*
 * Gives the panel two bevel colours of its own and hands them to the inherited PaintPanel in place
 * of the system pair; each setter repaints.
 */
#include "controls/base/bevel_panel.h"

#include "platform/canvas/system_colors.h"

TBevelPanel::TBevelPanel(QWidget* AParent)
    : TCustomPanel(AParent), FBevelLowColor(clBtnShadow), FBevelHiColor(clBtnHighlight) {
  resize(185, 41);
}

void TBevelPanel::SetBevelShadowColor(TColour AColor) {
  FBevelLowColor = AColor;
  update();
}

void TBevelPanel::SetBevelHighlightColor(TColour AColor) {
  FBevelHiColor = AColor;
  update();
}

void TBevelPanel::Paint(TQtCanvas& ACanvas) { PaintPanel(ACanvas, FBevelHiColor, FBevelLowColor); }
