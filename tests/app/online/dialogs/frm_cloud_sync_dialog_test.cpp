/*
 * Checks the cloud sync dialog in one test, first as a freshly built form and then through the
 * TQtCloudSyncProgress that drives one. Values go in through the progress setters and are read
 * back from the widgets of the form that Form() returns. Sampled pixels of the grabbed images
 * confirm what is painted. The steps build on each other, so the cancel checks at the end need the
 * button that SetAllowCancel(true) brought up.
 */
#include "app/online/dialogs/frm_cloud_sync_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

#include "app/online/qt_cloud_sync_progress.h"
#include "controls/buttons/panel_button.h"
#include "support/farm_set_env.h"
#include "support/qt/widget_grab.h"

namespace {

class CloudSyncDialogTest : public ::testing::Test {
protected:
  TFarmSetEnv FEnv;
};

TEST_F(CloudSyncDialogTest, FreshLaterAndCancelled) {
  TfrmCloudSyncDialog form;
  EXPECT_EQ(form.windowTitle().toStdString(), "Tovrel Cloud");
  EXPECT_FALSE(form.isModal());
  EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(form.width(), 275);
  EXPECT_EQ(form.height(), 80);
  EXPECT_EQ(form.GetText(), "");
  EXPECT_EQ(form.GetSubText(), "");
  EXPECT_FALSE(form.btnCancel->isVisibleTo(&form));
  EXPECT_FALSE(form.GetCancelled());
  EXPECT_EQ(form.ProgressBar1->geometry(), QRect(10, 53, 255, 17));
  EXPECT_EQ(form.btnCancel->geometry(), QRect(205, 10, 60, 22));
  const QImage fresh = GrabWidget(form, 275, 80, "cloud_sync_fresh");
  EXPECT_EQ(PixelAt(fresh, 150, 40), QColor(Qt::white)) << "a white ground";
  // The point (230, 20) lies inside the button's rectangle of 205 to 264 by 10 to 31, so white
  // here means the hidden button paints nothing.
  EXPECT_EQ(PixelAt(fresh, 230, 20), QColor(Qt::white)) << "no button";

  TQtCloudSyncProgress progress(nullptr);
  TfrmCloudSyncDialog& shown = progress.Form();
  progress.SetText("Downloading Files");
  progress.SetSubText("(in case your next session is offline)");
  progress.SetAllowCancel(true);
  progress.SetMin(0);
  progress.SetMax(2);
  progress.SetBarVisible(true);
  progress.SetPosition(3);
  EXPECT_EQ(shown.ProgressBar1->value(), 2) << "held to the maximum";
  progress.SetPosition(2);
  EXPECT_EQ(shown.GetText(), "Downloading Files");
  EXPECT_TRUE(shown.btnCancel->isVisibleTo(&shown));
  EXPECT_EQ(shown.btnCancel->GetCaption(), "Later");
  const QImage later = GrabWidget(shown, 275, 80, "cloud_sync_later");
  EXPECT_NE(PixelAt(later, 230, 20), QColor(Qt::white)) << "the button's face";
  // The bar spans x 10 to 264, so x 260 is coloured only when the fill reaches the far end.
  const QColor full = PixelAt(later, 260, 61);
  EXPECT_NE(full, QColor(Qt::white)) << "the bar at its end is filled";

  shown.btnCancelClick();
  EXPECT_TRUE(progress.GetCancelled());
  EXPECT_EQ(shown.btnCancel->GetCaption(), "");
  EXPECT_FALSE(shown.btnCancel->GetEnabled());
  // Withdrawing the permission to cancel after the press must not reset the answer.
  progress.SetAllowCancel(false);
  EXPECT_TRUE(progress.GetCancelled()) << "stays cancelled";
  GrabWidget(shown, 275, 80, "cloud_sync_cancelled");
}

}  // namespace
