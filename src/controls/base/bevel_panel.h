#pragma once

#include "controls/base/custom_panel.h"

// A panel whose bevel colours are its own, so that a coloured band's bevel can follow its colour: the light edges in
// BevelHighlightColor (clBtnHighlight unless set), the dark edges in BevelShadowColor (clBtnShadow unless set).
// Made 185 × 41 pixels with a raised outer bevel one pixel wide on clBtnFace.
class TBevelPanel : public TCustomPanel {
public:
  explicit TBevelPanel(QWidget* AParent = nullptr);

  TColour GetBevelShadowColor() const { return FBevelLowColor; }
  void SetBevelShadowColor(TColour AColor);
  TColour GetBevelHighlightColor() const { return FBevelHiColor; }
  void SetBevelHighlightColor(TColour AColor);

protected:
  void Paint(TQtCanvas& ACanvas) override;

private:
  TColour FBevelLowColor;
  TColour FBevelHiColor;
};
