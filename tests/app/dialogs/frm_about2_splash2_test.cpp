/*
 * Drives the about box and the splash screen without a user, reading their labels, pixels and
 * modal results. The splash tests replace timers with a fake factory, so that time moves only when
 * the test advances it. The cloud fakes write into one shared list of calls, which makes the order
 * of the start-up work visible.
 */
#include <QLabel>
#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/frm_about2.h"
#include "app/dialogs/frm_splash2.h"
#include "app/dialogs/product_picture.h"
#include "common/app/helpdesk.h"
#include "common/app/version_info.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/fake_cloud_help.h"
#include "support/fake_cloud_start_up.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_timer_factory.h"
#include "support/qt/mouse_input.h"
#include "support/qt/widget_grab.h"
#include "support/temp_settings_store.h"

namespace {

TEST(AboutBox, ReadsTheProductLineAndClosesFromItsBar) {
  const TTempSettingsStore store("tovrel_about");
  TfrmAbout2 about;
  EXPECT_EQ(about.lblProduct->text().toStdString(), "Quenlar " + GetVersionString() + " (64 bit)");
  const QImage image = GrabWidget(about, TfrmAbout2::kClientWidth, TfrmAbout2::kClientHeight, "about_box");
  // Two corners tell the layout: the bottom right lies in the coloured bar, the bottom left on the
  // white page.
  EXPECT_EQ(PixelAt(image, TfrmAbout2::kClientWidth - 3, TfrmAbout2::kClientHeight - 3), ToQColor(kProductColour));
  EXPECT_EQ(PixelAt(image, 5, TfrmAbout2::kClientHeight - 5), QColor(Qt::white));
  const QLabel* notice = about.findChild<QLabel*>("lblNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->text().contains(QString::fromUtf8(kHelpdeskTelephone))) << notice->text().toStdString();
  // The close image sits in the colour bar and closes the box.
  EXPECT_EQ(about.imgClose->parentWidget(), about.pnlBar);
  ClickThroughWindow(*about.imgClose, QPoint(about.imgClose->width() / 2, about.imgClose->height() / 2));
  EXPECT_EQ(about.result(), static_cast<int>(TModalResult::mrOK));
}

TEST(SplashScreen, WaitsThenDoesTheCloudWorkInOrderAndCloses) {
  const TTempSettingsStore store("tovrel_splash");
  // Both settings run the same steps; only the delay and the synchronising call differ.
  for (const bool sync : {true, false}) {
    SCOPED_TRACE(sync);
    TFakeTimerFactory timers;
    TFakeFarmCloudLink link;
    std::vector<std::string> calls;
    TFakeCloudHelp help;
    // Records how many link calls had been made by the time the main help set updates:
    // "synchronised 1, main" proves that synchronising came first, and 0 that it was skipped.
    help.MainSet.OnUpdate = [&] { calls.push_back("synchronised " + std::to_string(link.Calls.size()) + ", main"); };
    help.CloudSet.OnUpdate = [&] { calls.push_back("cloud"); };
    // Shares the same list, so "company" and "banner" fall in sequence after the help updates.
    TFakeCloudStartUp startUp(&calls);
    // Declared after the fakes, so it is destroyed before them.
    TfrmSplash2 splash;
    splash.SetVersion("7.1.0.12");
    splash.SetCloudSync(sync);
    splash.FormShow();
    EXPECT_EQ(splash.lblVersion->text().toStdString(), "7.1.0.12");
    EXPECT_EQ(splash.lblProduct->text().toStdString(), "Quenlar");
    if (sync) GrabWidget(splash, TfrmSplash2::kClientWidth, TfrmSplash2::kClientHeight, "splash_screen");
    ASSERT_EQ(timers.Timers().size(), 1u);
    EXPECT_EQ(timers.Timers()[0]->GetInterval(), sync ? 1000 : 1500);
    // One step short of the interval nothing may have started; the next single step must do all
    // the work.
    timers.AdvanceAll(sync ? 999 : 1499);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(link.Calls.empty());
    timers.AdvanceAll(1);
    const std::string synced = sync ? "1" : "0";
    EXPECT_EQ(calls, (std::vector<std::string>{"synchronised " + synced + ", main", "cloud", "company", "banner"}));
    if (sync) {
      EXPECT_EQ(link.Calls, std::vector<std::string>{"Synchronise 000"});
    }
    // The timer has to stop after firing, or the start-up work would run again.
    EXPECT_FALSE(timers.Timers()[0]->IsActive());
    EXPECT_EQ(splash.result(), static_cast<int>(TModalResult::mrOK));
  }
}

// Synchronising is asked for but no cloud fakes are set up: the wait is still 1000, and the splash
// must close without them.
TEST(SplashScreen, WithNoCloudLayerOnlyCloses) {
  const TTempSettingsStore store("tovrel_splash_plain");
  TFakeTimerFactory timers;
  TfrmSplash2 splash;
  splash.SetCloudSync(true);
  splash.FormShow();
  timers.AdvanceAll(1000);
  EXPECT_EQ(splash.result(), static_cast<int>(TModalResult::mrOK));
}

}  // namespace
