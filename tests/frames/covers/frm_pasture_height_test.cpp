/*
 * Checks the pasture height dialog's conversion between what a cover event stores and what the
 * user sees. The event holds a slope per millimetre and an intercept at zero height, while the
 * fields show the slope per centimetre and the mass at one centimetre, which is the intercept plus
 * the slope shown. The fixture's tests go through EditCoverConversion with a scripted answer; the
 * last test works on the form directly.
 */
#include "frames/covers/frm_pasture_height.h"

#include <QImage>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include "controls/fields/num_panel.h"
#include "frames/covers/cover_dialogs.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/cover_event.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "support/cover_farm.h"
#include "support/fake_clock.h"
#include "support/fake_dialog_runner.h"
#include "support/farm_set_env.h"
#include "support/qt/widget_grab.h"

namespace {

class PastureHeightDialogTest : public ::testing::Test {
protected:
  PastureHeightDialogTest() { cover_farm::Build(Farm); }

  // The dialog as the user finds it when "Conversion..." opens it on AOccasion: its two fields, then what the user
  // types and the button pressed.
  struct TSeen {
    float Slope = 0;
    float MassAt1cm = 0;
  };
  // The answer and the on-show step are registered before the dialog opens, and the fields are
  // read before they are overwritten, so the result holds what the dialog first showed.
  TSeen Convert(TCoverPoint& AOccasion, float ASlope, float AMassAt1cm, TModalResult AButton, bool* AStored) {
    TSeen seen;
    Dialogs.Answer("TfrmPastureHeight", AButton);
    Dialogs.OnShow("TfrmPastureHeight", [&] {
      auto* form = Parent.findChild<TfrmPastureHeight*>();
      // A failed assertion returns from this lambda only, leaving the zeros in seen for the
      // caller's checks to catch.
      ASSERT_NE(form, nullptr);
      seen.Slope = form->edtSlope->GetValue();
      seen.MassAt1cm = form->edtIntercept->GetValue();
      form->edtSlope->SetValue(ASlope);
      form->edtIntercept->SetValue(AMassAt1cm);
      if (AButton == TModalResult::mrOK) form->btnOK->click();
    });
    *AStored = EditCoverConversion(AOccasion, &Parent);
    return seen;
  }

  // Members are built in this order: the clock is fixed before the farm set exists, and Env must
  // precede Farm, which refers into it.
  TFakeClock Clock{cover_farm::Day(2026, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TFarm& Farm = Env.Set().AddFarm();
  TFakeDialogRunner Dialogs;
  QWidget Parent;
};

}  // namespace

TEST_F(PastureHeightDialogTest, ShowsSlopePerCentimetreAndMassAtOneCentimetreAndStoresTheEventsForm) {
  TCoverPoint& occasion = cover_farm::FarmOccasion(Farm);
  occasion.GetEvent().SetSlope(2.5f);
  occasion.GetEvent().SetIntercept(500);
  bool stored = false;
  const TSeen seen = Convert(occasion, 30, 600, TModalResult::mrOK, &stored);
  EXPECT_TRUE(stored);
  // 2.5 per mm x 10 = 25 per cm, and 500 + 25 = 525 at one centimetre.
  EXPECT_FLOAT_EQ(seen.Slope, 25);
  EXPECT_FLOAT_EQ(seen.MassAt1cm, 525);
  // The way back: 30 / 10 = 3, and 600 - 30 = 570.
  EXPECT_FLOAT_EQ(occasion.GetEvent().GetSlope(), 3);
  EXPECT_FLOAT_EQ(occasion.GetEvent().GetIntercept(), 570);
  EXPECT_EQ(Dialogs.Shown(), std::vector<std::string>{"TfrmPastureHeight"});

  // Cancel keeps what is stored.
  Convert(occasion, 40, 900, TModalResult::mrCancel, &stored);
  EXPECT_FALSE(stored);
  EXPECT_FLOAT_EQ(occasion.GetEvent().GetSlope(), 3);
  EXPECT_FLOAT_EQ(occasion.GetEvent().GetIntercept(), 570);
}

TEST_F(PastureHeightDialogTest, WithNoneStoredTheMonthsDefaultsShow) {
  // July's defaults: 15.8 kg DM/ha per mm and 668 kg DM/ha.
  TCoverPoint& july = *Farm.GetPlan()->GetCovers().FindOrCreateOn(cover_farm::Day(2025, 7, 10));
  bool stored = false;
  const TSeen seen = Convert(july, 0, 0, TModalResult::mrCancel, &stored);
  // 15.8 x 10 = 158, and 668 + 158 = 826.
  EXPECT_FLOAT_EQ(seen.Slope, 158);
  EXPECT_FLOAT_EQ(seen.MassAt1cm, 826);
  // A negative stored slope means none is stored, so showing the defaults and cancelling has not
  // written them to the event.
  EXPECT_LT(july.GetEvent().GetStoredSlope(), 0);
}

TEST(PastureHeightDialog, TheSlopeComesBeforeTheIntercept) {
  TfrmPastureHeight form;
  EXPECT_EQ(form.windowTitle().toStdString(), "Slope and Intercept");
  form.SetSlope(25);
  form.SetIntercept(500);
  EXPECT_FLOAT_EQ(form.edtIntercept->GetValue(), 525);
  EXPECT_FLOAT_EQ(form.GetIntercept(), 500);
  // Changing the slope afterwards moves the intercept read back, not the field.
  form.SetSlope(30);
  EXPECT_FLOAT_EQ(form.edtIntercept->GetValue(), 525);
  // The field still says 525, so the intercept is now 525 - 30 = 495.
  EXPECT_FLOAT_EQ(form.GetIntercept(), 495);
  EXPECT_FALSE(form.GetOK());
  form.btnOK->click();
  EXPECT_TRUE(form.GetOK());

  const QImage image = GrabWidget(form, 420, 150, "pasture_height_dialog");
  // The OK button's face and the window's white look.
  EXPECT_EQ(PixelAt(image, 5, 145), QColor(255, 255, 255));
  EXPECT_NE(PixelAt(image, 160, 125), QColor(255, 255, 255));
}
