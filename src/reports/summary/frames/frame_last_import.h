#pragma once

#include <vector>

#include "controls/base/bitmap_image_list.h"
#include "frames/base/frame_report.h"
#include "frames/events/list/event_ref.h"
#include "reports/summary/lastimport/last_import_cells.h"
#include "reports/summary/lastimport/last_import_review.h"

class QLabel;
class QTabWidget;
class TMenuPanel;
class TMenuPanelItem;
class TMob;
class TMobEvent;
class TSplitterControl;

// The last-import review ("Last Import") of a farm (its current plan) or a plan, on two tabs. "Events": the mobs the
// last import touched ("All" first), and for the chosen mob the events it added, updated and deleted (superseded,
// reinstated and deleted ones, the reinstated in italics); choosing an event embeds its own editor below the lists,
// always editable, with the reinstate message of a superseded or reinstated event, which follows a date typed in
// the editor at once. " Balance Check ": every mob's plan head count against the count its FarmIQ groups report, at
// the import's date held within the run; the tab's caption is red while a matched mob does not balance. Printing,
// copying and exporting take the table of the tab shown. The height of the editor area is kept under "LastImport".
//
// The chosen mob and event are checked references, resolved against the plan's live mobs and events at each refresh.
class TFrameLastImport : public TFrameReport {
public:
  explicit TFrameLastImport(QWidget* AOwner = nullptr);
  ~TFrameLastImport() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameLastImportClass();

  void Refresh() override;
  void RefreshScale() override {}
  void FrameResize() override;

  const TLastImportReview& GetReview() const { return FReview; }
  // The view's tab: 0 "Events", 1 " Balance Check ".
  void ShowTab(int AIndex);
  // Chooses the mob item (0 "All") or the event item of a list, as a click does.
  void SelectMobItem(int AIndex);
  void SelectEventItem(TMenuPanel& AList, int AIndex);
  // The embedded editor, or none.
  TFrameDisplay* GetEditor() const { return FFrameDisplay; }
  // Frees the editor and forgets the chosen event.
  void Reset();
  // Shows the editor of the chosen event (none: the editor area hidden).
  void ShowFrame();

  QTabWidget* PageControl1;
  QWidget* TabSheetEvents;
  QWidget* TabSheetBalance;
  TCustomPanel* pnlImportInfo;
  TCustomPanel* pnlLists;
  TCustomPanel* pnlMobs;
  TCustomPanel* pnlAdded;
  TCustomPanel* pnlUpdated;
  TCustomPanel* pnlDeleted;
  TCustomPanel* pnlMobsHeading;
  TCustomPanel* pnlAddedHeading;
  TCustomPanel* pnlUpdatedHeading;
  TCustomPanel* pnlDeletedHeading;
  TMenuPanel* mplMobs;
  TMenuPanel* mplAdded;
  TMenuPanel* mplUpdated;
  TMenuPanel* mplDeleted;
  TSplitterControl* Splitter1;
  TCustomPanel* pnlEventsBottom;
  TCustomPanel* pnlClient;
  TCustomPanel* pnlReinstate;
  QLabel* lblReinstate;

private:
  void LoadAll();
  void LoadMobs();
  void MobsSelect(TMenuPanelItem* AItem);
  // Fills one list with the events of the statuses; returns their count.
  int FillEventList(TMenuPanel& AList, std::initializer_list<TEventStatus> AStatuses);
  void EventSelect(TMenuPanel& AList, TMenuPanelItem* AItem);
  void UpdateReinstate();
  void ReleaseEditor();
  // The chosen event while the plan still holds it; else none.
  TMobEvent* ChosenEvent() const;
  void TabChanged(int AIndex);
  void UpdateTabColour();

  TLastImportReview FReview;
  TLastImportCells FCells{FReview};
  TBitmapImageList FMobImages;
  TBitmapImageList FEventImages;
  TPlan* FPlan = nullptr;                // the model's
  double FStartTime = 0;
  TFrameDisplay* FFrameDisplay = nullptr;  // owned: a child of pnlClient
  TEventRef FEditorEvent;
  TEventRef FSelEvent;
  const TMob* FSelMob = nullptr;  // compared only, never read: resolved against the plan's mobs
  bool FLoaded = false;
  bool FFilling = false;
  // The events listed by the three lists, by item data (an index); the live events of the last fill.
  std::vector<TMobEvent*> FListed;
};
