/*
 * Turns land events into rectangles on an area-by-time plot and turns mouse moves back into dates,
 * places and areas. SetPlot must come first, because the rectangles and drag steps read the
 * borrowed axes. A caller finds the event with Hover, fills the snap targets with BuildSnapLists,
 * then calls BeginDrag, DragStep for each mouse move, and EndDrag. Each step writes straight into
 * the event, and a translate step finishes with Snap, which reads the target lists and distances
 * kept in the editor.
 */
#include "frames/properties/area_time_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/persist/undo_pointer_list.h"
#include "controls/plot/plot_axis.h"
#include "model/feed/crop.h"
#include "model/feed/land_event.h"
#include "model/land/block.h"
#include "model/land/nitrogen.h"

namespace {

constexpr int kAreaTimeEdgeReach = 2;            // pixels before an edge that still pick it up
constexpr float kAreaTimeSmallestShare = 0.01f;  // of the scale: the smallest area a stretch leaves
constexpr float kAreaTimeNoSnap = 99999;         // farther than any target

int32_t AreaTimeDay(double ADate) { return static_cast<int32_t>(std::trunc(ADate)); }

// Sets both dates, the later one first when the event moves later, so that it is never wrapped on the way.
void AreaTimeMoveDates(TLandEvent& AEvent, double ADate1, double ADate2, bool AStoresDays) {
  if (AStoresDays) {
    AEvent.SetDate1(ADate1);
    return;
  }
  // An event on days 10 to 14 moved to 20 to 24 has its end set to 24 first, because 20 lies past
  // the old end. Moved to 12 to 16 it can take its start first.
  if (ADate1 > AEvent.GetDate2()) {
    AEvent.SetDate2(ADate2);
    AEvent.SetDate1(ADate1);
  } else {
    AEvent.SetDate1(ADate1);
    AEvent.SetDate2(ADate2);
  }
}

void AreaTimeUpdateActual(TLandEvent& AEvent) {
  if (auto* crop = dynamic_cast<TCrop*>(&AEvent)) crop->UpdateActualFlag();
  if (auto* nitrogen = dynamic_cast<TNitrogen*>(&AEvent)) nitrogen->UpdateActualFlag();
}

int AxisLength(const TPlotAxis& AAxis) { return std::abs(AAxis.GetMaxPosition() - AAxis.GetMinPosition()); }

}  // namespace

TCropCursor CropHoverCursor(TCropDragging AZone) {
  switch (AZone) {
    case cdStretchLeft:
    case cdStretchRight:
      return TCropCursor::ccSizeHorizontal;
    case cdStretchTop:
    case cdStretchBottom:
      return TCropCursor::ccSizeVertical;
    case cdTranslate:
      return TCropCursor::ccHand;
    case cdNone:
    default:
      return TCropCursor::ccDefault;
  }
}

TCropDragging AreaTimeHoverZone(const TRect& AR, int AX, int AY, bool AVertical) {
  const bool acrossX = AX >= AR.Left && AX < AR.Right;
  const bool acrossY = AY >= AR.Top && AY < AR.Bottom;
  const auto near = [](int AAt, int AEdge) { return AAt >= AEdge - kAreaTimeEdgeReach && AAt <= AEdge; };
  // Order matters on a narrow rectangle: with Left 100 and Right 102 the left zone is 98 to 100
  // and the right zone 100 to 102, so pixel 100 stretches the left edge.
  if (acrossY && near(AX, AR.Left)) return cdStretchLeft;
  if (acrossY && near(AX, AR.Right)) return cdStretchRight;
  if (AVertical && acrossX && near(AY, AR.Top)) return cdStretchTop;
  if (AVertical && acrossX && near(AY, AR.Bottom)) return cdStretchBottom;
  if (acrossX && acrossY) return cdTranslate;
  return cdNone;
}

void TAreaTimeEditor::SetPlot(const TPlotAxis& ABottom, const TPlotAxis& ALeft, const TAreaTimeRanges& ARanges) {
  FBottom = &ABottom;
  FLeft = &ALeft;
  FRanges = ARanges;
}

float TAreaTimeEditor::DisplayDays() const {
  return static_cast<float>(FRanges.DisplayLast - FRanges.DisplayFirst + 1);
}

// The result is 0 for an event that is not a crop under asMaxArea, just as for one outside a
// block, so callers must cope with a scale of 0.
float TAreaTimeEditor::Scale(const TLandEvent& AEvent) const {
  if (FSettings.Scale == TAreaScale::asMaxArea) {
    const auto* crop = dynamic_cast<const TCrop*>(&AEvent);
    return crop ? crop->GetMaxArea() : 0;
  }
  TBlock* block = AEvent.GetBlock();
  return block ? block->GetArea() : 0;
}

float TAreaTimeEditor::Place(const TLandEvent& AEvent) const {
  if (FSettings.Place == TAreaPlace::apMapPosTemp) {
    const auto* crop = dynamic_cast<const TCrop*>(&AEvent);
    return crop ? crop->MapPosTemp : 0;
  }
  return AEvent.GetMapPos1();
}

void TAreaTimeEditor::SetPlace(TLandEvent& AEvent, float AValue) const {
  if (FSettings.Place == TAreaPlace::apMapPosTemp) {
    if (auto* crop = dynamic_cast<TCrop*>(&AEvent)) crop->MapPosTemp = AValue;
    return;
  }
  AEvent.SetMapPos1(AValue);
}

TRect TAreaTimeEditor::Rect(TLandEvent& AEvent) const {
  if (!FBottom || !FLeft) return {};
  const float scale = Scale(AEvent);
  if (FSettings.Place == TAreaPlace::apMapPosTemp) {
    const float place = Place(AEvent);
    // With a scale of 10, an area of 4 and a place of 8 the lower edge would be at 12, so the
    // place becomes 6. An area larger than the scale ends at place 0.
    if (place + AEvent.GetArea() > scale) SetPlace(AEvent, std::max(0.0f, scale - AEvent.GetArea()));
  } else {
    // Painting calls this too: only a value that changes is written, so a picture announces at most one change.
    if (AEvent.GetMapPos2() > scale) AEvent.SetMapPos2(scale);
    if (AEvent.GetMapPos1() < 0) AEvent.SetMapPos1(0);
  }
  const float days = DisplayDays();
  const auto x = [&](double ADay) {
    return FBottom->Position(std::clamp(static_cast<float>(ADay - FRanges.DisplayFirst), 0.0f, days));
  };
  const float place = Place(AEvent);
  // Read after the corrections above, since cutting the lower edge to the scale can change the
  // area.
  const float area = AEvent.GetArea();
  TRect r;
  r.Left = x(AEvent.GetDate1());
  // The last day is covered whole, hence the day after it, and one more pixel makes Right
  // exclusive. With a display from day 100, an event on days 103 to 105 runs from the position of
  // 3 to that of 6, plus 1.
  r.Right = x(AEvent.GetDate2() + 1) + 1;
  r.Top = FLeft->Position(scale - place);
  r.Bottom = FLeft->Position(scale - place - area) + 1;
  return r;
}

bool TAreaTimeEditor::OffersVertical(const TLandEvent& AEvent) const {
  if (!FSettings.PaddocksFixArea) return true;
  const TUndoPointerList* paddocks = AEvent.GetPaddocks();
  return !paddocks || paddocks->GetCount() == 0;
}

TCropDragging TAreaTimeEditor::Zone(TLandEvent& AEvent, int AX, int AY) const {
  // Rect may pull the event back into the scale, so even a hover test can write to the event.
  return AreaTimeHoverZone(Rect(AEvent), AX, AY, OffersVertical(AEvent));
}

TAreaTimeHit TAreaTimeEditor::Hover(const std::vector<TLandEvent*>& AEvents, TLandEvent* ASelected, int AX,
                                    int AY) const {
  const auto test = [&](TLandEvent* AEvent) {
    if (!AEvent || AEvent->GetArea() <= 0) return TAreaTimeHit{};
    return TAreaTimeHit{AEvent, Zone(*AEvent, AX, AY)};
  };
  TAreaTimeHit hit = test(ASelected);
  // The loop condition is checked before the first list entry, so a hit on the selected event ends
  // the search and an overlapping event cannot take the mouse from it.
  for (auto it = AEvents.rbegin(); hit.Zone == cdNone && it != AEvents.rend(); ++it) hit = test(*it);
  return hit.Zone == cdNone ? TAreaTimeHit{} : hit;
}

void TAreaTimeEditor::BuildSnapLists(const std::vector<TLandEvent*>& AEvents, const TLandEvent* ASelected,
                                     float AScale, const std::vector<float>& AExtraAreas) {
  // Converts pixels into axis units: a scale of 20 ha on an axis of 400 pixels with 10 snap pixels
  // gives 0.5 ha. An axis of no length would divide by zero, so it leaves the old distance.
  if (FLeft && AxisLength(*FLeft) > 0)
    FSnapDY = AScale * static_cast<float>(FSettings.SnapPixels) / static_cast<float>(AxisLength(*FLeft));
  if (FBottom && AxisLength(*FBottom) > 0)
    FSnapDX = DisplayDays() * static_cast<float>(FSettings.SnapPixels) / static_cast<float>(AxisLength(*FBottom));
  FSnapX.Clear();
  FSnapX.Add(AreaTimeDay(FRanges.DisplayFirst));
  for (const TLandEvent* event : AEvents) {
    if (!event || event == ASelected) continue;
    FSnapX.AddIfNew(AreaTimeDay(event->GetDate1()));
    // The day after the end is the target, so that a moved event can start right where this one
    // stops, without sharing a day.
    FSnapX.AddIfNew(AreaTimeDay(event->GetDate2() + 1));
  }
  FSnapX.AddIfNew(AreaTimeDay(FRanges.DisplayLast + 1));
  FSnapY.Clear();
  FSnapY.Add(0);
  for (const TLandEvent* event : AEvents) {
    if (!event || event == ASelected) continue;
    FSnapY.AddIfNew(Place(*event));
    FSnapY.AddIfNew(Place(*event) + event->GetArea());
  }
  FSnapY.AddIfNew(AScale);
  for (float area : AExtraAreas) FSnapY.AddIfNew(area);
}

void TAreaTimeEditor::Snap(TLandEvent& AEvent) const {
  const int days = AEvent.GetDays();
  double best = kAreaTimeNoSnap;
  double date1 = AEvent.GetDate1();
  for (int i = 0; i < FSnapX.GetCount(); ++i) {
    const double s = FSnapX.GetValue(i);
    if (std::abs(AEvent.GetDate1() - s) < best) {
      best = std::abs(AEvent.GetDate1() - s);
      date1 = s;
    }
    // The event's end is tried as well as its start. For days 10 to 14 and a target of 16, the
    // start is 6 away but the day after the end only 1, so the start becomes 16 - 5 = 11 and the
    // event covers 11 to 15. Comparing with a strict less-than keeps the earlier target on a tie.
    if (std::abs(AEvent.GetDate2() + 1 - s) < best) {
      best = std::abs(AEvent.GetDate2() + 1 - s);
      date1 = s - days;
    }
  }
  if (best < FSnapDX) AreaTimeMoveDates(AEvent, date1, date1 + days - 1, FSettings.StoresDays);

  const float place = Place(AEvent);
  const float area = AEvent.GetArea();
  float nearest = kAreaTimeNoSnap;
  float proposal = place;
  for (int i = 0; i < FSnapY.GetCount(); ++i) {
    const float p = FSnapY.GetValue(i);
    if (std::abs(place - p) < nearest) {
      nearest = std::abs(place - p);
      proposal = p;
    }
    if (std::abs(place + area - p) < nearest) {
      nearest = std::abs(place + area - p);
      proposal = p - area;
    }
  }
  if (nearest < FSnapDY) SetPlace(AEvent, proposal);
}

void TAreaTimeEditor::BeginDrag(TLandEvent& AEvent, TCropDragging AKind, int AX, int AY) {
  FDragEvent = &AEvent;
  FDragging = AKind;
  FStartDragX = AX;
  FStartDragY = AY;
  // A translate is computed from these start values at every step, so a snap in one step does not
  // carry into the next. The stretches read the event's current values instead.
  FStartPlace = Place(AEvent);
  FStartDate1 = AEvent.GetDate1();
  FStartRect = Rect(AEvent);
}

void TAreaTimeEditor::EndDrag() {
  FDragging = cdNone;
  FDragEvent = nullptr;
}

void TAreaTimeEditor::DragStep(int AX, int AY) {
  if (!FDragEvent || FDragging == cdNone || !FBottom || !FLeft) return;
  TLandEvent& event = *FDragEvent;
  const float scale = Scale(event);
  const float smallest = scale * kAreaTimeSmallestShare;
  const float day = FBottom->Value(AX);
  const auto stretchDay = [&] {
    return std::clamp(std::trunc(FRanges.DisplayFirst + day), FRanges.DisplayFirst, FRanges.DisplayLast);
  };
  // The axis counts up from the bottom and a place counts down from the top: 7 on a scale of 10 is
  // place 3. The inner max keeps the clamp's upper bound from falling below 0.
  const auto placeAt = [&] { return std::clamp(scale - FLeft->Value(AY), 0.0f, std::max(scale, 0.0f)); };
  switch (FDragging) {
    case cdStretchLeft: {
      const double date2 = event.GetDate2();
      event.SetDate1(std::min(stretchDay(), date2 - 1));
      // A kind that keeps its days ends where it ended, as far as its days allow; otherwise it moves whole.
      if (FSettings.StoresDays) event.SetDate2(date2);
      break;
    }
    case cdStretchRight:
      event.SetDate2(std::max(stretchDay(), event.GetDate1() + 1));
      break;
    case cdStretchTop: {
      const float place = Place(event);
      // Keeps the lower edge still. With place 3, area 4 and scale 10 the lower edge is 7, so the
      // top may go down to 6.9. Dragged up to 2, the area becomes 4 + 3 - 2 = 5.
      const float p = std::min(placeAt(), place + event.GetArea() - smallest);
      event.SetArea(event.GetArea() + place - p);
      SetPlace(event, p);
      break;
    }
    case cdStretchBottom: {
      const float place = Place(event);
      const float p = std::max(placeAt(), place + smallest);
      event.SetArea(p - place);
      break;
    }
    case cdTranslate: {
      // Moving the mouse down lowers the axis value and so raises the place: pressed at 6 ha and
      // now at 4 ha, the event lies 2 ha further down.
      const float place = FStartPlace + FLeft->Value(FStartDragY) - FLeft->Value(AY);
      const int length = event.GetDays() - 1;
      double date1 =
          std::max(std::trunc(FStartDate1 - FBottom->Value(FStartDragX) + day), std::trunc(FRanges.RunFirst));
      double date2 = std::trunc(date1 + length);
      // Pushed past the end, the event keeps its length: 5 days starting at 363 with a last run
      // day of 365 become 361 to 365. An event longer than the run range starts at RunFirst and is
      // cut.
      if (date2 > FRanges.RunLast) {
        date2 = FRanges.RunLast;
        date1 = std::max(FRanges.RunLast - length, FRanges.RunFirst);
      }
      AreaTimeMoveDates(event, date1, date2, FSettings.StoresDays);
      SetPlace(event, std::clamp(place, 0.0f, std::max(0.0f, scale - event.GetArea())));
      // Runs after the clamps, because it measures from the dates and place just written.
      if (FSettings.SnapPixels > 0) Snap(event);
      break;
    }
    case cdNone:
    default:
      break;
  }
  if (FSettings.UpdateActualFlag) AreaTimeUpdateActual(event);
}
