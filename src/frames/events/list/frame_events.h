#pragma once

#include <functional>
#include <vector>

#include "controls/base/bitmap_image_list.h"
#include "frames/base/frame_display.h"
#include "frames/events/list/event_ref.h"
#include "frames/events/rules/new_event_rules.h"

class QAction;
class QMenu;
class TCalendar;
class TEventSet;
class TFarm;
class TMenuPanel;
class TMenuPanelItem;
class TMob;
class TMobEvent;
class TScrollBox;
class TSplitterControl;

// The list of one mob's events beside the editor of the selected one: a narrow list on the left (its width kept
// under "Events", never narrower than 118 pixels), the mini tool bar with New and Delete above it, and the editor
// frame of the selected event, made from the event editor registry by the event's type code, on the right. There is
// no OK step: New creates the event at once, Delete removes it at once, and the editor writes each field into its
// event. Which events are listed is the descendants' choice (IncludeEvent).
//
// The selected event and the event of each row are held as checked references (TEventRef) resolved against the
// shown event set, never as pointers kept across a model run: a run regenerates the system events, and a selected
// event that is no longer listed is simply not selected any more. The editor is owned (a child of pnlPlot) and
// replaced only when the selected event needs another class.
class TFrameEvents : public TFrameDisplay {
public:
  using TNotifyEvent = std::function<void(TFrameEvents& ASender)>;

  explicit TFrameEvents(QWidget* AOwner = nullptr);
  // Frees the editor.
  ~TFrameEvents() override;

  int GetDefaultHeight() const override { return 360; }
  int GetDefaultWidth() const override { return 550; }
  void Refresh() override;
  void RefreshColor() override;
  // The base's, then the editor's, which commits an edit still in progress.
  void TidyUp() override;

  // The virtual operations the event list introduces, in this order.
  // Decides which New items show; evaluated only while an object is selected.
  virtual void mnuNewPopup();
  // Enables New and Delete.
  virtual void RefreshButtons();
  // Fills the list from the shown event set and selects the selected event's row, else the first.
  virtual void RefreshList();
  // Whether an event is listed.
  virtual bool IncludeEvent(const TMobEvent& AEvent) const = 0;
  // Called whenever a new event's default date is worked out; the base does nothing.
  virtual void NoteNewEvent() {}

  // Forgets the selected event.
  void ClearSelection();
  // Selects an event without refreshing.
  void SetSelEvent(const TMobEvent* AEvent);
  // With nothing selected, selects the first event of the type in the shown month's event set (the display range's
  // when no month is shown).
  void SelectFirstByType(int AType);
  // The selected event while it is listed in the shown event set; else none.
  TMobEvent* GetSelEvent() const;
  // The rows' events in list order, as checked references.
  const std::vector<TEventRef>& GetRows() const { return FRows; }
  // A click on the row: its event is selected and shown (MenuPanel1Select).
  void SelectRow(int ARow);
  // Shows the selected event's editor in pnlPlot, made or reused by class; none for no event.
  void ShowEventFrame();

  // The commands.
  void NewEvent(TNewEventItem AItem);
  void DeleteEvent();
  void Splitter1Moved();

  TMob* GetMob() const { return FMob; }
  TFrameDisplay* GetEditor() const { return FFrameDisplay; }
  int GetSelCol() const { return FSelCol; }
  void SetSelCol(int AValue) { FSelCol = AValue; }
  bool GetShowEventHeaders() const { return FShowEventHeaders; }
  void SetShowEventHeaders(bool AValue) { FShowEventHeaders = AValue; }
  bool GetShowMiniToolBar() const;
  void SetShowMiniToolBar(bool AValue);
  // The selection is an object inside a mob, not the mob: nothing is listed.
  bool GetHistoryOnly() const;
  // The date a new event gets (NoteNewEvent first).
  double DefaultEventDate();
  // The visibility and enabling of the New items as mnuNewPopup last left them.
  const TNewMenuStates& GetNewStates() const { return FNewStates; }
  QAction* NewAction(TNewEventItem AItem) const { return FNewActions[AItem]; }

  // Raised after a New or Delete command; the host refreshes the list from it.
  TNotifyEvent OnChange;

  TCustomPanel* pnlLeft;
  TCustomPanel* pnlMiniToolBar;
  TCustomPanel* Panel2;
  TPanelButton* btnNew2;
  TPanelButton* btnDelete2;
  TMenuPanel* MenuPanel1;
  TSplitterControl* Splitter1;
  TCustomPanel* pnlBack;
  TCustomPanel* pnlPlot;  // the editor's panel: the scrolled inside of boxEditor
  TScrollBox* boxEditor;
  TBitmapImageList ImageList1;
  QMenu* mnuNew;

protected:
  // The shown event set: the mob's month set for MonthCode and SubCode, else its display-range set; none without a
  // mob.
  TEventSet* ShownSet() const;
  // The facts of the listed mob the New menu depends on.
  TNewMenuContext NewMenuContext() const;
  // Counts the visible New items and makes the New button the one command or the menu.
  void RefreshNewButton();
  // Raises OnChange; the stand-alone view, which no host listens to, refreshes itself.
  void Changed();
  // Counts one use of an activity for the cloud model of the mob's farm; nothing without a cloud link.
  void LogActivity(int ACode) const;

  TFarm* FFarm = nullptr;
  TCalendar* FCal = nullptr;
  bool FLongTerm = false;
  TMob* FMob = nullptr;
  TEventRef FSelEvent;
  TNewMenuStates FNewStates{};

private:
  void RunNewItem(TNewEventItem AItem);
  void ApplyDefaults(TNewEventItem AItem, TMobEvent& AEvent);
  void ReleaseEditor();

  TFrameDisplay* FFrameDisplay = nullptr;  // the editor; owned
  TEventRef FEditorEvent;                  // the event the editor was given
  std::vector<TEventRef> FRows;            // the rows' events
  int FSelCol = 0;
  bool FShowEventHeaders = true;
  QAction* FNewActions[kNewEventItemCount] = {};
  TNewEventItem FOneCommand = niSale;
  bool FHasOneCommand = false;
};
