#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "controls/text/qt_text_box_canvas.h"
#include "reports/summary/labels/label_rect_list_set.h"
#include "support/qt/image_canvas.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

constexpr int kWidth = 300, kHeight = 40, kStep = 10;
const QColor kBand(192, 192, 192);

// A band's heights as fractions of its full height, one a 10-pixel column: full from 30 to 69 and, widest, from 100
// to 199.
const std::vector<float> kProfile = {0.4f, 0.4f, 0.4f, 1, 1, 1, 1, 0.7f, 0.7f, 0.7f, 1, 1, 1, 1, 1,
                                     1,    1,    1,    1, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1, 1, 0.3f, 0.3f, 0.3f};

int BandTop(float AFraction) { return kHeight - static_cast<int>(std::lround(AFraction * kHeight)); }

}  // namespace

TEST(LabelBandPaint, TheLabelLandsInTheWidestFullStretchOverATransparentBackground) {
  TImageCanvas image(kWidth, kHeight, Qt::white);
  TQtCanvas& canvas = image.Canvas();
  canvas.SetBrushColour(0xC0C0C0);
  TLabelRectListSet set;
  for (size_t i = 0; i < kProfile.size(); ++i) {
    const int x1 = static_cast<int>(i) * kStep;
    canvas.FillRect(x1, BandTop(kProfile[i]), x1 + kStep, kHeight);
    set.AddPoint(x1, x1 + kStep - 1, kProfile[i]);
  }
  canvas.SetBackgroundMode(TBackgroundMode::bmOpaque);
  canvas.SetBackgroundColour(0xFFFFFF);
  TQtTextBoxCanvas text(canvas);
  set.DrawLabel(canvas, text, 0, kHeight, "Ewes");
  const QImage& picture = image.Image();
  WriteTestPng(picture, "label_band_ewes");

  EXPECT_EQ(canvas.GetBackgroundMode(), TBackgroundMode::bmOpaque);
  // Outside the stretch the band is as painted; inside it, text shows over the grey and no white box behind it.
  int outside = 0;
  for (int x = 0; x < kWidth; ++x) {
    if (x >= 100 && x <= 199) continue;
    const int top = BandTop(kProfile[static_cast<size_t>(x / kStep)]);
    for (int y = 0; y < kHeight; ++y)
      if (PixelAt(picture, x, y) != (y >= top ? kBand : QColor(Qt::white))) ++outside;
  }
  EXPECT_EQ(outside, 0);
  const QRect stretch(100, 0, 100, kHeight);
  EXPECT_GT(CountDarkPixels(picture, stretch, 100), 20);
  EXPECT_EQ(CountPixels(picture, stretch, Qt::white), 0);
  // Centred: as much text left of column 150 as right of it, give or take a glyph's edge.
  const int left = CountOtherPixels(picture, QRect(100, 0, 50, kHeight), kBand);
  const int right = CountOtherPixels(picture, QRect(150, 0, 50, kHeight), kBand);
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
  EXPECT_LT(std::abs(left - right), (left + right) / 2);
}
