#pragma once

#include "frames/base/frame_display.h"

class TCustomPanel;
class TFrameAllEventsDisplay;
class TFrameLiveWeights2;
class TMob;
class TPlan;
class TSplitterControl;

// The live-weights page of a mob ("Live Weights"): the live-weight part (plot and table) over a splitter and the
// mob's shearings and weighings, so that a weighing entered below shows as a marker above. Printing, export and the
// text and picture copies take the live-weight part only; the height of the lower list is kept in the window
// settings ("LiveWeights"). A miniature page shows neither the list nor the part's header.
class TFrameLiveWeights3 : public TFrameDisplay {
public:
  explicit TFrameLiveWeights3(QWidget* AOwner = nullptr);
  ~TFrameLiveWeights3() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameLiveWeights3Class();

  void Refresh() override;
  // The print command queues the live-weight part only.
  void AddToPrintQueue(bool ANewItem) override;
  // The part's comma text into a file the user picks; a file that cannot be written raises TOutputError.
  void itmExportClick() override;
  void itmCopyTextClick() override;
  void itmCopyImageClick() override;
  void Splitter1Moved();

  TFrameLiveWeights2& FrameLiveWeights() const { return *FFrameLiveWeights; }
  TFrameAllEventsDisplay& FrameEvents() const { return *FFrameEvents; }
  TMob* GetMob() const { return FMob; }

  TCustomPanel* pnlLwts;
  TSplitterControl* Splitter1;
  TCustomPanel* pnlEvents;

private:
  TMob* FMob = nullptr;
  TPlan* FPlan = nullptr;
  TFrameLiveWeights2* FFrameLiveWeights;  // owned through the widget tree
  TFrameAllEventsDisplay* FFrameEvents;   // owned through the widget tree
};
