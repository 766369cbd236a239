#pragma once

#include <QColor>
#include <QImage>

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/font.h"
#include "platform/canvas/image_list.h"
#include "platform/canvas/painter.h"
#include "platform/canvas/text_measurer.h"

class QPainter;

// How the pen combines with what is there: copy; exclusive-or with the pen colour; its complement; or inverting,
// which turns each pixel under the pen into its complement whatever the pen colour. The last three work on raster
// targets (widgets, QImage); on printers and pictures the pen copies.
enum class TPenMode { pmCopy, pmXor, pmNotXor, pmNot };

// A Windows colour value as a Qt colour, a system colour resolved first; and back (alpha dropped).
QColor ToQColor(TColour AColour);
TColour FromQColor(const QColor& AColor);
// Device pixels per logical pixel of what the painter really paints on: the target of a widget rendered elsewhere
// (a grab, a print preview), a widget's backing store, or an image; 1 when the painter is not active.
qreal PaintDeviceRatio(const QPainter& APainter);
// A TBitmap as an RGB image, and back.
QImage ToQImage(const TBitmap& ABitmap);
TBitmap ToBitmap(const QImage& AImage);

// The program's one painter over a QPainter on any paint device (a widget in its paint event, a QImage, a QPicture, a
// printer), which the caller owns and keeps active while the canvas is used. It keeps the pen position and the pen,
// brush, background and font settings and hands them to the painter per call, with the rules of the Windows GDI:
// - rectangles include their left and top edges and exclude the right and bottom ones; LineTo leaves the end point
//   undrawn; shapes are not antialiased; lines one pixel wide are stepped pixel by pixel as TBitmapPainter steps
//   them, so a picture drawn here and into a TBitmap has the same pixels;
// - all of these count logical pixels: on a device of another pixel ratio (a display at 150 % or 200 %, an image
//   carrying a ratio) a line one pixel wide stays one logical pixel wide and continuous, each of its steps a logical
//   pixel filled whole, and the excluded edges stay excluded; text, images and wide pens are drawn at the device's
//   own resolution;
// - a pen wider than one pixel has round ends: a line of length zero draws a disc;
// - hatches show the background colour between their lines in opaque background mode, what is there in transparent;
// - a font of s points gets the pixel size MulDiv(s, ppi, 72) at the canvas's own pixels per inch (96 for the
//   screen, the device's resolution for printers, free for images), never from the screen's DPI;
// - colours are Windows colour values; system colours are resolved before painting.
class TQtCanvas : public TCanvas, public TPainter {
public:
  explicit TQtCanvas(QPainter& APainter, int APixelsPerInch = 96);
  ~TQtCanvas() override;

  int GetPenWidth() const override { return FPenWidth; }
  void SetPenWidth(int AWidth) override { FPenWidth = AWidth; }
  TPenStyle GetPenStyle() const override { return FPenStyle; }
  void SetPenStyle(TPenStyle AStyle) override { FPenStyle = AStyle; }
  TColour GetPenColour() const override { return FPenColour; }
  void SetPenColour(TColour AColour) override { FPenColour = AColour; }
  TPenMode GetPenMode() const { return FPenMode; }
  void SetPenMode(TPenMode AMode) { FPenMode = AMode; }
  TPoint GetPenPos() const override { return FPenPos; }
  void MoveTo(int AX, int AY) override { FPenPos = {AX, AY}; }
  void LineTo(int AX, int AY) override;
  // Lines through the points, the last point undrawn; the pen position does not change.
  void Polyline(const std::vector<TPoint>& APoints);

  TColour GetBrushColour() const override { return FBrushColour; }
  void SetBrushColour(TColour AColour) override { FBrushColour = AColour; }
  TBrushStyle GetBrushStyle() const override { return FBrushStyle; }
  void SetBrushStyle(TBrushStyle AStyle) override { FBrushStyle = AStyle; }

  TBackgroundMode GetBackgroundMode() const override { return FBackgroundMode; }
  void SetBackgroundMode(TBackgroundMode AMode) override { FBackgroundMode = AMode; }
  TColour GetBackgroundColour() const override { return FBackgroundColour; }
  void SetBackgroundColour(TColour AColour) override { FBackgroundColour = AColour; }

  const TFont& GetFont() const { return FFont; }
  void SetFont(const TFont& AFont) { FFont = AFont; }
  int GetPixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int APixelsPerInch) { FPixelsPerInch = APixelsPerInch; }

  void Polygon(const std::vector<TPoint>& APoints) override;
  void Draw(int AX, int AY, const TBitmap& ABitmap) override;

  // Filled with the brush and outlined with the pen.
  void Rectangle(const TRect& ARect) override;
  void Rectangle(int ALeft, int ATop, int ARight, int ABottom) { Rectangle(TRect{ALeft, ATop, ARight, ABottom}); }
  // Filled with the brush; no outline.
  void FillRect(const TRect& ARect) override;
  void FillRect(int ALeft, int ATop, int ARight, int ABottom) { FillRect(TRect{ALeft, ATop, ARight, ABottom}); }
  // An outline one pixel wide in the brush colour.
  void FrameRect(const TRect& ARect);
  // The ellipse inside the rectangle, filled with the brush and outlined with the pen.
  void Ellipse(const TRect& ARect);
  // The dotted focus rectangle: every other pixel of the outline inverted (on raster targets), so drawing it again
  // removes it; elsewhere a plain dotted outline.
  void DrawFocusRect(const TRect& ARect);

  // Drawing is limited to the rectangle until ClearClipRect.
  virtual void SetClipRect(const TRect& ARect);
  void ClearClipRect();

  int TextWidth(const std::string& AText) const;
  int TextHeight(const std::string& AText = "Wg") const;
  // A measurer of the canvas's current font and pixels per inch, through the same cache.
  std::unique_ptr<TTextMeasurer> Measurer() const;
  // The text with its top-left corner at (AX, AY) (escapement 900: its bottom-left corner, running upwards), in the
  // font's colour; in opaque background mode over the background colour.
  virtual void TextOut(int AX, int AY, const std::string& AText);
  // As TextOut at (AX, AY), clipped to the rectangle.
  virtual void TextRect(const TRect& ARect, int AX, int AY, const std::string& AText);

  // The standard tick box of the application style in the rectangle, ticked or not, normal or inactive.
  void DrawCheckBox(const TRect& ARect, bool AChecked, bool AEnabled);

  // An image at a point or stretched to a rectangle. Transparent: an image with an alpha channel keeps it; any other
  // leaves the destination where the image has the colour of its bottom-left pixel.
  void DrawImage(int AX, int AY, const QImage& AImage, bool ATransparent = false);
  void StretchDraw(const TRect& ARect, const QImage& AImage, bool ATransparent = false);
  void DrawBitmap(int AX, int AY, const TBitmap& ABitmap, bool ATransparent);
  // Picture AIndex of the list at (AX, AY), transparent, in its normal or its greyed (the style's disabled) form.
  void DrawImageListImage(const TImageList& AImages, int AIndex, int AX, int AY, bool AEnabled);
  // The style's disabled form of an image, as DrawImageListImage draws a greyed one.
  static QImage GreyedImage(const QImage& AImage);

  QPainter& Painter() { return FPainter; }

private:
  // The pixels of a line one pixel wide from A to B, B excluded.
  void StepLine(TPoint AFrom, TPoint ATo);
  void PlotPoints(const std::vector<QPoint>& APoints, const std::vector<QPoint>& AGaps);
  void ApplyPenMode();
  void ApplyBrush();
  bool HasRasterOps() const;

  QPainter& FPainter;
  int FPixelsPerInch;
  int FPenWidth = 1;  // pixels
  TPenStyle FPenStyle = TPenStyle::psSolid;
  TPenMode FPenMode = TPenMode::pmCopy;
  TColour FPenColour = 0x000000;
  TPoint FPenPos;
  TColour FBrushColour = 0xFFFFFF;
  TBrushStyle FBrushStyle = TBrushStyle::bsSolid;
  TBackgroundMode FBackgroundMode = TBackgroundMode::bmOpaque;
  TColour FBackgroundColour = 0xFFFFFF;
  TFont FFont;
  int FDashStep = 0;  // where a dotted or dashed pen stands in its pattern, carried from line to line
};
