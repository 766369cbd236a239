/*
 * Writes a caption centred in a box of pixels, with the canvas background transparent so that what
 * is painted beneath shows between the letters. A guard object switches the mode and restores it
 * on leaving, also through an exception.
 */
#include "reports/summary/labels/label_rect.h"

#include "controls/text/text_box_canvas.h"
#include "platform/canvas/canvas.h"

namespace {

// The canvas's background mode transparent while it lives, then back as it was.
class TTransparentBackground {
public:
  explicit TTransparentBackground(TCanvas& ACanvas) : FCanvas(ACanvas), FMode(ACanvas.GetBackgroundMode()) {
    FCanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  }
  ~TTransparentBackground() { FCanvas.SetBackgroundMode(FMode); }
  TTransparentBackground(const TTransparentBackground&) = delete;
  TTransparentBackground& operator=(const TTransparentBackground&) = delete;

private:
  TCanvas& FCanvas;
  TBackgroundMode FMode;
};

}  // namespace

void TLabelRect::DrawLabel(TCanvas& ACanvas, TTextBoxCanvas& AText, int AY1, int AY2,
                           const std::string& ACaption) const {
  // The size must be set before measuring, since width and height depend on it.
  AText.SetFontSize(8);
  const int w = AText.TextWidth(ACaption);
  const int h = AText.TextHeight(ACaption);
  // A span of 10 to 50 with text 20 wide gives x = 20; text wider than the span starts left of X1.
  const int x = (FX1 + FX2 - w) / 2;
  const int y = (AY1 + AY2 - h) / 2;
  TTransparentBackground transparent(ACanvas);
  AText.TextOut(x, y, ACaption);
}
