#pragma once

#include <vector>

#include "common/integer_list.h"
#include "frames/properties/single_list.h"
#include "platform/canvas/canvas.h"

class TLandEvent;
class TPlotAxis;

// The ways an event's rectangle on an area-by-time plot can be dragged: not at all, its start date (left edge), its
// end date (right edge), its top or bottom edge (area), or the whole rectangle (moved in time and place).
enum TCropDragging { cdNone, cdStretchLeft, cdStretchRight, cdStretchTop, cdStretchBottom, cdTranslate };

// The nitrogen editor names the same drags after itself.
using TNitrogenDragging = TCropDragging;
constexpr TNitrogenDragging ndNone = cdNone;
constexpr TNitrogenDragging ndStretchLeft = cdStretchLeft;
constexpr TNitrogenDragging ndStretchRight = cdStretchRight;
constexpr TNitrogenDragging ndStretchTop = cdStretchTop;
constexpr TNitrogenDragging ndStretchBottom = cdStretchBottom;
constexpr TNitrogenDragging ndTranslate = cdTranslate;

// The cursor a hovered zone shows.
enum class TCropCursor { ccDefault, ccSizeHorizontal, ccSizeVertical, ccHand };
TCropCursor CropHoverCursor(TCropDragging AZone);

// The zone of the rectangle AR (Right and Bottom just outside it) under the mouse, tested in this order: the left and
// right edges over the rectangle's height, the top and bottom edges over its width (only when AVertical), the inside.
// Each edge covers its own pixel and the two before it.
TCropDragging AreaTimeHoverZone(const TRect& AR, int AX, int AY, bool AVertical);

// What the plot's vertical scale is: the block's area, or the crop's own MaxArea (the planning view's single crop).
enum class TAreaScale { asBlockArea, asMaxArea };
// Which field holds an event's place (ha down from the top of the scale): the model's MapPos1, or the crop's working
// field MapPosTemp, which the planning view keeps for itself.
enum class TAreaPlace { apMapPos1, apMapPosTemp };

// How an editor uses the core; the defaults are the crop plan editor's.
struct TAreaTimeSettings {
  TAreaScale Scale = TAreaScale::asBlockArea;
  TAreaPlace Place = TAreaPlace::apMapPos1;
  int SnapPixels = 10;             // a translate lands on a target nearer than this; 0 for no snapping
  bool UpdateActualFlag = true;    // each step marks the event actual once its first month is past or current
  bool PaddocksFixArea = true;     // an event with paddocks offers no top or bottom zone
  bool StoresDays = false;         // the event keeps its first day and its days: a move sets only the first day
};

// The first and last days of the display and run ranges (day numbers).
struct TAreaTimeRanges {
  double DisplayFirst = 0;
  double DisplayLast = 0;
  double RunFirst = 0;
  double RunLast = 0;
};

// An event under the mouse and what a press on it would do.
struct TAreaTimeHit {
  TLandEvent* Event = nullptr;
  TCropDragging Zone = cdNone;
};

// The rules shared by the crop and nitrogen editors and the planning view's crop plot, without widgets: an event's
// rectangle on the plot, the hover zones, each drag step with its clamps, and snapping a moved event onto the edges
// near it. The bottom axis runs in days from the display range's first day, the left axis in ha from 0 (bottom) to
// the scale (top); an event's place is its distance in ha from the top, so it spans, in area, from scale − place down
// to scale − place − Area.
//
// The axes are borrowed from the plot (SetPlot) and must outlive the editor's use of them. The dragged event is held
// by pointer from BeginDrag to EndDrag only; the editor owns nothing of the model.
class TAreaTimeEditor {
public:
  explicit TAreaTimeEditor(const TAreaTimeSettings& ASettings = {}) : FSettings(ASettings) {}

  const TAreaTimeSettings& GetSettings() const { return FSettings; }
  void SetPlot(const TPlotAxis& ABottom, const TPlotAxis& ALeft, const TAreaTimeRanges& ARanges);
  const TAreaTimeRanges& GetRanges() const { return FRanges; }

  // The plot's vertical scale for the event (ha): its block's area (0 outside a block) or its MaxArea.
  float Scale(const TLandEvent& AEvent) const;
  float Place(const TLandEvent& AEvent) const;
  void SetPlace(TLandEvent& AEvent, float AValue) const;

  // The event's rectangle in plot pixels (Right and Bottom just outside it); days are clamped to the display range
  // before conversion. An event reaching below the scale is first pulled back: on MapPos1 its area is cut to the
  // scale and a negative place becomes 0; on MapPosTemp it moves up (not above 0). Only changed values are written.
  TRect Rect(TLandEvent& AEvent) const;
  // Whether the event offers top and bottom zones.
  bool OffersVertical(const TLandEvent& AEvent) const;
  TCropDragging Zone(TLandEvent& AEvent, int AX, int AY) const;
  // The event under the mouse: the selected one first, then AEvents from the last to the first, skipping those of no
  // area.
  TAreaTimeHit Hover(const std::vector<TLandEvent*>& AEvents, TLandEvent* ASelected, int AX, int AY) const;

  // The snap targets of a move: the display range's first day, the first day and the day after the last of every
  // event but ASelected, the day after the display range; in ha 0, the places and lower edges of those events, the
  // scale and AExtraAreas (each once). The distances are SnapPixels in each axis's units.
  void BuildSnapLists(const std::vector<TLandEvent*>& AEvents, const TLandEvent* ASelected, float AScale,
                      const std::vector<float>& AExtraAreas = {});
  // Moves the event onto the nearest day target and the nearest area target when strictly nearer than the snap
  // distances (days and area kept).
  void Snap(TLandEvent& AEvent) const;
  const TIntegerList& GetSnapX() const { return FSnapX; }
  const TSingleList& GetSnapY() const { return FSnapY; }
  float GetSnapDX() const { return FSnapDX; }  // days
  float GetSnapDY() const { return FSnapDY; }  // ha

  // A drag of kind AKind starts on the event with the mouse at AX, AY (plot pixels).
  void BeginDrag(TLandEvent& AEvent, TCropDragging AKind, int AX, int AY);
  // One step with the mouse at AX, AY: stretches stay in the display range and keep the edges a day and a hundredth
  // of the scale apart; a move stays in the run range and in the scale, then snaps.
  void DragStep(int AX, int AY);
  void EndDrag();
  TCropDragging GetDragging() const { return FDragging; }
  TLandEvent* GetDragEvent() const { return FDragEvent; }
  const TRect& GetStartRect() const { return FStartRect; }

private:
  float DisplayDays() const;

  TAreaTimeSettings FSettings;
  const TPlotAxis* FBottom = nullptr;
  const TPlotAxis* FLeft = nullptr;
  TAreaTimeRanges FRanges;
  TIntegerList FSnapX;  // day numbers
  TSingleList FSnapY;   // ha from the top
  float FSnapDX = 0;
  float FSnapDY = 0;
  TCropDragging FDragging = cdNone;
  TLandEvent* FDragEvent = nullptr;
  int FStartDragX = 0;
  int FStartDragY = 0;
  float FStartPlace = 0;
  double FStartDate1 = 0;
  TRect FStartRect;
};
