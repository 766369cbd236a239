#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/plot/axis_layout.h"
#include "platform/canvas/font.h"

class TQtCanvas;
class TPlotAxis;

// The owner's grid-line handler: AVertical for the bottom and top axes; APos the pixel along the axis.
using TDrawGridEvent = std::function<void(TPlotAxis& ASender, bool AVertical, int APos)>;

// The kinds of marks an axis paints, in the order it paints them.
enum TMarkKind { mkMajorTick = 1, mkMinorTick = 2, mkLabel = 3, mkGrid = 4 };

// One mark as the axis places it: its value, its pixel, the pass that placed it, the month index on a day-month
// axis (else 0) and, for labels, the text before any overlap rule.
struct TAxisMark {
  TMarkKind Kind = mkMajorTick;
  double Value = 0;
  int Pixel = 0;
  TMarkPass Pass = mpUp;
  int MonthIndex = 0;
  std::string Text;
};

// One side of a plot: maps values (singles) to pixels and back, chooses tick, grid and label steps, writes value
// labels (numbers, month names, dates or the caller's labels) and up to two captions, draws ticks and the axis line,
// and asks its owner (OnDrawGrid) to draw grid lines. The canvas is borrowed: the plot binds it with the pixel scale
// and the pixel ends before painting, and the binding lasts until the next paint. Setting a property fires OnChange
// only when the value changes; the pixel places, canvas, scale, trial-run and printing flags fire nothing. The axis
// raises nothing of its own.
class TPlotAxis {
public:
  TPlotAxis();
  TPlotAxis(const TPlotAxis&) = delete;
  TPlotAxis& operator=(const TPlotAxis&) = delete;

  // Copies the settings through the setters, auto flags first (so a step or the decimals take hold only where this
  // axis's flag is off); month settings, DayNumbers, OverlapLabels, FrameTop, colours, value labels and places stay.
  void Assign(const TPlotAxis& ASource);

  float GetMinValue() const { return FMinValue; }
  void SetMinValue(float AValue);
  float GetMaxValue() const { return FMaxValue; }
  void SetMaxValue(float AValue);
  TAxisOrient GetAxisOrientation() const { return FAxisOrient; }
  void SetAxisOrientation(TAxisOrient AOrient) { FAxisOrient = AOrient; }
  TQtCanvas* GetCanvas() const { return FCanvas; }
  void SetCanvas(TQtCanvas* ACanvas) { FCanvas = ACanvas; }
  const TFont& GetLabelFont() const { return FLabelFont; }
  void SetLabelFont(const TFont& AFont);
  const TFont& GetCaption1Font() const { return FCaption1Font; }
  void SetCaption1Font(const TFont& AFont);
  const TFont& GetCaption2Font() const { return FCaption2Font; }
  void SetCaption2Font(const TFont& AFont);
  int GetMinPosition() const { return FMinPos; }
  void SetMinPosition(int APos) { FMinPos = APos; }
  int GetMaxPosition() const { return FMaxPos; }
  void SetMaxPosition(int APos) { FMaxPos = APos; }
  int GetLocation() const { return FLocation; }
  void SetLocation(int APos) { FLocation = APos; }
  // The stretch along the axis that its captions may take (the plot's whole painted area; pixels): a caption centred
  // on the axis that would run past either end is moved back inside it. Nothing is kept inside while AFrom >= ATo.
  void SetCaptionBounds(int AFrom, int ATo) {
    FCaptionFrom = AFrom;
    FCaptionTo = ATo;
  }
  TColour GetAxisColor() const { return FAxisCol; }
  void SetAxisColor(TColour AColor);
  TColour GetBackgroundColor() const { return FBackCol; }
  void SetBackgroundColor(TColour AColor);
  // Labels by integer value; not owned, kept alive by the caller while the axis paints.
  const std::vector<std::string>* GetValueLabels() const { return FValueLabels; }
  void SetValueLabels(const std::vector<std::string>* ALabels) { FValueLabels = ALabels; }
  const std::string& GetCaption1() const { return FCaption1; }
  void SetCaption1(const std::string& ACaption);
  const std::string& GetCaption2() const { return FCaption2; }
  void SetCaption2(const std::string& ACaption);

  bool GetAutoMajorTick() const { return FAutoMajor; }
  void SetAutoMajorTick(bool AValue);
  bool GetAutoMinorTick() const { return FAutoMinor; }
  void SetAutoMinorTick(bool AValue);
  bool GetAutoGrid() const { return FAutoGrid; }
  void SetAutoGrid(bool AValue);
  bool GetAutoLabel() const { return FAutoLabel; }
  void SetAutoLabel(bool AValue);
  bool GetAutoDecimal() const { return FAutoDecimal; }
  void SetAutoDecimal(bool AValue);
  bool GetFrameTop() const { return FFrameTop; }
  void SetFrameTop(bool AValue) { FFrameTop = AValue; }
  bool GetRotateCaptions() const { return FRotateCaptions; }
  void SetRotateCaptions(bool AValue);
  bool GetShowCaptions() const { return FShowCaptions; }
  void SetShowCaptions(bool AValue);
  bool GetShowFrame() const { return FShowFrame; }
  void SetShowFrame(bool AValue);
  bool GetShowGrid() const { return FShowGrid; }
  void SetShowGrid(bool AValue);
  bool GetShowLabels() const { return FShowLabels; }
  void SetShowLabels(bool AValue);
  bool GetShowTickMarks() const { return FShowTickMarks; }
  void SetShowTickMarks(bool AValue);

  // Steps in value units. While the matching auto flag is on, reading computes the automatic step (the minor tick
  // step is half of it) and keeps it, and writing is ignored.
  float GetMajorTickSpace() const;
  void SetMajorTickSpace(float AValue);
  float GetMinorTickSpace() const;
  void SetMinorTickSpace(float AValue);
  float GetGridSpace() const;
  void SetGridSpace(float AValue);
  float GetLabelSpace() const;
  void SetLabelSpace(float AValue);
  // Decimals of numeric labels; with AutoDecimal, those the label step needs (kept), and writing is ignored.
  int GetLabelDecimals() const;
  void SetLabelDecimals(int AValue);

  int GetMajorTickSize() const { return FMajorSize; }  // unscaled pixels
  void SetMajorTickSize(int AValue);
  int GetMinorTickSize() const { return FMinorSize; }
  void SetMinorTickSize(int AValue);
  int GetGapSize() const { return FGapSize; }
  void SetGapSize(int AValue);
  bool GetOffsetLabels() const { return FOffsetLabels; }
  void SetOffsetLabels(bool AValue);
  bool GetOverlapLabels() const { return FOverlapLabels; }
  void SetOverlapLabels(bool AValue);

  // A month axis: StartMonth 1-12 is the calendar month at value 0 (0 or less: not a month axis); one unit is a
  // month, or with TrueMonths a day. Setting any of the three rescales the axis (ApplyMonthScale) before OnChange.
  int GetStartMonth() const { return FStartMonth; }
  void SetStartMonth(int AValue);
  int GetStartYear() const { return FStartYear; }
  void SetStartYear(int AValue);
  bool GetTrueMonths() const { return FTrueMonths; }
  void SetTrueMonths(bool AValue);
  // Values are day numbers; labels show the date.
  bool GetDayNumbers() const { return FDayNumbers; }
  void SetDayNumbers(bool AValue) { FDayNumbers = AValue; }

  std::function<void(TPlotAxis&)> OnChange;
  TDrawGridEvent OnDrawGrid;

  float GetPixelScale() const { return FPixelScale; }
  void SetPixelScale(float AScale) { FPixelScale = AScale; }
  bool GetTrialRun() const { return FTrialRun; }
  void SetTrialRun(bool AValue) { FTrialRun = AValue; }
  bool GetPrinting() const { return FPrinting; }
  void SetPrinting(bool AValue) { FPrinting = AValue; }

  float Range() const;
  float PixelsPerUnit() const;
  int MajorTickSize1() const;
  int MinorTickSize1() const;
  int GapSize1() const;
  int MaxTickSize1() const;
  // Measures on the bound canvas (0 without one); the label font is left on the canvas by MaxLabelWidth, the second
  // caption font by CaptionWidth.
  int LabelHeight() const;
  int Caption1Height() const;
  int Caption2Height() const;
  int CaptionWidth() const;
  int MaxLabelWidth() const;
  int AxisSpace() const;

  // The pixel of a value (halves to even; nothing clamped) and the value at a pixel. Values grow upwards on the
  // left and right axes.
  int Position(float AValue) const;
  float Value(int APosition) const;

  // The marks of one kind in painting order, with the label texts; no canvas needed.
  std::vector<TAxisMark> Marks(TMarkKind AKind) const;
  // The text of a value label.
  std::string LabelText(double AValue, int AMonthIndex) const;
  // The twelve short month names from StartMonth (empty until a month scale is applied).
  const std::vector<std::string>& MonthLabels() const { return FMonthLabels; }

  // Ticks, labels, grid lines (through OnDrawGrid), the axis line and the captions, as shown.
  void Paint();
  void RedrawFrame();
  void RedrawGrid();
  void DrawGridLine(int APos);
  // The caller's label at a pixel, placed and dropped at the bottom axis's end like a value label, never for overlap.
  void DrawCustomLabel(int APos, const std::string& ALabel);

  void InitFonts();
  void ScaleFonts(int ADelta);
  void FadeFonts(bool AFaded);

private:
  void Changed();
  // Applies the change to a copy of each of the three fonts and sets it back.
  void ChangeFonts(const std::function<void(TFont&)>& AChange);
  void ApplyMonthScale();
  void BuildMonthLabels();
  TFont EffectiveFont(const TFont& AFont) const;
  int MeasureTextHeight(int AKind) const;
  void AddMarks(std::vector<TAxisMark>& AMarks, TMarkKind AKind, float AStep, bool AHalfStep) const;
  void AddMonthMarks(std::vector<TAxisMark>& AMarks, TMarkKind AKind) const;
  void DrawMark(const TAxisMark& AMark, TLabelOverlap& AOverlap);
  void DrawTick(int APos, int ALength);
  void PrepareLabel();
  void WriteLabel(int APos, const std::string& AText, int AHalf);
  int LabelHalf(const std::string& AText) const;
  void DrawAxisLine();
  void DrawCaptions();
  template <typename T>
  void Set(T& AField, const T& AValue);

  float FMinValue = 0;
  float FMaxValue = 1;
  TAxisOrient FAxisOrient = aoLeft;
  TQtCanvas* FCanvas = nullptr;  // borrowed
  TFont FLabelFont;
  TFont FCaption1Font;
  TFont FCaption2Font;
  int FMinPos = 0;    // pixels: left end of a horizontal axis, top end of a vertical one
  int FMaxPos = 0;    // pixels
  int FLocation = 0;  // pixels across the axis
  int FCaptionFrom = 0;  // pixels along the axis
  int FCaptionTo = 0;    // pixels
  TColour FAxisCol = 0x000000;
  TColour FBackCol = 0xFFFFFF;
  const std::vector<std::string>* FValueLabels = nullptr;  // not owned
  std::string FCaption1;
  std::string FCaption2;
  std::vector<std::string> FMonthLabels;
  bool FAutoMajor = true;
  bool FAutoMinor = true;
  bool FAutoGrid = true;
  bool FAutoLabel = true;
  bool FAutoDecimal = true;
  bool FFrameTop = false;
  bool FRotateCaptions = false;
  bool FShowCaptions = true;
  bool FShowFrame = true;
  bool FShowGrid = true;
  bool FShowLabels = true;
  bool FShowTickMarks = true;
  // Steps in value units and the decimals; reading with the auto flag on stores the automatic value.
  mutable float FMajorSpace = 0;
  mutable float FMinorSpace = 0;
  mutable float FGridSpace = 0;
  mutable float FLabelSpace = 0;
  mutable int FLabelDecimals = 0;
  int FMajorSize = 4;  // unscaled pixels
  int FMinorSize = 2;  // unscaled pixels
  int FGapSize = 3;    // unscaled pixels
  bool FOffsetLabels = false;
  bool FOverlapLabels = false;
  int FStartMonth = 0;
  int FStartYear = 2001;
  bool FTrueMonths = false;
  bool FDayNumbers = false;
  float FPixelScale = 1.0f;  // device pixels per unscaled pixel
  bool FTrialRun = false;
  bool FPrinting = false;
};
