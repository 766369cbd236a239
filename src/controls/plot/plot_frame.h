#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "controls/plot/plot_axis.h"
#include "platform/canvas/canvas.h"

class QImage;
class TPlotPanel;
class TQtCanvas;

// The round markers of data points.
enum TMarkerStyle { msBullsEye, msDot, msBlob };

// An owner's paint handler: ASender is the frame or the panel that calls it (compare it with the object's address),
// ARect the rectangle the handler paints in.
using TPlotPaintEvent = std::function<void(const void* ASender, TQtCanvas& ACanvas, const TRect& ARect)>;

// The plot engine: four owned axes, the plot rectangle laid out inside a paint rectangle, its fill, the axes with
// their ticks, labels, captions and grid lines, and then the owner's OnPaint, in which a builder draws its data with
// the primitives below (bars, sloped bars, bands, markers) or with its own canvas calls through the axes' Position.
// The canvas is borrowed: Paint and the image copies bind it with the axes, and PlotRect and the axes' pixel ends
// describe the last paint until the next one; the primitives, the clip and PixelsPerMm need a bound canvas
// (std::logic_error without one). With Faded every colour the frame draws is washed out. Raises nothing else.
class TPlotFrame {
public:
  TPlotFrame();
  virtual ~TPlotFrame();
  TPlotFrame(const TPlotFrame&) = delete;
  TPlotFrame& operator=(const TPlotFrame&) = delete;

  // Copies the margin, colours, aspect ratio, the four axes (as axes assign), SolidGrids and BoundRect.
  void Assign(const TPlotFrame& ASource);

  // Lays out and paints the plot and its axes on Canvas in PaintRect, then calls OnPaint with PaintRect.
  virtual void Paint();

  int GetMargin() const { return FMargin; }  // pixels of the source rectangle
  void SetMargin(int AValue);
  TColour GetColorPlot() const { return FPlotCol; }
  void SetColorPlot(TColour AColor);
  TColour GetColorFrame() const { return FFrameCol; }
  // Also every axis's line and tick colour.
  void SetColorFrame(TColour AColor);
  TColour GetColorGrid() const { return FGridCol; }
  void SetColorGrid(TColour AColor);
  TColour GetColorBackground() const { return FBackCol; }
  // Also every axis's background colour behind labels and ticks.
  void SetColorBackground(TColour AColor);
  float GetAspectRatio() const { return FAspectRatio; }  // width / height; 0 free
  void SetAspectRatio(float AValue);
  bool GetSolidGrids() const { return FSolidGrids; }
  void SetSolidGrids(bool AValue);
  bool GetBoundRect() const { return FBoundRect; }
  void SetBoundRect(bool AValue);

  // Each read binds the axis to the frame's current canvas and pixel scale, so a builder can measure it outside a
  // paint; setting copies the given axis into the owned one.
  TPlotAxis& AxisLeft();
  TPlotAxis& AxisRight();
  TPlotAxis& AxisTop();
  TPlotAxis& AxisBottom();
  void SetAxisLeft(const TPlotAxis& AAxis) { FAxisLeft->Assign(AAxis); }
  void SetAxisRight(const TPlotAxis& AAxis) { FAxisRight->Assign(AAxis); }
  void SetAxisTop(const TPlotAxis& AAxis) { FAxisTop->Assign(AAxis); }
  void SetAxisBottom(const TPlotAxis& AAxis) { FAxisBottom->Assign(AAxis); }

  TQtCanvas* GetCanvas() const { return FCanvas; }
  // Binds the frame and its axes to a surface (borrowed).
  void SetCanvas(TQtCanvas* ACanvas);
  const TRect& GetPaintRect() const { return FPaintRect; }
  void SetPaintRect(const TRect& ARect) { FPaintRect = ARect; }
  const TRect& GetSourceRect() const { return FSourceRect; }
  void SetSourceRect(const TRect& ARect) { FSourceRect = ARect; }
  float GetPixelScale() const { return FPixelScale; }
  void SetPixelScale(float AScale) { FPixelScale = AScale; }
  TPlotPanel* GetPlotPanel() const { return FPlotPanel; }
  void SetPlotPanel(TPlotPanel* APanel) { FPlotPanel = APanel; }
  bool GetTrialRun() const { return FTrialRun; }
  void SetTrialRun(bool AValue);  // and the axes'
  bool GetPrinting() const { return FPrinting; }
  void SetPrinting(bool AValue);  // and the axes'
  bool GetFaded() const { return FFaded; }
  void SetFaded(bool AValue) { FFaded = AValue; }
  // Grid lines as wide as one unscaled pixel (PixelScale device pixels, at least one), so that they keep their weight
  // on a printer's canvas; off (the default), one device pixel wide.
  bool GetScaledGrids() const { return FScaledGrids; }
  void SetScaledGrids(bool AValue) { FScaledGrids = AValue; }
  const TRect& PlotRect() const { return FPlotRect; }

  std::function<void(TPlotFrame&)> OnChange;
  TPlotPaintEvent OnPaint;

  // Clips the canvas to the inside of PlotRect (its left and top edges and the axis lines stay outside) until
  // ClearClippingRegion; the calls come in pairs.
  void SetClippingRegion(TQtCanvas& ACanvas);
  void ClearClippingRegion(TQtCanvas& ACanvas);
  // The axis lines of the bottom, left, top and right axes again; their grid lines again.
  void RedrawFrame();
  void RedrawGrid();
  // Pixels per millimetre of the bound canvas, from the height of "0" at Arial 100 (left on the canvas).
  float PixelsPerMm();
  // The colour to draw with: washed out while Faded.
  TColour ProcessColor(TColour AColor) const;
  void ScaleFonts(int ADelta);

  // A round marker at a data point (bottom axis x, left axis y), its dots sized from the height of "A" at Arial 9
  // (the font left on the canvas); the pen width is restored.
  void DrawMarker(float AX, float AY, TMarkerStyle AStyle, TColour AColor);
  // A bar from 0 to AY between AX1 and AX2: filled with AColor (bsClear), with ALineColor (bsSolid) or with
  // ALineColor hatching over AColor, and outlined so that a run of bars (AFirst on the first, ALast on the last)
  // has one stepped outline; AYPrev carries the previous bar's top pixel.
  void DrawBar1(float AX1, float AX2, float AY, TColour AColor, TColour ALineColor, TBrushStyle AStyle, bool AFirst,
                bool ALast, int& AYPrev);
  void DrawBar(float AX1, float AX2, float AY, TColour AColor, TBrushStyle AStyle, bool AFirst, bool ALast,
               int& AYPrev);
  // The area from 0 up to the line from (AX1, AY1) to (AX2, AY2); hatches lie over white; the outline continues
  // from wherever the pen stands.
  void DrawPolyBar1(float AX1, float AY1, float AX2, float AY2, TColour ALineColor, TColour ABackColor,
                    TBrushStyle AStyle, bool AFirst, bool ALast, bool ALines, int& AYPrev);
  void DrawPolyBar(float AX1, float AY1, float AX2, float AY2, TColour AColor, TBrushStyle AStyle, bool AFirst,
                   bool ALast, int& AYPrev);
  // The band between two lines.
  void DrawPolyShape1(float AX1, float AY1Hi, float AY1Lo, float AX2, float AY2Hi, float AY2Lo, TColour ALineColor,
                      TColour ABackColor, TBrushStyle AStyle, bool AFirst, bool ALast, bool ALines, int& AYPrev1,
                      int& AYPrev2);
  void DrawPolyShape(float AX1, float AY1Hi, float AY1Lo, float AX2, float AY2Hi, float AY2Lo, TColour AColor,
                     TBrushStyle AStyle, bool AFirst, bool ALast, int& AYPrev1, int& AYPrev2);

  // The plot alone (no panel handlers) painted into a white 32-bit image of that size; the binding is restored.
  void FillBitmap(QImage& AImage, int AWidth, int AHeight);
  // Such an image on the clipboard.
  void CopyToClipboard(int AWidth, int AHeight);

protected:
  // Fires OnChange.
  void Changed();

private:
  // Stores a changed value and fires OnChange.
  template <typename T>
  void Set(T& AField, const T& AValue);
  TQtCanvas& BoundCanvas() const;
  // Left, right, top, bottom.
  std::array<TPlotAxis*, 4> Axes() const;
  TPlotAxis& Bound(TPlotAxis& AAxis);
  void DrawGridLine(TPlotAxis& AAxis, bool AVertical, int APos);
  void FillArea(const std::vector<TPoint>& APoints, TColour ALineColor, TColour ABackColor, TBrushStyle AStyle);

  int FMargin = 10;
  TColour FPlotCol;
  TColour FFrameCol = 0x000000;
  TColour FGridCol = 0xFFFFFF;
  TColour FBackCol = 0x000000;
  float FAspectRatio = 0;
  std::unique_ptr<TPlotAxis> FAxisLeft;
  std::unique_ptr<TPlotAxis> FAxisRight;
  std::unique_ptr<TPlotAxis> FAxisTop;
  std::unique_ptr<TPlotAxis> FAxisBottom;
  std::optional<TRect> FClipRect;  // the clip set by SetClippingRegion
  TQtCanvas* FCanvas = nullptr;    // borrowed
  TRect FPaintRect;
  TRect FSourceRect;
  bool FSolidGrids = false;
  TPlotPanel* FPlotPanel = nullptr;  // the hosting panel, which owns the frame
  bool FBoundRect = true;
  float FPixelScale = 1.0f;
  bool FTrialRun = false;
  bool FPrinting = false;
  bool FFaded = false;
  bool FScaledGrids = false;
  TRect FPlotRect;
};
