/*
 * Tests the calendar box at three levels: the layout worked out by LayOutCalendarBox, the moves
 * made by MoveCalendarDisplay, and the widget that joins the two. All of them act on one farm's
 * calendar, which has a run of months and a display window inside it. Run puts both into a known
 * state and must come first in a test.
 */
#include "app/indicators/calendar_box.h"

#include <gtest/gtest.h>

#include <string>

#include "controls/buttons/panel_button.h"
#include "controls/palette/tovrel_palette.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/hill_farm.h"

namespace {

class CalendarBoxTest : public ::testing::Test {
protected:
  CalendarBoxTest() {
    SetGlobalPalette(&FPalette);
    hill_farm::Build(FFarm);
    FFarm.SetSaved(true);
  }
  ~CalendarBoxTest() override {
    // The farms are closed while the palette is still in place. The global pointer is then
    // cleared, because FPalette is destroyed right after this body and the pointer would dangle.
    FEnv.Set().CloseAll();
    SetGlobalPalette(nullptr);
  }
  TCalendar& Cal() { return FFarm.GetCalendar(); }
  // Month codes are year times 100 plus month, so 202507 is July 2025. The saved mark is set last,
  // so that a later change to it comes from the code under test.
  void Run(int AMonths, int ADisplayMonths) {
    Cal().GetRun().SetCount(AMonths);
    Cal().GetDisplay().SetStart1Code(202507);
    Cal().GetDisplay().SetCount(ADisplayMonths);
    FFarm.SetSaved(true);
  }
  int Start() { return Cal().GetDisplay().GetStart1Code(); }
  int Count() { return Cal().GetDisplay().GetCount(); }

  TFarmSetEnv FEnv;
  TFakeClock FClock;
  TTovrelPalette FPalette;
  // A reference into FEnv's set, so FEnv must be declared before it.
  TFarm& FFarm = FEnv.Set().AddFarm();
};

}  // namespace

TEST_F(CalendarBoxTest, YearButtonsStayInsideTheRun) {
  Run(36, 12);
  TCalendarBoxLayout layout = LayOutCalendarBox(&Cal(), 130, 30);
  EXPECT_TRUE(layout.BothVisible);
  EXPECT_FALSE(layout.BothDown);
  EXPECT_FALSE(layout.Back2);
  EXPECT_FALSE(layout.Back1);
  EXPECT_TRUE(layout.Fwd1);
  EXPECT_TRUE(layout.Fwd2);
  EXPECT_TRUE(layout.BottomVisible);
  const struct {
    TCalendarButton button;
    int start;
    // Each step starts where the last one ended. A 36-month run from 202507 ends with 202806, so a
    // 12-month window can start no later than 202707; the repeated rows are presses stopped at
    // either end.
    int count;
  } kSteps[] = {{cbFwd2, 202607, 12}, {cbFwd2, 202707, 12}, {cbFwd2, 202707, 12}, {cbBack2, 202607, 12},
                {cbBack2, 202507, 12}, {cbBack2, 202507, 12}, {cbFwd1, 202508, 12}, {cbBack1, 202507, 12},
                {cbBoth, 202507, 36}, {cbBoth, 202507, 12}};
  int step = 0;
  for (const auto& s : kSteps) {
    SCOPED_TRACE(step++);
    MoveCalendarDisplay(Cal(), s.button);
    EXPECT_EQ(Start(), s.start);
    EXPECT_EQ(Count(), s.count);
  }
  Run(36, 36);
  EXPECT_TRUE(LayOutCalendarBox(&Cal(), 130, 30).BothDown);
  EXPECT_FALSE(LayOutCalendarBox(&Cal(), 130, 30).BottomVisible);
}

TEST_F(CalendarBoxTest, WidthsRoundHalfToEven) {
  Run(36, 12);
  const struct {
    int width;
    int content;
    // Both widths lose 23 pixels beside the extra button: 130 leaves 107 and 125 leaves 102. A
    // quarter of 107 is 26.75, giving 27; a quarter of 102 is 25.5, giving the even 26.
    int button;
  } kCases[] = {{130, 107, 27}, {125, 102, 26}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.width);
    const TCalendarBoxLayout layout = LayOutCalendarBox(&Cal(), c.width, 30);
    EXPECT_EQ(layout.ContentWidth, c.content);
    EXPECT_EQ(layout.ButtonWidth, c.button);
    EXPECT_EQ(layout.BottomHeight, 15);
  }
  Run(12, 12);
  const TCalendarBoxLayout year = LayOutCalendarBox(&Cal(), 130, 30);
  EXPECT_FALSE(year.BothVisible);
  EXPECT_EQ(year.ContentWidth, 130);
  EXPECT_FALSE(year.BottomVisible);
  EXPECT_FALSE(LayOutCalendarBox(nullptr, 130, 30).Shown);
}

TEST_F(CalendarBoxTest, TheBoxMovesTheViewAndLeavesTheFarmSaved) {
  Run(36, 12);
  TCalendarBox box;
  box.resize(130, 30);
  box.SetCal(&Cal());
  box.Refresh();
  EXPECT_TRUE(box.FContent->isVisibleTo(&box));
  EXPECT_TRUE(box.FBoth->isVisibleTo(&box));
  EXPECT_EQ(box.FContent->width(), 107);
  EXPECT_EQ(box.FBack2->width(), 27);
  int changes = 0;
  box.OnChange = [&] { ++changes; };
  // The presses cancel out: a year and a month forward, the same back, then the whole run on and
  // off. The view ends where it began, though each press reports a change.
  for (TCalendarButton button : {cbFwd2, cbFwd1, cbBack1, cbBack2, cbBoth, cbBoth}) {
    box.ButtonClick(button);
    EXPECT_TRUE(FFarm.GetSaved());
  }
  EXPECT_EQ(changes, 6);
  EXPECT_EQ(Start(), 202507);
  EXPECT_EQ(Count(), 12);
  box.SetCal(nullptr);
  box.Refresh();
  EXPECT_FALSE(box.FContent->isVisibleTo(&box));
}
