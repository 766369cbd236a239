#pragma once

#include <functional>
#include <string>

#include "controls/base/custom_panel.h"

class TCalendar;
class TPanelButton;

// The buttons of the display-period selector.
enum TCalendarButton { cbBoth, cbBack2, cbBack1, cbFwd1, cbFwd2 };

// Where the selector puts its parts for a calendar, in pixels, and which buttons work.
struct TCalendarBoxLayout {
  bool Shown = false;       // a calendar is shown
  int ContentWidth = 0;     // the caption and button row
  int ButtonWidth = 0;      // FBack2, FBack1 and FFwd2
  int BottomHeight = 0;     // the button row
  bool BothVisible = false;
  bool BothDown = false;
  bool BottomVisible = false;
  bool Back2 = false;
  bool Back1 = false;
  bool Fwd1 = false;
  bool Fwd2 = false;
  std::string Caption;      // the display range's
};

// The layout for ACal (none: nothing shown) in a box of AClientWidth × AHeight: the content takes the whole width for
// a run of at most 12 months, else 0.82 of it, and each of the three narrow buttons a quarter of the content (both
// rounded half to even); the whole-run toggle shows for longer runs, pressed while more than 12 months are displayed.
TCalendarBoxLayout LayOutCalendarBox(const TCalendar* ACal, int AClientWidth, int AHeight);

// Moves ACal's display range as AButton asks: the toggle between 12 months from the run's start and the whole run;
// a year back (never before the run's start) or forward (never past its end), 12 months shown; a month either way.
void MoveCalendarDisplay(TCalendar& ACal, TCalendarButton AButton);

// The display-period selector of the toolbar: the display range's caption over a row of year and month buttons, and
// the whole-run toggle beside them. The calendar is not owned; its owner clears it (SetCal(nullptr)) before freeing
// it. A click moves the calendar's display range, leaving the current farm's saved flag as it was, and raises
// OnChange.
class TCalendarBox : public TCustomPanel {
public:
  explicit TCalendarBox(QWidget* AParent = nullptr);

  TCalendar* GetCal() const { return FCal; }
  void SetCal(TCalendar* ACal) { FCal = ACal; }
  // Lays the box out for the calendar.
  void Refresh();
  // The panel's colour and its parts'.
  void SetBoxColor(TColour AColor);
  void ButtonClick(TCalendarButton AButton);
  const TCalendarBoxLayout& Layout() const { return FLayout; }

  std::function<void()> OnChange;

  TCustomPanel* FContent;
  TCustomPanel* FTop;
  TCustomPanel* FBottom;
  TPanelButton* FBack2;
  TPanelButton* FBack1;
  TPanelButton* FFwd1;
  TPanelButton* FFwd2;
  TPanelButton* FBoth;

private:
  TCalendar* FCal = nullptr;  // not owned
  TCalendarBoxLayout FLayout;
};
