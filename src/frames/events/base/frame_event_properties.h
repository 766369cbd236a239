#pragma once

#include <functional>

#include "frames/base/frame_display.h"
#include "frames/events/list/event_editor.h"

class QCheckBox;
class QLabel;
class TBevelPanel;
class TCalendar;
class TDatePanel;
class THeaderImage;
class TMob;
class TMobEvent;

// The base of every event editor: a black-bordered card (PanelBack, 369 × 300) centred in the frame 9 pixels from the
// top, headed by a band in the colour of the event's source (its bevel 30 % darker and lighter) that carries the event
// date, the event's caption, the mob's name at that date, the Actual box and the logo of the tool the event came
// from. Subclasses put their fields in PanelFront, load them in Refresh after calling this one, and write each field
// into the event when it is validated (there is no OK step).
//
// The date is read-only when the frame is locked, the event cannot be edited (a system event) or came from a
// Cashmanager RURAL record or FarmIQ. A new date goes into the event through its own SetEventDate, which each kind
// of event follows up; an event moved into a future month loses its Actual flag. The event is the frame's selected
// object, which its host list replaces (or forgets) before the event is freed.
class TFrameEventProperties : public TFrameDisplay, public TEventEditor {
public:
  using TNotifyEvent = std::function<void(TFrameEventProperties& ASender)>;

  explicit TFrameEventProperties(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameEventPropertiesClass();

  // The caption buttons' height, the card and 12 pixels; the card and 12 pixels.
  int GetDefaultHeight() const override;
  int GetDefaultWidth() const override;
  bool GetSizeable() const override { return false; }
  void Refresh() override;
  void RefreshScale() override;
  void FrameResize() override;
  void ClearSelObject() override;

  // The virtual operation the editor base introduces: the date field was validated.
  virtual void edtDateValidate();

  // The Actual box was clicked: the event takes its state and the list above the editor refreshes.
  void cbxActualClick();
  // The source description of the event in a message (a double click on the band or a logo).
  void ShowSourceDetails();
  void btnSortBackClick();
  void btnSortFwdClick();

  int GetSelCol() const override { return FSelCol; }
  void SetSelCol(int AValue) override { FSelCol = AValue; }
  TMobEvent* GetEvent() const { return FEvent; }

  // Raised after every validation of the date field, also without an event.
  TNotifyEvent OnEditDate;

  TCustomPanel* PanelBack;
  TCustomPanel* PanelFront;
  TBevelPanel* pnlEventHeader;
  TCustomPanel* pnlEventHeaderLeft;
  THeaderImage* imgPopout2;  // opens the editor again in a floating window (with Ctrl on the shelf)
  TDatePanel* edtDate;
  TCustomPanel* pnlEventHdrClient;
  QLabel* lblEventHeader;
  QLabel* lblEventMob;
  TPanelButton* btnSortBack;
  TPanelButton* btnSortFwd;
  QCheckBox* cbxActual;
  TCustomPanel* pnlFarmIQ;
  QLabel* Image1;
  TCustomPanel* pnlCRS;
  QLabel* imgCRS;

protected:
  // A double click on the band shows the source details.
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

  TMobEvent* FEvent = nullptr;  // the selected object while it is an event
  TMob* FMob = nullptr;
  TCalendar* FCal = nullptr;
  QWidget* FLastUsedControl = nullptr;
  bool FMatingEvent = false;  // mating-cycle editors: the date may reach 36 months before the run
  int FSelCol = -1;

private:
  void SetTextColor(QLabel& ALabel, TColour AColor);
};
