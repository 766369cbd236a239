/*
 * Paints a KPI card into a rectangle and supplies the drawn ZELK mark. DrawCard first measures,
 * stepping font sizes down until the value and its units fit, and only then draws the captions and
 * the number. Measuring and drawing both go through the canvas's current font, which is left
 * changed afterwards, so each text needs its look set just before it.
 */
#include "reports/finance/zelk/zelk_card_drawing.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <string>

#include "analysis/zelk_kpi.h"
#include "controls/text/qt_text_box_canvas.h"
#include "controls/text/text_box.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

constexpr TColour kCardBlack = 0x000000;
constexpr TColour kCardGrey = 0x808080;

// x to the nearest integer, halves to even.
int Nearest(double AValue) { return static_cast<int>(std::nearbyint(AValue)); }

// Starts from the canvas's own font so that the face is kept.
void SetLook(TQtCanvas& ACanvas, int ASize, bool ABold, TColour AColor) {
  TFont font = ACanvas.GetFont();
  font.Size = ASize;
  font.Bold = ABold;
  font.Italic = false;
  font.Underline = false;
  font.Color = AColor;
  ACanvas.SetFont(font);
}

// Measures in bold, as the value and units are drawn, and leaves the canvas at the measured size.
int TextWidthAt(TQtCanvas& ACanvas, int ASize, const std::string& AText) {
  SetLook(ACanvas, ASize, true, ACanvas.GetFont().Color);
  return ACanvas.TextWidth(AText);
}

void DrawBox(TQtCanvas& ACanvas, const std::string& AText, const TRect& ARect, int AMaxSize) {
  TQtTextBoxCanvas surface(ACanvas);
  TTextBox box;
  box.Canvas = &surface;
  box.Rect = ARect;
  box.MaxSize = AMaxSize;
  // With the caller's maximum this gives the range of sizes the text box may use.
  box.MinSize = 7;
  box.SetText(AText);
  box.DrawText();
}

}  // namespace

void DrawCard(const TZelkKpi& AKpi, TQtCanvas& ACanvas, const TRect& ARect, bool ALarge) {
  const int l = ARect.Left, t = ARect.Top, r = ARect.Right, b = ARect.Bottom;
  const int w = r - l, h = b - t;
  const int valueMax = Nearest(w * 0.9);
  const int heightMax = Nearest(h * 0.3);
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);

  // The base size: the largest below 40 at which a digit is lower than 30 % of the card and "CalvingXXX" fits across.
  int size = 40;
  // The first size tried is 39. The test for 1 ends the loop on a card too small for any size.
  do {
    --size;
    SetLook(ACanvas, size, true, kCardBlack);
  } while (!(ACanvas.TextHeight("0") < heightMax && ACanvas.TextWidth("CalvingXXX") < w) && size > 1);
  // The factors come to 0.9 of the base size for the value and two thirds of that for the units: a
  // base of 20 gives 18 and 12.
  const int caption = Nearest(size * 0.27 / 0.3);
  int value = Nearest(caption * 0.3 / 0.3);
  int units = Nearest(caption * 0.2 / 0.3);
  const std::string text = AKpi.AsString();
  int valueWidth = TextWidthAt(ACanvas, value, text);
  int unitsWidth = TextWidthAt(ACanvas, units, AKpi.Units);
  // Both sizes drop a point at a time, so the units stay smaller by the same number of points;
  // neither goes below 1.
  while (valueWidth + unitsWidth > valueMax && value > 1 && units > 1) {
    --value;
    --units;
    valueWidth = TextWidthAt(ACanvas, value, text);
    unitsWidth = TextWidthAt(ACanvas, units, AKpi.Units);
  }

  SetLook(ACanvas, ACanvas.GetFont().Size, false, kCardGrey);
  DrawBox(ACanvas, AKpi.SubCaption, TRect{l + Nearest(w * 0.05), t + Nearest(h * 0.4), l + Nearest(w * 0.95),
                                          t + Nearest(h * 0.6)},
          11);
  SetLook(ACanvas, ACanvas.GetFont().Size, true, kCardBlack);
  DrawBox(ACanvas, AKpi.Caption(), TRect{l, t, r, t + Nearest(h * 0.4)}, ALarge ? 20 : 13);
  // A missing card keeps its two captions and shows no number.
  if (AKpi.Missing) return;

  int x = (l + r - valueWidth - unitsWidth) / 2;
  int y = t + Nearest(h * 0.65);
  SetLook(ACanvas, value, true, AKpi.Color);
  ACanvas.TextOut(x, y, text);
  // Has to be measured while the value's font is still set; the next SetLook changes it.
  const int valueHeight = ACanvas.TextHeight("0");
  x += valueWidth;
  SetLook(ACanvas, units, true, AKpi.Color);
  const int unitsHeight = ACanvas.TextHeight("0");
  // Lowers the units by the difference in height so that both bottoms meet: heights of 30 and 20
  // move them down 10.
  y += valueHeight - unitsHeight;
  ACanvas.TextOut(x, y, " " + AKpi.Units);
}

const QImage& ZelkLogo() {
  // Painted once, at the first call, and shared from then on. That call must come after the Qt
  // application object exists, since drawing text needs it.
  static const QImage kLogo = [] {
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 100, 60), 12));
    // Half of the 12-pixel pen falls outside the rectangle, which leaves 10 white pixels around
    // the frame.
    painter.drawRoundedRect(QRectF(16, 16, 568, 268), 30, 30);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(150);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 100, 60));
    painter.drawText(QRect(0, 0, 600, 300), Qt::AlignCenter, QStringLiteral("ZELK"));
    return image;
  }();
  return kLogo;
}
