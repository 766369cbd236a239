/*
 * Shows and moves the display period of a calendar. LayOutCalendarBox computes sizes and button
 * states from the calendar without touching a widget, Refresh applies them to the panels, and
 * ButtonClick sends a click through MoveCalendarDisplay, then Refresh, then OnChange. SetCal only
 * stores the pointer, so a Refresh has to follow it before the box shows the new calendar.
 */
#include "app/indicators/calendar_box.h"

#include <algorithm>
#include <cmath>

#include "common/month_code.h"
#include "controls/buttons/panel_button.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"

namespace {

constexpr int kYearMonths = 12;
constexpr TColour kContentColour = 14935014;
constexpr TColour kToggleDownColour = 15001834;
constexpr int kYearStep = 100;  // month codes: one year

int RoundToEvenInt(double AValue) { return static_cast<int>(std::nearbyint(AValue)); }

// The month code of the run's last month.
int LastRunCode(const TMonthRange& ARun) {
  int code = ARun.GetStart1Code();
  // Stepped month by month, because codes are not consecutive: twelve months span 100 codes, so
  // adding the count would go wrong at a year's end.
  for (int i = 1; i < ARun.GetCount(); ++i) code = NextMonthCode(code);
  return code;
}

}  // namespace

TCalendarBoxLayout LayOutCalendarBox(const TCalendar* ACal, int AClientWidth, int AHeight) {
  TCalendarBoxLayout layout;
  if (!ACal) return layout;
  const int runMonths = ACal->GetRun().GetCount();
  const int displayMonths = ACal->GetDisplay().GetCount();
  layout.Shown = true;
  // For example, a width of 200 with a run of 24 months gives a content of 164 and buttons of 41;
  // with a run of 12 months the content is 200 and the buttons 50.
  layout.ContentWidth = runMonths <= kYearMonths ? AClientWidth : RoundToEvenInt(0.82 * AClientWidth);
  layout.ButtonWidth = RoundToEvenInt(layout.ContentWidth / 4.0);
  layout.BottomHeight = AHeight / 2;
  layout.BothVisible = runMonths > kYearMonths;
  layout.BothDown = displayMonths > kYearMonths;
  layout.Caption = ACal->GetDisplay().GetCaption();
  // With the whole run displayed there is nowhere to move, so the button row disappears.
  layout.BottomVisible = displayMonths < runMonths;
  layout.Back2 = runMonths > kYearMonths && ACal->GetCanMoveBack();
  layout.Fwd2 = runMonths > kYearMonths && ACal->GetCanMoveFwd();
  layout.Back1 = ACal->GetCanMoveBack();
  layout.Fwd1 = ACal->GetCanMoveFwd();
  return layout;
}

void MoveCalendarDisplay(TCalendar& ACal, TCalendarButton AButton) {
  TMonthRange& run = ACal.GetRun();
  TMonthRange& display = ACal.GetDisplay();
  switch (AButton) {
    case cbBoth:
      display.SetStart1Code(run.GetStart1Code());
      // The count is the toggle's state: a display as long as the run goes back to 12 months, and
      // any other length, 12 included, grows to the whole run.
      display.SetCount(display.GetCount() == run.GetCount() ? kYearMonths : run.GetCount());
      break;
    case cbBack2:
      // The later of the two codes wins. With a display start of 2403 and a run start of 2307, a
      // year back would be 2303, so the display starts at 2307.
      display.SetStart1Code(std::max(display.GetStart1Code() - kYearStep, run.GetStart1Code()));
      display.SetCount(kYearMonths);
      break;
    // The month steps are not clamped here; Refresh enables their buttons only while the calendar
    // reports that it can move that way.
    case cbBack1: display.Move(-1); break;
    case cbFwd1: display.Move(1); break;
    case cbFwd2:
      // The month after the run's last, less a year, is the latest start that still shows 12
      // months within the run. A run ending at 2506 gives 2507 - 100 = 2407, so the display ends
      // at 2506.
      display.SetStart1Code(std::min(display.GetStart1Code() + kYearStep, NextMonthCode(LastRunCode(run)) - kYearStep));
      display.SetCount(kYearMonths);
      break;
  }
}

TCalendarBox::TCalendarBox(QWidget* AParent) : TCustomPanel(AParent) {
  const auto arrowButton = [](QWidget* AParentPanel, TArrowDir ADir, bool ADouble) {
    auto* button = new TPanelButton(AParentPanel);
    button->SetArrow(true);
    button->SetArrowDir(ADir);
    button->SetArrowStyle(asChevron);
    button->SetDouble(ADouble);
    button->SetBevelled(false);
    return button;
  };
  FContent = new TCustomPanel(this);
  FContent->SetAlign(alLeft);
  FContent->SetBevelOuter(bvNone);
  FContent->SetColor(kContentColour);
  FContent->hide();
  FBottom = new TCustomPanel(FContent);
  FBottom->SetAlign(alBottom);
  FBottom->SetBevelOuter(bvNone);
  FBottom->resize(FBottom->width(), 18);
  FTop = new TCustomPanel(FContent);
  FTop->SetAlign(alClient);
  FTop->SetBevelOuter(bvNone);
  FTop->SetFont(TFont{.Name = "Arial", .Size = 8, .Bold = true});
  FBack2 = arrowButton(FBottom, adLeft, true);
  FBack2->SetAlign(alLeft);
  FBack2->resize(20, FBack2->height());
  FBack1 = arrowButton(FBottom, adLeft, false);
  FBack1->SetAlign(alLeft);
  FBack1->resize(20, FBack1->height());
  FFwd2 = arrowButton(FBottom, adRight, true);
  FFwd2->SetAlign(alRight);
  FFwd2->resize(20, FFwd2->height());
  FFwd1 = arrowButton(FBottom, adRight, false);
  // This button takes the width the other three leave, so Refresh does not resize it.
  FFwd1->SetAlign(alClient);
  FBoth = new TPanelButton(this);
  FBoth->SetArrow(true);
  FBoth->SetArrowDir(adLeft);
  FBoth->SetArrowStyle(asChevron);
  FBoth->SetQuad(true);
  FBoth->SetToggle(true);
  FBoth->SetDownColor(kToggleDownColour);
  FBoth->SetAlign(alClient);
  FBoth->hide();
  const std::pair<TPanelButton*, TCalendarButton> kButtons[] = {
      {FBoth, cbBoth}, {FBack2, cbBack2}, {FBack1, cbBack1}, {FFwd1, cbFwd1}, {FFwd2, cbFwd2}};
  // The lambda holds its own copy of the button's code, since the loop variables are gone by the
  // time of a click.
  for (const auto& [button, which] : kButtons)
    button->SetOnClick([this, which = which](QWidget&) { ButtonClick(which); });
  SetBevelOuter(bvRaised);
}

// FContent is left out and keeps kContentColour; the panels and buttons inside it take the new
// colour.
void TCalendarBox::SetBoxColor(TColour AColor) {
  SetColor(AColor);
  for (TPanelButton* button : {FBoth, FBack2, FBack1, FFwd1, FFwd2}) button->SetColor(AColor);
  FTop->SetColor(AColor);
  FBottom->SetColor(AColor);
}

void TCalendarBox::Refresh() {
  // Shown, the box has no bevel: its client is its whole width.
  FLayout = LayOutCalendarBox(FCal, width(), height());
  if (!FLayout.Shown) {
    FBoth->hide();
    FContent->hide();
    // The empty box gets its raised bevel back, which the shown state below removes.
    SetBevelOuter(bvRaised);
    return;
  }
  FContent->resize(FLayout.ContentWidth, FContent->height());
  for (TPanelButton* button : {FBack2, FBack1, FFwd2}) button->resize(FLayout.ButtonWidth, button->height());
  SetBevelOuter(bvNone);
  FContent->show();
  FBottom->resize(FBottom->width(), FLayout.BottomHeight);
  FBoth->setVisible(FLayout.BothVisible);
  FBoth->SetEnabled(FLayout.BothVisible);
  FBoth->SetDown(FLayout.BothDown);
  FTop->SetCaption(FLayout.Caption);
  FBottom->setVisible(FLayout.BottomVisible);
  FBack2->SetEnabled(FLayout.Back2);
  FFwd2->SetEnabled(FLayout.Fwd2);
  FBack1->SetEnabled(FLayout.Back1);
  FFwd1->SetEnabled(FLayout.Fwd1);
  // Activating the layout places the parts now instead of when the event loop next runs.
  if (layout()) layout()->activate();
}

void TCalendarBox::ButtonClick(TCalendarButton AButton) {
  TFarmData* farms = FindFarmData();
  if (!FCal || !farms || farms->None()) return;
  // Moving the view never makes a farm unsaved.
  TFarm* current = farms->GetCurrent();
  // The flag is read before the move and written back after it, so a farm that was already unsaved
  // stays unsaved too.
  const bool saved = current && current->GetSaved();
  MoveCalendarDisplay(*FCal, AButton);
  if (current) current->SetSaved(saved);
  // The box is laid out before OnChange, so a listener finds Layout() already describing the new
  // period.
  Refresh();
  if (OnChange) OnChange();
}
