/*
 * Drives the Vernashow window through its own controls, under a fixed clock and fake timers, and
 * reads the outcome from widgets, the farm set and a grabbed image. A kind and a number set a
 * row's slider; a slider move starts a delayed model run, while the Go button runs it directly.
 * Both routes end in the farm set held by the fixture, so the tests follow a run by the farm and
 * enterprise counts there.
 */
#include "app/plantools/frm_vernashow1.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <string>

#include "controls/base/custom_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/plot/plot_panel.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/stock/enterprise_list.h"
#include "support/fake_clock.h"
#include "support/fake_timer_factory.h"
#include "support/farm_set_env.h"
#include "support/qt/widget_grab.h"
#include "common/day_number.h"

namespace frm_vernashow1_test {

// Whether the image has a pixel of that colour inside the widget's rectangle within AWindow.
bool HasColour(const QImage& AImage, const QWidget& AWidget, const QWidget& AWindow, const QColor& AColour) {
  // The grab covers the whole window, so the widget's corner is translated into window coordinates
  // before its pixels are scanned.
  const QPoint origin = AWidget.mapTo(&AWindow, QPoint(0, 0));
  for (int y = origin.y(); y < origin.y() + AWidget.height(); ++y)
    for (int x = origin.x(); x < origin.x() + AWidget.width(); ++x)
      if (PixelAt(AImage, x, y) == AColour) return true;
  return false;
}

// Today is 15 March 2025; no farm is open.
class ShowDayWindow : public ::testing::Test {
protected:
  // The cast is to a reference, so it throws std::bad_cast if the window did not get its timer
  // from the fake factory.
  TFakeSingleShotTimer& Timer() { return dynamic_cast<TFakeSingleShotTimer&>(Window.Timer()); }
  // Kind AKind chosen in row ARow with ANumber head.
  void Choose(int ARow, int AKind, int ANumber) {
    // Index 0 of the kind box stands for no kind, hence the shift: kind 10 is entry 11.
    Window.edtEnt[ARow]->setCurrentIndex(AKind + 1);
    Window.edtNum[ARow]->SetValue(static_cast<float>(ANumber));
    Window.edtNum[ARow]->Validate();
  }

  // Members are built in this order and destroyed in reverse: the clock and the environment must
  // be in place before the window is built, and outlive it.
  TFakeClock Clock{EncodeDate(2025, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TfrmVernashow1 Window{Env.Set()};
};

TEST_F(ShowDayWindow, AKindEnablesItsRowAndTheNumberSetsTheSlider) {
  EXPECT_EQ(Window.windowTitle().toStdString(), "Vernashow 2012");
  EXPECT_EQ(Window.size(), QSize(924, 444));
  EXPECT_EQ(Window.edtEnt[0]->count(), 16);
  EXPECT_EQ(Window.edtEnt[0]->itemText(12).toStdString(), "Trading lambs - Winter");
  EXPECT_FALSE(Window.edtNum[0]->GetEnabled());
  // isVisibleTo tells whether the control would show if the window did, so the window need not be
  // on screen.
  EXPECT_FALSE(Window.tbrEnt[0]->isVisibleTo(&Window));

  Window.edtEnt[0]->setCurrentIndex(1);
  EXPECT_TRUE(Window.edtNum[0]->GetEnabled());
  EXPECT_EQ(Window.edtNum[0]->GetSuffix(), "Ewes");
  for (QWidget* control : {static_cast<QWidget*>(Window.tbrEnt[0]), static_cast<QWidget*>(Window.lblMin[0]),
                           static_cast<QWidget*>(Window.lblMax[0]), static_cast<QWidget*>(Window.lblVal[0])})
    EXPECT_TRUE(control->isVisibleTo(&Window));

  const struct {
    int Number;
    int Max;
  } kCases[] = {{0, 1000}, {750, 1500}};
  // The slider's range follows the number: 750 gives a maximum of 1500, twice the number, while 0
  // still gets 1000 rather than an empty range.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Number);
    Choose(0, 0, c.Number);
    EXPECT_EQ(Window.tbrEnt[0]->minimum(), 0);
    EXPECT_EQ(Window.tbrEnt[0]->maximum(), c.Max);
    EXPECT_EQ(Window.tbrEnt[0]->value(), c.Number);
    EXPECT_EQ(Window.lblMax[0]->text().toInt(), c.Max);
    EXPECT_EQ(Window.lblVal[0]->text().toInt(), c.Number);
  }
  EXPECT_FALSE(Timer().IsActive());  // setting the range is no move

  Window.edtEnt[0]->setCurrentIndex(0);
  EXPECT_FALSE(Window.edtNum[0]->GetEnabled());
  EXPECT_FALSE(Window.tbrEnt[0]->isVisibleTo(&Window));
}

TEST_F(ShowDayWindow, SliderMovesRunTheModelOnceHalfASecondAfterTheLast) {
  EXPECT_FALSE(Window.btnGo1->isEnabled());
  Choose(0, 0, 1000);
  // Without a region the timer runs nothing.
  Window.tbrEnt[0]->setValue(1100);
  Env.Timers().AdvanceAll(500);
  EXPECT_TRUE(Env.Set().None());

  Window.edtRegion->setCurrentIndex(0);
  EXPECT_TRUE(Window.btnGo1->isEnabled());
  // The earlier move may already have counted as a firing, so the checks below compare with this
  // baseline.
  const int firings = Timer().Firings();
  // Each move restarts the wait. The three moves take 600 ms in all, longer than the half second,
  // yet nothing fires; the 300 ms added afterwards complete 200 + 300 = 500 since the last move.
  for (int value : {1200, 900, 1000}) {
    Window.tbrEnt[0]->setValue(value);
    EXPECT_EQ(Window.lblVal[0]->text().toInt(), value);
    Env.Timers().AdvanceAll(200);
  }
  EXPECT_EQ(Timer().Firings(), firings);
  EXPECT_TRUE(Env.Set().None());
  Env.Timers().AdvanceAll(300);
  EXPECT_EQ(Timer().Firings(), firings + 1);
  ASSERT_FALSE(Env.Set().None());
  TFarm& farm = *Env.Set().GetCurrent();
  EXPECT_EQ(farm.GetPlan()->GetEnterprises().GetCount(), 1);
  // The slider stands at the base number: the margin does not move.
  EXPECT_EQ(Window.DollarsText(), "$ 0");
  EXPECT_EQ(Window.pnlDollars->GetCaption(), "$ 0");

  // A second enterprise stacks its demand on the first: one green and two red lines in the growth plot, the green
  // cover line below it.
  Choose(1, 10, 1000);
  Window.btnGo1->click();
  // The run updates the farm already in the set instead of adding another, so the reference taken
  // above stays usable.
  EXPECT_EQ(Env.Set().GetFarms().GetCount(), 1);
  EXPECT_EQ(farm.GetPlan()->GetEnterprises().GetCount(), 2);
  const QImage image = GrabWidget(Window, 924, 444, "vernashow_run");
  const QColor green(0, 128, 0);
  const QColor red(255, 0, 0);
  EXPECT_TRUE(HasColour(image, *Window.plotGrowth, Window, green));
  EXPECT_TRUE(HasColour(image, *Window.plotGrowth, Window, red));
  EXPECT_TRUE(HasColour(image, *Window.plotCover, Window, green));
  EXPECT_FALSE(HasColour(image, *Window.plotCover, Window, red));
}

}  // namespace frm_vernashow1_test
