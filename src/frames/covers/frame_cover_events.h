#pragma once

#include <functional>

#include "controls/base/bitmap_image_list.h"
#include "frames/base/frame_display.h"

class QAction;
class QMenu;
class TCalendar;
class TCoverLog;
class TCoverPoint;
class TCustomPanel;
class TFrameCoverEvent;
class TMenuPanel;
class TMenuPanelItem;
class TPanelButton;
class TPlan;
class TSplitterControl;

// The cover measuring occasions of a pastoral block, or of the whole farm: the dated points of one cover log listed
// on the left ("Cover Measurements"), the selected one in its editor (TFrameCoverEvent) on the right. The selected
// object is a block (its own log), a farm or a plan (the plan's farm log). "New Measurement" adds an occasion on a
// free day of the frame's month, or of today's month in the display, "Delete" removes every point of the
// occasion's day from the log and the logs below it; both are recorded for undo first. The pasture covers page
// shows it below its cover part, the monthly planning view in its "Cover Measurements" window.
class TFrameCoverEvents : public TFrameDisplay {
public:
  explicit TFrameCoverEvents(QWidget* AOwner = nullptr);
  // Frees the editor.
  ~TFrameCoverEvents() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCoverEventsClass();

  int GetDefaultWidth() const override { return 550; }
  int GetDefaultHeight() const override { return 360; }

  void Refresh() override;
  void RefreshColor() override;
  void TidyUp() override;

  // Selects APoint without refreshing; ClearSelection forgets the selection.
  void SetSelection(TCoverPoint* APoint) { FSelected = APoint; }
  void ClearSelection() { FSelected = nullptr; }
  TCoverPoint* GetSelection() const { return FSelected; }

  void NewCover();
  void DeleteEvent();
  void Splitter1Moved();
  // The frame's month moves to the previous or next month of the display; no control of the frame calls them.
  void btnPrevClick();
  void btnNextClick();
  void UpdateButtons();

  TCoverLog* GetListed() const { return FListed; }
  TFrameCoverEvent* GetEditor() const { return FEditor; }
  // The occasions listed, in their order.
  int ListCount() const;
  TCoverPoint* ListPoint(int AIndex) const;

  bool Context = false;
  int SelCol = 0;
  TNotifyEvent OnChange;

  TCustomPanel* pnlLeft;
  TMenuPanel* MenuPanel1;
  TSplitterControl* Splitter1;
  TCustomPanel* pnlPlot;
  TPanelButton* btnNew1;
  TPanelButton* btnDelete1;
  QMenu* mnuCover;
  QAction* itmNew1;
  QAction* itmDelete1;
  TBitmapImageList ImageList1;

private:
  void FillEventList();
  void ShowEventEditor();
  void ItemSelect(TMenuPanelItem* AItem);
  void MoveMonth(int ASteps);
  bool FrameLocked() const;

  TCoverPoint* FSelected = nullptr;
  TPlan* FPlan = nullptr;
  TCalendar* FCal = nullptr;
  TCoverLog* FListed = nullptr;
  TFrameCoverEvent* FEditor = nullptr;  // owned; a child of pnlPlot
};
