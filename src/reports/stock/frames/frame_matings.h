#pragma once

#include <functional>
#include <vector>

#include "frames/base/frame_display.h"
#include "model/events/mating_link.h"

class TCalendar;
class TFrameMating;
class TMatingYear;
class TMenuPanel;
class TMob;
class TSplitterControl;

// The "Matings" view of a female mob: the list of its matings in the display range (and those wholly outside the
// run), each "Mated mmm yy", a predecessor's on a long-term farm " as " its mob, with New and Delete above it, and the
// mating page of the selected one on the right. New dates a mating in April of the display range for sheep and deer
// and November for cattle, not before the mob's earliest mating date; a mixed-age mob's first mating brings the
// one a year earlier with it, and for cattle two years earlier too. Only the mob's own matings can be deleted. A
// male mob shows no list. Editable, with the undo entry of an editable page; nothing to print or export.
//
// The selected mating is held by its mating's serial and its years back, and the list's rows by their index, so a
// mating deleted or undone away is simply no longer selected. The mating page is owned and kept while the selection
// moves between matings.
class TFrameMatings : public TFrameDisplay {
public:
  using TNotifyEvent = std::function<void(TFrameMatings& ASender)>;

  explicit TFrameMatings(QWidget* AOwner = nullptr);
  ~TFrameMatings() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameMatingsClass();

  void Refresh() override;
  void RefreshColor() override;
  // The base's, then the mating page's, which commits an edit still in progress.
  void TidyUp() override;

  // A click on a row of the list.
  void SelectRow(int ARow);
  void NewMating();
  void DeleteMating();

  // The selected mating year while its mating is still one of the mob's apparent matings; else none.
  TMatingYear* GetSelMating() const;
  TMob* GetMob() const { return FMob; }
  TFrameMating* GetEditor() const { return FFrameDisplay; }

  // Raised after a mating is added or deleted.
  TNotifyEvent OnChange;

  TCustomPanel* pnlLeft;
  TCustomPanel* pnlToolBar;
  TPanelButton* btnNew2;
  TPanelButton* btnDelete2;
  TMenuPanel* MenuPanel1;
  TSplitterControl* Splitter1;
  TCustomPanel* pnlPlot;

private:
  struct TRow {
    TMatingLink Mating;
    int YearsBack = 0;
  };

  void FillMatingList();
  void ShowMatingFrame();
  void UpdateButtons();
  void ReleaseEditor();
  void Changed();
  TMatingYear* FindYear(const TRow& ARow) const;
  void SetSelMating(const TMatingYear* AYear);

  TFrameMating* FFrameDisplay = nullptr;  // the mating page; owned
  TRow FSelMating;
  std::vector<TRow> FRows;
  TMob* FMob = nullptr;
  TCalendar* FCal = nullptr;
  bool FLongTerm = false;
};
