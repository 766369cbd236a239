#pragma once

#include "frames/base/frame_report.h"
#include "model/events/mating_link.h"

class QCheckBox;
class QLabel;
class TCalendar;
class TFrameBirth;
class TFrameMate;
class TFrameWeanOut;
class TMob;

// The mating page: one mating of a mob as a whole, its mating, birth and weaning stages stacked in one bordered card
// under the headings "Model", "Override" and "Actual". Where each stage's dates lie against the run decides which
// stage is current (highlighted), which show only their dates and which are past; a long-term farm's mixed-age mob
// has all three current. The page warns of young weaned into no mob, of negative values and of fixed mated numbers.
//
// Shown for a mob (its first mating, or none: then only the headings and boxes, and ticking "Mated" gives it one) or
// for a mating year of the mating-years list (that year's mating, its dates that many years back). The card is
// disabled for a mob that is not female.
class TFrameMating : public TFrameReport {
public:
  explicit TFrameMating(QWidget* AOwner = nullptr);
  ~TFrameMating() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameMatingClass();

  void Refresh() override;
  void FrameResize() override;
  int GetDefaultWidth() const override;
  int GetDefaultHeight() const override;

  // Deletes the mob's mating, or gives it one and runs it.
  void edtMatedClick();
  void edtCompatibilityModeClick();
  // The help on mating modes, through the page's help handler.
  void btnHelpClick();

  TMating* GetMating() const { return FMating.Get(); }
  TMob* GetMob() const { return FMob; }
  TFrameMate& Mate() const { return *FMate; }
  TFrameBirth& Birth() const { return *FBirth; }
  TFrameWeanOut& Wean() const { return *FWean; }

  TCustomPanel* Panel2;
  TCustomPanel* Panel1;
  QLabel* lblForecast;
  QLabel* lblOverride1;
  QLabel* lblActual;
  QCheckBox* edtMated;
  QCheckBox* edtCompatibilityMode;
  QLabel* lblExplain;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  // Shows the boxes, hands the stage frames the mating and their flags, refreshes them and raises the warnings.
  void Arrange();
  void CentreCard();

  TMatingLink FMating;
  TMob* FMob = nullptr;
  TCalendar* FCal = nullptr;
  TFrameMate* FMate;      // owned through Panel1
  TFrameBirth* FBirth;    // owned through Panel1
  TFrameWeanOut* FWean;   // owned through Panel1
};
