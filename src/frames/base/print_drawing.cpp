#include "frames/base/print_drawing.h"

#include <QPainter>

#include <map>

#include "common/app/version_info.h"
#include "common/number_format.h"
#include "frames/printing/print_logo.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

constexpr TColour kFurnitureBlack = 0x000000;
constexpr TColour kFurnitureWhite = 0xFFFFFF;
constexpr TColour kFurnitureVersionGrey = 0x676A63;  // red 99, green 106, blue 103

TRect GrownByPixels(const TRect& ARect, int ABy) {
  return {ARect.Left - ABy, ARect.Top - ABy, ARect.Right + ABy, ARect.Bottom + ABy};
}

// A logo on a white ground, the picture one pixel in from its top left, scaled to the size of the rectangle it fills.
// A print block records the image it draws, so an image of the rectangle's size keeps the block small and quick to
// make and to replay. The last few are kept: a print run draws the same logos at the same size on every block.
QImage LogoAtSize(const QImage& APicture, int AWidth, int AHeight) {
  struct TKey {
    qint64 Picture;
    int Width, Height;
    auto operator<=>(const TKey&) const = default;
  };
  static std::map<TKey, QImage> cache;
  const TKey key{APicture.cacheKey(), AWidth, AHeight};
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  QImage white(APicture.size(), QImage::Format_RGB32);
  white.fill(Qt::white);
  {
    QPainter painter(&white);
    painter.drawImage(QPoint(1, 1), APicture);
  }
  if (cache.size() >= 8) cache.clear();
  return cache[key] = white.scaled(AWidth, AHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

void DrawRectOutline(TQtCanvas& ACanvas, const TRect& ARect) {
  ACanvas.MoveTo(ARect.Left, ARect.Top);
  ACanvas.LineTo(ARect.Right, ARect.Top);
  ACanvas.LineTo(ARect.Right, ARect.Bottom);
  ACanvas.LineTo(ARect.Left, ARect.Bottom);
  ACanvas.LineTo(ARect.Left, ARect.Top);
}

void DrawBitmapStretched(TQtCanvas& ACanvas, const TRect& ARect, const TBitmap& ABitmap) {
  ACanvas.StretchDraw(ARect, ToQImage(ABitmap), false);
}

void DrawLogoPicture(TQtCanvas& ACanvas, const TRect& ARect, const QImage& APicture) {
  if (APicture.isNull() || ARect.Width() <= 0 || ARect.Height() <= 0) return;
  ACanvas.StretchDraw(ARect, LogoAtSize(APicture, ARect.Width(), ARect.Height()), false);
}

void DrawLogo1(TQtCanvas& ACanvas, const TRect& ARect) {
  // The logo is drawn once per run: every print block carries it.
  static const QImage kLogo = TfrmLogo().Logo();
  DrawLogoPicture(ACanvas, ARect, kLogo);
}

void DrawVersion(TQtCanvas& ACanvas, const TRect& ARect) {
  TFont font;
  font.Name = "Arial";
  font.Size = 4;
  font.Bold = true;
  font.Color = kFurnitureVersionGrey;
  const TFont saved = ACanvas.GetFont();
  const TBackgroundMode mode = ACanvas.GetBackgroundMode();
  ACanvas.SetFont(font);
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  ACanvas.TextRect(ARect, ARect.Left, ARect.Top, "QN " + GetVersionString());
  ACanvas.SetBackgroundMode(mode);
  ACanvas.SetFont(saved);
}

void DrawPrintFrame(TQtCanvas& ACanvas, int ADpi, const TPrintRects& ARects, const TPrintFurniture& AFurniture) {
  ACanvas.SetPenWidth(RoundToInt32(ADpi / 100.0));
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  ACanvas.SetPenColour(kFurnitureBlack);
  ACanvas.SetBrushColour(kFurnitureWhite);
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  if (AFurniture.Header) {
    if (AFurniture.Logo1) DrawLogo1(ACanvas, ARects.Logo1);
    if (AFurniture.Logo2 && AFurniture.SecondLogo) DrawLogoPicture(ACanvas, ARects.Logo2, *AFurniture.SecondLogo);
    if (AFurniture.Version) DrawVersion(ACanvas, ARects.Version);
  }
  ACanvas.SetBrushColour(kFurnitureBlack);
  DrawRectOutline(ACanvas, ARects.Header);
  DrawRectOutline(ACanvas, ARects.Frame);
  DrawRectOutline(ACanvas, GrownByPixels(ARects.Frame, 1));
  const TRect& f = ARects.Frame;
  for (int d = -3; d <= 3; ++d) {
    ACanvas.MoveTo(f.Right + d, f.Top + d);
    ACanvas.LineTo(f.Right + d, f.Bottom + d);
    ACanvas.LineTo(f.Left + d, f.Bottom + d);
  }
}

TRect FittedPictureRect(TRect ARect, double AInset, bool ACentreHorizontally, bool ACentreVertically, int APictureWidth,
                        int APictureHeight) {
  const int dx = RoundToInt32(ARect.Width() * AInset);
  const int dy = RoundToInt32(ARect.Height() * AInset);
  ARect = {ARect.Left + dx, ARect.Top + dy, ARect.Right - dx, ARect.Bottom - dy};
  if (APictureHeight <= 0 || ARect.Height() <= 0) return {ARect.Left, ARect.Top, ARect.Left, ARect.Top};
  const double p = static_cast<double>(APictureWidth) / APictureHeight;
  const double r = static_cast<double>(ARect.Width()) / ARect.Height();
  if (p > r) {
    const int height = RoundToInt32(ARect.Width() / p);
    if (ACentreVertically) ARect.Top += (ARect.Height() - height) / 2;
    ARect.Bottom = ARect.Top + height;
  } else {
    const int width = RoundToInt32(ARect.Height() * p);
    if (ACentreHorizontally) ARect.Left += (ARect.Width() - width) / 2;
    ARect.Right = ARect.Left + width;
  }
  return ARect;
}

void DrawPictureFitted(TQtCanvas& ACanvas, TRect ARect, double AInset, bool ACentreHorizontally,
                       bool ACentreVertically, const QImage& APicture) {
  const TRect target =
      FittedPictureRect(ARect, AInset, ACentreHorizontally, ACentreVertically, APicture.width(), APicture.height());
  if (target.Width() <= 0 || target.Height() <= 0) return;
  // Drawn onto a transparent picture of its own size first, so that what it leaves unpainted stays unpainted.
  QImage own(APicture.size(), QImage::Format_ARGB32_Premultiplied);
  own.fill(Qt::transparent);
  {
    QPainter painter(&own);
    painter.drawImage(QPoint(0, 0), APicture);
  }
  const QImage sized = own.scaled(target.Width(), target.Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  ACanvas.DrawImage(target.Left, target.Top, sized, false);
}
