/*
 * Draws GDI-style shapes, text and images through a borrowed QPainter. Pen, brush, background and
 * font live in the canvas's own fields and are pushed to the painter just before a shape is drawn,
 * so painter settings left by one call do not leak into the next. Thin lines and focus rectangles
 * are worked out pixel by pixel in StepLine and PlotPoints; wide pens, polygons and ellipses go to
 * Qt. Methods that apply a pen mode put the composition mode back to SourceOver when done, and
 * FillRect relies on that because it sets none itself.
 */
#include "platform/canvas/qt/qt_canvas.h"

#include <QApplication>
#include <QBrush>
#include <QFontMetrics>
#include <QIcon>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPolygon>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "platform/canvas/qt/qt_text_measurer.h"
#include "platform/canvas/system_colors.h"

namespace {

Qt::BrushStyle ToQtBrushStyle(TBrushStyle AStyle) {
  switch (AStyle) {
    case TBrushStyle::bsSolid:
      return Qt::SolidPattern;
    case TBrushStyle::bsClear:
      return Qt::NoBrush;
    case TBrushStyle::bsBDiagonal:
      return Qt::BDiagPattern;
    case TBrushStyle::bsHorizontal:
      return Qt::HorPattern;
    case TBrushStyle::bsVertical:
      return Qt::VerPattern;
    case TBrushStyle::bsFDiagonal:
      return Qt::FDiagPattern;
    case TBrushStyle::bsCross:
      return Qt::CrossPattern;
    case TBrushStyle::bsDiagCross:
      return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

Qt::PenStyle ToQtPenStyle(TPenStyle AStyle) {
  switch (AStyle) {
    case TPenStyle::psSolid:
      return Qt::SolidLine;
    case TPenStyle::psClear:
      return Qt::NoPen;
    case TPenStyle::psDot:
      return Qt::DotLine;
    case TPenStyle::psDash:
      return Qt::DashLine;
  }
  return Qt::SolidLine;
}

// The pattern of a dotted or dashed pen one pixel wide: pixels on, then pixels off.
std::pair<int, int> PenPattern(TPenStyle AStyle) {
  // An off count of 0 marks an unbroken line, which StepLine tests for. A clear pen would also
  // land there, so LineTo and Rectangle return before stepping with one.
  switch (AStyle) {
    case TPenStyle::psDot:
      return {1, 1};
    case TPenStyle::psDash:
      return {6, 2};
    default:
      return {1, 0};
  }
}

QRect ToQRect(const TRect& ARect) { return QRect(ARect.Left, ARect.Top, ARect.Width(), ARect.Height()); }

// The image with the colour of its bottom-left pixel made transparent, unless it has an alpha channel of its own.
QImage Transparent(const QImage& AImage) {
  // A null image goes back as it is, since it has no bottom-left pixel to read.
  if (AImage.isNull() || AImage.hasAlphaChannel()) return AImage;
  QImage result = AImage.convertToFormat(QImage::Format_ARGB32);
  // The alpha byte is masked off here and in the comparison, so only the colour decides. Every
  // pixel of that colour turns transparent, including those inside the picture.
  const QRgb key = result.pixel(0, result.height() - 1) & 0xFFFFFF;
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x)
      if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
  }
  return result;
}

}  // namespace

qreal PaintDeviceRatio(const QPainter& APainter) {
  // The engine's device, not QPainter::device(): a widget rendered into an image reports its own screen's ratio.
  const QPaintEngine* engine = APainter.paintEngine();
  const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  return device ? device->devicePixelRatio() : 1.0;
}

QColor ToQColor(TColour AColour) {
  // The colour is resolved to plain channels first; red is then the low byte, so 0x0000FF comes
  // out as pure red.
  const TColour plain = ColorToRGB(AColour);
  return QColor(static_cast<int>(plain & 0xFF), static_cast<int>((plain >> 8) & 0xFF),
                static_cast<int>((plain >> 16) & 0xFF));
}

TColour FromQColor(const QColor& AColor) {
  const QRgb rgb = AColor.rgb();
  return static_cast<TColour>(qRed(rgb)) | static_cast<TColour>(qGreen(rgb)) << 8 |
         static_cast<TColour>(qBlue(rgb)) << 16;
}

QImage ToQImage(const TBitmap& ABitmap) {
  if (ABitmap.Width() == 0 || ABitmap.Height() == 0) return QImage();
  // The row length is given because Qt otherwise expects rows padded to 4 bytes: a picture 5
  // pixels wide has rows of 15 bytes, not 16. The QImage only wraps the bitmap's bytes, so copy()
  // is needed for the result to outlive the bitmap.
  return QImage(ABitmap.Bytes().data(), ABitmap.Width(), ABitmap.Height(), ABitmap.Width() * 3,
                QImage::Format_RGB888)
      .copy();
}

TBitmap ToBitmap(const QImage& AImage) {
  TBitmap bitmap(AImage.width(), AImage.height());
  // Alpha is dropped: a transparent pixel arrives with whatever colour it carries underneath.
  for (int y = 0; y < AImage.height(); ++y)
    for (int x = 0; x < AImage.width(); ++x) bitmap.SetPixel(x, y, FromQColor(QColor(AImage.pixel(x, y))));
  return bitmap;
}

TQtCanvas::TQtCanvas(QPainter& APainter, int APixelsPerInch) : FPainter(APainter), FPixelsPerInch(APixelsPerInch) {
  // Both hints are off so that edges fall on whole pixels and scaled images keep hard pixels. The
  // painter is held by reference and must outlive the canvas, whose destructor still uses it.
  FPainter.setRenderHint(QPainter::Antialiasing, false);
  FPainter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

TQtCanvas::~TQtCanvas() { FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver); }

bool TQtCanvas::HasRasterOps() const {
  // The painter has no engine while it is not active, hence the null test.
  const QPaintEngine* engine = FPainter.paintEngine();
  return engine && engine->hasFeature(QPaintEngine::RasterOpModes);
}

void TQtCanvas::ApplyPenMode() {
  // An engine without raster operations draws every pen mode as a plain copy, so XOR drawing
  // cannot be undone there by drawing it again.
  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
  if (HasRasterOps()) {
    switch (FPenMode) {
      case TPenMode::pmCopy:
        break;
      case TPenMode::pmXor:
        mode = QPainter::RasterOp_SourceXorDestination;
        break;
      case TPenMode::pmNotXor:
        mode = QPainter::RasterOp_NotSourceXorDestination;
        break;
      case TPenMode::pmNot:
        mode = QPainter::RasterOp_NotDestination;
        break;
    }
  }
  FPainter.setCompositionMode(mode);
}

void TQtCanvas::ApplyBrush() {
  // All three settings are sent each time, because PlotPoints and Rectangle set the painter's
  // brush directly. The background mode and colour decide what shows between the lines of a hatch.
  FPainter.setBrush(QBrush(ToQColor(FBrushColour), ToQtBrushStyle(FBrushStyle)));
  FPainter.setBackgroundMode(FBackgroundMode == TBackgroundMode::bmOpaque ? Qt::OpaqueMode : Qt::TransparentMode);
  FPainter.setBackground(QBrush(ToQColor(FBackgroundColour)));
}

void TQtCanvas::PlotPoints(const std::vector<QPoint>& APoints, const std::vector<QPoint>& AGaps) {
  ApplyPenMode();
  // At one device pixel per logical pixel a point is a pixel. At any other ratio each logical pixel is filled whole,
  // so the steps of a line meet as they do at 100 % instead of shrinking to single device pixels with gaps between.
  const bool whole = PaintDeviceRatio(FPainter) == 1.0;
  const auto plot = [&](const std::vector<QPoint>& APixels, TColour AColour) {
    if (APixels.empty()) return;
    if (whole) {
      QPen pen(ToQColor(AColour));
      pen.setWidth(1);
      // A cosmetic pen stays one pixel wide whatever transformation the painter carries.
      pen.setCosmetic(true);
      FPainter.setPen(pen);
      FPainter.drawPoints(APixels.data(), static_cast<int>(APixels.size()));
      return;
    }
    std::vector<QRect> cells;
    cells.reserve(APixels.size());
    for (const QPoint& p : APixels) cells.emplace_back(p.x(), p.y(), 1, 1);
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(ToQColor(AColour));
    FPainter.drawRects(cells.data(), static_cast<int>(cells.size()));
  };
  plot(APoints, FPenColour);
  // The gaps of a dotted or dashed pen show the background colour in opaque mode, as the GDI draws them.
  if (FPenMode == TPenMode::pmCopy && FBackgroundMode == TBackgroundMode::bmOpaque) plot(AGaps, FBackgroundColour);
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TQtCanvas::StepLine(TPoint AFrom, TPoint ATo) {
  const int dx = ATo.X - AFrom.X;
  const int dy = ATo.Y - AFrom.Y;
  // The longer extent sets the number of pixels, so the line has no holes. Equal end points give 0
  // steps and draw nothing.
  const int steps = std::max(std::abs(dx), std::abs(dy));
  if (steps == 0) return;
  const auto [on, off] = PenPattern(FPenStyle);
  // A solid upright or level line copied onto the target: the same pixels as the stepping below (A to B, B left out),
  // filled at once. Table borders are made of these.
  if (off == 0 && FPenMode == TPenMode::pmCopy && (dx == 0 || dy == 0)) {
    // Leaving out the end point shifts the left edge when drawing backwards: from x = 5 to x = 2
    // the pixels are 5, 4 and 3, so the rectangle starts at 2 + 1 and is 3 wide.
    const int left = dx >= 0 ? AFrom.X : ATo.X + 1;
    const int top = dy >= 0 ? AFrom.Y : ATo.Y + 1;
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    FPainter.fillRect(QRect(left, top, dx == 0 ? 1 : std::abs(dx), dy == 0 ? 1 : std::abs(dy)), ToQColor(FPenColour));
    return;
  }
  std::vector<QPoint> points;
  std::vector<QPoint> gaps;
  points.reserve(static_cast<size_t>(steps));
  // The stepping of TBitmapPainter: each step lands on the nearest pixel of the ideal line; the end point is left out.
  for (int i = 0; i < steps; ++i) {
    // Adding steps with the sign of the extent makes the integer division round to the nearest
    // pixel in both directions. For dx = 4 and dy = 2, y moves by 0, 1, 1, 2 over the four steps.
    const int x = AFrom.X + (2 * dx * i + (dx >= 0 ? steps : -steps)) / (2 * steps);
    const int y = AFrom.Y + (2 * dy * i + (dy >= 0 ? steps : -steps)) / (2 * steps);
    // FDashStep outlives the call, so a dash pattern runs on across joined segments instead of
    // restarting at each corner. For psDash, steps 0 to 5 are drawn and 6 and 7 are gaps.
    const bool drawn = off == 0 || FDashStep % (on + off) < on;
    (drawn ? points : gaps).emplace_back(x, y);
    if (off != 0) FDashStep = (FDashStep + 1) % (on + off);
  }
  PlotPoints(points, gaps);
}

void TQtCanvas::LineTo(int AX, int AY) {
  const TPoint from = FPenPos;
  // The position moves before the clear-pen test, so an invisible line still advances the pen.
  FPenPos = {AX, AY};
  if (FPenStyle == TPenStyle::psClear) return;
  if (FPenWidth <= 1) {
    StepLine(from, FPenPos);
    return;
  }
  ApplyPenMode();
  QPen pen(ToQColor(FPenColour), FPenWidth, ToQtPenStyle(FPenStyle), Qt::RoundCap, Qt::RoundJoin);
  FPainter.setPen(pen);
  if (from == FPenPos)
    FPainter.drawPoint(from.X, from.Y);  // a round end: a disc
  else
    FPainter.drawLine(from.X, from.Y, AX, AY);
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TQtCanvas::Polyline(const std::vector<TPoint>& APoints) {
  if (APoints.empty()) return;
  // LineTo is driven through FPenPos, so the caller's pen position is saved and put back. A single
  // point draws nothing.
  const TPoint saved = FPenPos;
  FPenPos = APoints.front();
  for (size_t i = 1; i < APoints.size(); ++i) LineTo(APoints[i].X, APoints[i].Y);
  FPenPos = saved;
}

void TQtCanvas::Polygon(const std::vector<TPoint>& APoints) {
  // The mode is set for the whole call, so the fill is combined with the target in the same way as
  // the outline.
  ApplyPenMode();
  QPen pen(ToQColor(FPenColour));
  // Width 0 is Qt's one-pixel cosmetic pen, as it is on Windows.
  pen.setWidth(FPenWidth < 0 ? 0 : FPenWidth);
  pen.setStyle(ToQtPenStyle(FPenStyle));
  FPainter.setPen(pen);
  ApplyBrush();
  QPolygon polygon;
  for (const TPoint& p : APoints) polygon << QPoint(p.X, p.Y);
  FPainter.drawPolygon(polygon);
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TQtCanvas::Draw(int AX, int AY, const TBitmap& ABitmap) { DrawBitmap(AX, AY, ABitmap, false); }

void TQtCanvas::FillRect(const TRect& ARect) {
  if (ARect.Width() <= 0 || ARect.Height() <= 0 || FBrushStyle == TBrushStyle::bsClear) return;
  ApplyBrush();
  FPainter.setPen(Qt::NoPen);
  FPainter.drawRect(ToQRect(ARect));
}

void TQtCanvas::Rectangle(const TRect& ARect) {
  if (ARect.Width() <= 0 || ARect.Height() <= 0) return;
  // The fill comes first so that the outline lies on top. It is a plain copy; the pen mode affects
  // only the outline.
  FillRect(ARect);
  if (FPenStyle == TPenStyle::psClear) return;
  if (FPenWidth <= 1) {
    const int right = ARect.Right - 1;
    const int bottom = ARect.Bottom - 1;
    // Going round four sides would cross the same pixels twice here. The end is moved one further
    // because StepLine leaves it out; a 1 × 1 rectangle moves both coordinates and gives one
    // pixel.
    if (ARect.Width() == 1 || ARect.Height() == 1) {
      // A line: stepped once, end point included.
      StepLine({ARect.Left, ARect.Top}, {right + (ARect.Height() == 1 ? 1 : 0), bottom + (ARect.Width() == 1 ? 1 : 0)});
      return;
    }
    // Each side leaves out its end corner, which the next side draws as its start. Every pixel is
    // thus drawn once, which matters in XOR mode, where a second pass would undo the first. A 3 ×
    // 3 rectangle gets 4 × 2 = 8 pixels.
    StepLine({ARect.Left, ARect.Top}, {right, ARect.Top});
    StepLine({right, ARect.Top}, {right, bottom});
    StepLine({right, bottom}, {ARect.Left, bottom});
    StepLine({ARect.Left, bottom}, {ARect.Left, ARect.Top});
    return;
  }
  ApplyPenMode();
  QPen pen(ToQColor(FPenColour), FPenWidth, ToQtPenStyle(FPenStyle), Qt::SquareCap, Qt::MiterJoin);
  FPainter.setPen(pen);
  FPainter.setBrush(Qt::NoBrush);
  // Qt centres a wide pen on the path, so the path is drawn in by half the pen to keep the outline
  // inside. With a pen of 4 on a width of 20, the path runs from 2 to 18 and the ink from 0 to 20.
  const int half = FPenWidth / 2;
  FPainter.drawRect(QRect(ARect.Left + half, ARect.Top + half, ARect.Width() - FPenWidth, ARect.Height() - FPenWidth));
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TQtCanvas::FrameRect(const TRect& ARect) {
  if (ARect.Width() <= 0 || ARect.Height() <= 0) return;
  // The frame takes the brush colour, not the pen's, and is solid whatever the brush style. The
  // corners are filled twice, which does not show in a plain copy.
  const QColor colour = ToQColor(FBrushColour);
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  FPainter.fillRect(QRect(ARect.Left, ARect.Top, ARect.Width(), 1), colour);
  FPainter.fillRect(QRect(ARect.Left, ARect.Bottom - 1, ARect.Width(), 1), colour);
  FPainter.fillRect(QRect(ARect.Left, ARect.Top, 1, ARect.Height()), colour);
  FPainter.fillRect(QRect(ARect.Right - 1, ARect.Top, 1, ARect.Height()), colour);
}

void TQtCanvas::Ellipse(const TRect& ARect) {
  if (ARect.Width() <= 0 || ARect.Height() <= 0) return;
  ApplyPenMode();
  QPen pen(ToQColor(FPenColour), std::max(FPenWidth, 1), ToQtPenStyle(FPenStyle));
  FPainter.setPen(pen);
  ApplyBrush();
  // Qt's outline reaches one pixel beyond the size it is given, so the size is cut by 1 to keep
  // the right and bottom edges outside the shape.
  FPainter.drawEllipse(QRect(ARect.Left, ARect.Top, ARect.Width() - 1, ARect.Height() - 1));
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TQtCanvas::DrawFocusRect(const TRect& ARect) {
  if (ARect.Width() <= 0 || ARect.Height() <= 0) return;
  // The outline's pixels once each, clockwise from the top-left corner; every other one is drawn.
  std::vector<QPoint> outline;
  // In a rectangle one pixel wide or high the sides meet the same pixels again; a second entry
  // would upset the alternation and invert a pixel twice.
  std::set<std::pair<int, int>> seen;
  const auto add = [&](int AX, int AY) {
    if (seen.insert({AX, AY}).second) outline.emplace_back(AX, AY);
  };
  const int right = ARect.Right - 1;
  const int bottom = ARect.Bottom - 1;
  for (int x = ARect.Left; x <= right; ++x) add(x, ARect.Top);
  for (int y = ARect.Top + 1; y <= bottom; ++y) add(right, y);
  for (int x = right - 1; x >= ARect.Left; --x) add(x, bottom);
  for (int y = bottom - 1; y > ARect.Top; --y) add(ARect.Left, y);
  std::vector<QPoint> dots;
  for (size_t i = 0; i < outline.size(); i += 2) dots.push_back(outline[i]);
  const TPenMode mode = FPenMode;
  const TColour colour = FPenColour;
  // Inverting the target means that drawing the same rectangle again removes it, where the engine
  // has raster operations. Elsewhere the dots are drawn in the black set below.
  FPenMode = TPenMode::pmNot;
  FPenColour = 0x000000;
  PlotPoints(dots, {});
  FPenMode = mode;
  FPenColour = colour;
}

// Replaces the clip in force rather than narrowing it, unlike TextRect.
void TQtCanvas::SetClipRect(const TRect& ARect) { FPainter.setClipRect(ToQRect(ARect), Qt::ReplaceClip); }

// Switches clipping off, so a later TextRect finds none and sets its own rectangle as the whole
// clip.
void TQtCanvas::ClearClipRect() { FPainter.setClipping(false); }

int TQtCanvas::TextWidth(const std::string& AText) const { return CachedTextWidth(FFont, FPixelsPerInch, AText); }

// The height belongs to the font, so the text is ignored and TextOut can ask without one.
int TQtCanvas::TextHeight(const std::string&) const { return CachedTextHeight(FFont, FPixelsPerInch); }

std::unique_ptr<TTextMeasurer> TQtCanvas::Measurer() const {
  return std::make_unique<TQtTextMeasurer>(FFont, FPixelsPerInch);
}

void TQtCanvas::TextOut(int AX, int AY, const std::string& AText) {
  if (AText.empty()) return;
  const QFont font = MakeQFont(FFont, FPixelsPerInch);
  const QString text = QString::fromStdString(AText);
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  FPainter.save();
  FPainter.setFont(font);
  // The origin moves to the text's top-left corner, so that the rotation turns about that point.
  FPainter.translate(AX, AY);
  // Escapement counts tenths of a degree counter-clockwise, while Qt turns clockwise in degrees:
  // 900 becomes -90.
  if (FFont.Escapement != 0) FPainter.rotate(-FFont.Escapement / 10.0);
  if (FBackgroundMode == TBackgroundMode::bmOpaque)
    FPainter.fillRect(QRect(0, 0, TextWidth(AText), TextHeight()), ToQColor(FBackgroundColour));
  FPainter.setPen(ToQColor(FFont.Color));
  // The background box is already filled above, so the painter must not paint one of its own
  // behind the glyphs.
  FPainter.setBackgroundMode(Qt::TransparentMode);
  // Qt places text by its baseline; adding the ascent makes AY the top of the line.
  FPainter.drawText(QPoint(0, QFontMetrics(font).ascent()), text);
  FPainter.restore();
}

void TQtCanvas::TextRect(const TRect& ARect, int AX, int AY, const std::string& AText) {
  if (ARect.Width() <= 0 || ARect.Height() <= 0) return;
  FPainter.save();
  // An existing clip is only narrowed, so text cannot spill out of an outer clip set before. The
  // restore at the end brings the outer one back.
  FPainter.setClipRect(ToQRect(ARect), FPainter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  const TBackgroundMode mode = FBackgroundMode;
  if (mode == TBackgroundMode::bmOpaque) FPainter.fillRect(ToQRect(ARect), ToQColor(FBackgroundColour));
  // The whole rectangle is already filled, so TextOut must not fill again behind the text. The
  // mode is a field of the canvas, which the painter's save and restore do not cover, so it is put
  // back by hand.
  FBackgroundMode = TBackgroundMode::bmTransparent;
  TextOut(AX, AY, AText);
  FBackgroundMode = mode;
  FPainter.restore();
}

void TQtCanvas::DrawCheckBox(const TRect& ARect, bool AChecked, bool AEnabled) {
  QStyleOptionButton option;
  option.rect = ToQRect(ARect);
  option.state = (AChecked ? QStyle::State_On : QStyle::State_Off) | (AEnabled ? QStyle::State_Enabled : QStyle::State_None);
  option.palette = QApplication::palette();
  // The state flag alone does not pick the greyed colours from the palette; the colour group does.
  if (!AEnabled) option.palette.setCurrentColorGroup(QPalette::Disabled);
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &FPainter);
}

void TQtCanvas::DrawImage(int AX, int AY, const QImage& AImage, bool ATransparent) {
  if (AImage.isNull()) return;
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  FPainter.drawImage(QPoint(AX, AY), ATransparent ? Transparent(AImage) : AImage);
}

void TQtCanvas::StretchDraw(const TRect& ARect, const QImage& AImage, bool ATransparent) {
  if (AImage.isNull() || ARect.Width() <= 0 || ARect.Height() <= 0) return;
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The image is stretched to fill the rectangle without keeping its proportions, and without
  // smoothing, as the constructor turned that off.
  FPainter.drawImage(ToQRect(ARect), ATransparent ? Transparent(AImage) : AImage);
}

void TQtCanvas::DrawBitmap(int AX, int AY, const TBitmap& ABitmap, bool ATransparent) {
  DrawImage(AX, AY, ToQImage(ABitmap), ATransparent);
}

QImage TQtCanvas::GreyedImage(const QImage& AImage) {
  QStyleOption option;
  option.palette = QApplication::palette();
  // The current style decides how a disabled picture looks, so it matches the greyed icons of Qt's
  // own controls.
  return QApplication::style()
      ->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(AImage), &option)
      .toImage();
}

void TQtCanvas::DrawImageListImage(const TImageList& AImages, int AIndex, int AX, int AY, bool AEnabled) {
  // The key colour is removed before greying, which could change the bottom-left pixel it is read
  // from. DrawImage is then told false, as the transparency is already in the alpha channel.
  const QImage image = Transparent(ToQImage(AImages.GetBitmap(AIndex)));
  DrawImage(AX, AY, AEnabled ? image : GreyedImage(image), false);
}
