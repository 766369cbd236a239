#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/plot/legend_layout.h"
#include "controls/plot/plot_legend_item.h"
#include "platform/canvas/canvas.h"

class QImage;
class TQtCanvas;

// The key of a plot: a framed box with one row per series, each a small symbol in the series colour and the series
// caption in Arial. Paint fits the box into PaintRect by shrinking the font from MaxFontSize, places it by Alignment
// and draws it on Canvas (borrowed, bound until changed). Margin, SourceRect and PixelScale are kept for the owner
// and do not change the layout. Only Margin, ColorFrame and ColorBackground fire OnChange; the owner repaints after
// other changes. Raises nothing.
class TPlotLegend {
public:
  TPlotLegend() = default;
  virtual ~TPlotLegend();
  TPlotLegend(const TPlotLegend&) = delete;
  TPlotLegend& operator=(const TPlotLegend&) = delete;

  // A row with that caption and colour, a solid square, appended.
  TPlotLegendItem& Add(const std::string& ACaption, TColour AColor);
  // Frees the rows, last first.
  void Clear();
  TPlotLegendItem& GetItem(int AIndex) { return *FList.at(static_cast<size_t>(AIndex)); }
  int Count() const { return static_cast<int>(FList.size()); }
  bool Any() const { return !FList.empty(); }

  // The font size and box size for ARect, measured in Arial on ACanvas (whose font it changes); without a canvas or
  // rows only DrawFontSize is reset to MaxFontSize.
  void CalculateSizes(TQtCanvas* ACanvas, const TRect& ARect);
  // The legend on Canvas within PaintRect; nothing at all without rows or canvas.
  virtual void Paint();
  // Binds ACanvas and ARect (as paint and source rectangle) and paints.
  void PrintToCanvas(TQtCanvas& ACanvas, const TRect& ARect);
  // The legend on white in a 32-bit image of that size; the binding is restored.
  void FillBitmap(QImage& AImage, int AWidth, int AHeight);
  // Such an image on the clipboard.
  void CopyToClipboard(int AWidth, int AHeight);
  // The legend over AImage (already filled) in (0, 0, AWidth − 1, AHeight − 1); the binding is restored.
  void PaintInto(QImage& AImage, int AWidth, int AHeight);

  int GetMargin() const { return FMargin; }
  void SetMargin(int AValue);
  TColour GetColorFrame() const { return FFrameCol; }
  void SetColorFrame(TColour AColor);
  TColour GetColorBackground() const { return FBackCol; }
  void SetColorBackground(TColour AColor);
  TQtCanvas* GetCanvas() const { return FCanvas; }
  void SetCanvas(TQtCanvas* ACanvas) { FCanvas = ACanvas; }
  const TRect& GetPaintRect() const { return FPaintRect; }
  void SetPaintRect(const TRect& ARect) { FPaintRect = ARect; }
  const TRect& GetSourceRect() const { return FSourceRect; }
  void SetSourceRect(const TRect& ARect) { FSourceRect = ARect; }
  int GetMaxFontSize() const { return FMaxFontSize; }  // points
  void SetMaxFontSize(int ASize) { FMaxFontSize = ASize; }
  float GetPixelScale() const { return FPixelScale; }
  void SetPixelScale(float AScale) { FPixelScale = AScale; }
  TLegendAlign GetAlignment() const { return FAlignment; }
  void SetAlignment(TLegendAlign AAlign) { FAlignment = AAlign; }
  bool GetFaded() const { return FFaded; }
  // Only the filled box, no rows and no frame.
  void SetFaded(bool AFaded) { FFaded = AFaded; }

  // The results of the last size calculation.
  const TLegendLayout& Layout() const { return FLayout; }
  int DrawFontSize() const { return FLayout.DrawFontSize; }
  int DrawHeight() const { return FLayout.DrawHeight; }
  int DrawMargin() const { return FLayout.DrawMargin; }
  int DrawFrameX() const { return FLayout.FrameX; }
  int DrawFrameY() const { return FLayout.FrameY; }

  std::function<void(TPlotLegend& ASender)> OnChange;

private:
  void Changed();

  std::vector<std::unique_ptr<TPlotLegendItem>> FList;
  int FMargin = 10;
  TColour FFrameCol = 0x000000;
  TColour FBackCol = 0x000000;
  TQtCanvas* FCanvas = nullptr;  // borrowed
  TRect FPaintRect;
  TRect FSourceRect;
  int FMaxFontSize = 10;  // points
  float FPixelScale = 1.0f;
  TLegendLayout FLayout;
  TLegendAlign FAlignment = laTopLeft;
  bool FFaded = false;
};
