#pragma once

#include <memory>
#include <string>

#include "controls/base/key_codes.h"
#include "frames/base/frame_display.h"
#include "frames/properties/planning/crop_plot_rules.h"

class QLabel;
class TCalendar;
class TCrop;
class TPlotPanel;
class TSuspendGuard;

// One crop as a rectangle on an area-by-time plot ("Crops"), a sub-frame of the monthly planning view: dragging its
// left or right edge changes its start or end date within the display range, its top or bottom edge its area (never
// below a hundredth of the scale), and its inside moves it in time within the run range and in place. Each press
// adds one undo entry; the crop's change notices are held until the release, so one notice goes out a drag. When the
// drag made the plan buy more of the crop's feed, the warning "Warning: Extra feed has been purchased." shows until
// the next press. A locked frame starts no drag. The plot's scale follows the crop (SetCropScale).
class TFrameCrop1 : public TFrameDisplay {
public:
  explicit TFrameCrop1(QWidget* AOwner = nullptr);
  ~TFrameCrop1() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCrop1Class();

  void Refresh() override;
  void SetSelObject(TUndoObject* AObject) override;

  TCrop* GetCrop() const { return FCrop; }
  TCropDragging GetDragging() const { return FEditor.GetDragging(); }
  TCropDragging GetDragOption() const { return FDragOption; }
  // The crop's rectangle on the plot panel, in the panel's pixels.
  TRect CropRect();
  // The point size of the crop's name at the last paint, and the area label's text and rectangle there.
  int GetNameFontSize() const { return FNameFontSize; }
  const std::string& GetAreaLabel() const { return FAreaLabel; }
  const TRect& GetLabelRect() const { return FLabelRect; }

  QLabel* lblHeader;
  QLabel* lblHint;
  QLabel* lblWarning;
  TPlotPanel* PlotPanel1;

private:
  void PlotPanel1Paint(TQtCanvas& ACanvas);
  void PlotPanel1MouseDown(int AX, int AY);
  void PlotPanel1MouseMove(TShiftState AShift, int AX, int AY);
  void PlotPanel1MouseUp();
  void DrawRubberBand();
  // Points the drag rules at the plot's axes and the calendar's ranges.
  void BindEditor();
  float TotalBought() const;

  TCrop* FCrop = nullptr;     // the selection
  TCalendar* FCal = nullptr;  // the crop's calendar
  TCropDragging FDragOption = cdNone;  // the zone under the mouse
  bool FCropOption = false;            // a crop is under the mouse
  TAreaTimeEditor FEditor{PlanningCropSettings()};  // the drag in progress and its rules
  TRect FRubberRect;
  TPoint FLabelCentre;
  TRect FLabelRect;
  int FNameFontSize = 8;   // points
  std::string FAreaLabel;  // as last written
  float FTotalBought = 0;  // of the crop's feed at the press
  std::unique_ptr<TSuspendGuard> FSuspended;  // the crop's notices, held from a press to its release
};
