// The monthly popups: where they go on the screen, the clamp of a typed value, the rows and labels of a pattern and
// of a dated series with its year stepping, the window's height and look, and the calling protocol (Cancel takes back
// every edit, notices come back also when showing throws).
#include "frames/properties/monthly_popup.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "common/app/feature_set.h"
#include "platform/canvas/system_colors.h"
#include "common/series/annual_single.h"
#include "common/series/daily_single.h"
#include "controls/grid/quor_report.h"
#include "frames/properties/frm_monthly_popup1.h"
#include "frames/properties/frm_monthly_popup2.h"
#include "model/calendar/calendar.h"
#include "model/core/farm_data.h"
#include "model/calendar/month_range.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/qt/widget_grab.h"
#include "frames/properties/monthly_popup_input.h"
#include "frames/properties/feeds/feed_scene.h"

namespace {

// The placing and clamping rules are tested as plain functions, then the popups themselves on the
// scene's hay feed. A popup gets its series, calendar, limits and decimals through its fields, and
// FormShow must come after them, as it builds the rows from what they hold. Typed values go
// through the grid's editor straight into the series, before any OK, so cancelling has to put the
// old values back. The last tests go through ShowMonthlyPopup, with a TPopupUser acting as the
// person at the window.
TEST(MonthlyPopupPlace, KeepsThePopupOnTheVirtualScreen) {
  const TWindowBounds screen{0, 0, 1920, 1080};
  // The margins are 5 pixels left and right and 45 at the bottom: 1920 - 5 - 200 = 1715 and 1080 -
  // 45 - 400 = 635. A popup that is too large shrinks to the room between the margins, 1080 - 50 =
  // 1030 high or 1920 - 10 = 1910 wide. The top is moved to 5 only when the height does not fit;
  // the wide case keeps its top of 0.
  const struct {
    const char* name;
    TWindowBounds form;
    TWindowBounds want;
  } kCases[] = {
      {"near the right edge and the bottom", {1800, 900, 200, 400}, {1715, 635, 200, 400}},
      {"inside", {100, 100, 200, 400}, {100, 100, 200, 400}},
      {"before the left edge", {-50, 10, 200, 400}, {5, 10, 200, 400}},
      {"taller than the screen shrinks", {100, 0, 200, 1200}, {100, 5, 200, 1030}},
      {"wider than the screen shrinks", {100, 0, 2000, 300}, {5, 0, 1910, 300}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TWindowBounds got = KeepPopupOnScreen(c.form, screen);
    EXPECT_EQ(got.Left, c.want.Left);
    EXPECT_EQ(got.Top, c.want.Top);
    EXPECT_EQ(got.Width, c.want.Width);
    EXPECT_EQ(got.Height, c.want.Height);
  }
  // A second monitor to the left: the virtual screen starts at a negative left.
  const TWindowBounds wide = KeepPopupOnScreen({-1990, 10, 200, 400}, {-1920, 0, 3840, 1080});
  // The left margin counts from the virtual screen's own left edge: -1920 + 5.
  EXPECT_EQ(wide.Left, -1915);
}

TEST(MonthlyPopupPlace, ClampsToTheMaximumThenTheMinimum) {
  EXPECT_FLOAT_EQ(ClampPopupValue(1500, 0, 1000), 1000);
  EXPECT_FLOAT_EQ(ClampPopupValue(-5, 0, 1000), 0);
  EXPECT_FLOAT_EQ(ClampPopupValue(12.5f, 0, 1000), 12.5f);
  // Bounds the wrong way round: the minimum wins, as it is applied last.
  EXPECT_FLOAT_EQ(ClampPopupValue(50, 100, 10), 100);
}

class MonthlyPopupTest : public ::testing::Test {
protected:
  // The test framework makes a new fixture for each test, so values typed into the hay feed do not
  // reach the next one.
  TFeedScene S;
};

TEST_F(MonthlyPopupTest, APatternShowsTwelveMonthsAndClampsWhatIsTyped) {
  TfrmMonthlyPopup2 popup;
  popup.FPalette.Assign(S.Palette);
  popup.setWindowTitle("Hay");
  popup.FHeader = "Energy  (MJME/kgDM)";
  popup.FMinVal = 0;
  popup.FMaxVal = 1000;
  popup.FDecimals = 1;
  // The popup works on the feed's own series through this pointer, so the checks below read the
  // feed to see what was typed.
  popup.FData = &S.Hay->GetME2();
  popup.FormShow();

  TQuorReportGroup& group = popup.QuorReport1->GetGroups(0);
  EXPECT_EQ(group.Data().RowCount(), 12);
  // Row -1 is the column heading; data rows count from 0, so row 0 is January and row 11 December.
  EXPECT_EQ(popup.CellText(-1, 0), "Energy  (MJME/kgDM)");
  EXPECT_EQ(popup.CellText(0, 0), "Jan");
  EXPECT_EQ(popup.CellText(11, 0), "Dec");
  EXPECT_EQ(popup.CellText(0, 1), "10.0");
  // The band heights are asked of the grid at its screen scale, so the expected height follows the
  // font; only the last three numbers, 68 pixels in all, are fixed.
  const int header = group.ColHeader().PixelsPerBand(popup.QuorReport1->ScreenDest());
  const int data = group.Data().PixelsPerBand(popup.QuorReport1->ScreenDest());
  EXPECT_EQ(popup.height(), header + data + 35 + 20 + 13);

  EnterValue(popup, 0, "1500");
  EnterValue(popup, 1, "-5");
  // Within the limits the value is kept as typed: 11.25 is stored whole although the popup shows
  // one decimal.
  EnterValue(popup, 2, "11.25");
  EXPECT_FLOAT_EQ(S.Hay->GetME2().GetByMonth(1, 0), 1000);
  EXPECT_FLOAT_EQ(S.Hay->GetME2().GetByMonth(2, 0), 0);
  EXPECT_FLOAT_EQ(S.Hay->GetME2().GetByMonth(3, 0), 11.25f);
  EXPECT_EQ(popup.CellText(1, 1), "") << "zero shows blank";
  EXPECT_EQ(popup.CellText(0, 1), "1,000.0");
}

TEST_F(MonthlyPopupTest, ADatedSeriesShowsTheDisplayRangeAndStepsByYears) {
  TCalendar& cal = *S.Hay->GetCal();
  cal.GetDisplay().SetCount(24);
  TDailySingle& prices = S.Hay->GetCashPrices();
  // One month in the display's second year gets a price of its own, so that stepping a year can be
  // seen in the value as well as in the label.
  prices.SetDailyByMonth(202607, 0, 75);
  TfrmMonthlyPopup1 popup;
  popup.FHeader = "Buy/Sell Price  ($/bale)";
  popup.FDecimals = 2;
  popup.FCal = &cal;
  popup.FData = &prices;
  popup.FormShow();

  EXPECT_EQ(popup.QuorReport1->GetGroups(0).Data().RowCount(), 24);
  EXPECT_EQ(popup.CellText(0, 0), "Jul 25");
  EXPECT_EQ(popup.CellText(23, 0), "Jun 27");
  EXPECT_EQ(popup.CellText(0, 1), "60.00");
  EXPECT_FALSE(popup.btnYearNext->isVisibleTo(&popup)) << "year stepping is for diagnostic mode";

  // The handler is called directly, as the button is hidden here. The step shifts what the rows
  // stand for: row 0 goes from July 2025 to July 2026, and the calendar's display stays as it was.
  popup.btnYearNextClick();
  EXPECT_EQ(popup.FYearDelta, 1);
  EXPECT_EQ(popup.CellText(0, 0), "Jul 26");
  EXPECT_EQ(popup.CellText(0, 1), "75.00");
  // With the year stepped by one, row 1 stands for August 2026, and the edit must go to that
  // month.
  EnterValue(popup, 1, "80");
  EXPECT_FLOAT_EQ(prices.GetDailyByMonth(202608, 0), 80);
  EXPECT_FLOAT_EQ(prices.GetDailyByMonth(202508, 0), 60) << "the row's own month is untouched";
  // Two steps back from a delta of 1 give -1, so the first row is July 2024, before the display
  // begins.
  popup.btnYearBackClick();
  popup.btnYearBackClick();
  EXPECT_EQ(popup.CellText(0, 0), "Jul 24");
}

TEST_F(MonthlyPopupTest, YearSteppingShowsInDiagnosticMode) {
  // Diagnostic mode is switched on before FormShow.
  S.Env.Set().GetFeatures().Diagnostic().SetActive(true);
  TfrmMonthlyPopup1 popup;
  popup.FCal = S.Hay->GetCal();
  popup.FData = &S.Hay->GetCashPrices();
  popup.FormShow();
  // isVisibleTo tells whether the button would show if the popup were shown; isVisible would be
  // false here, as the window itself is never opened.
  EXPECT_TRUE(popup.btnYearBack->isVisibleTo(&popup));
  EXPECT_TRUE(popup.btnYearNext->isVisibleTo(&popup));
}

TEST_F(MonthlyPopupTest, DrawsAFramedWindowWithItsStrips) {
  struct TLook {
    const char* name;
    TColour header;
    bool whiteClose;
  };
  // The closing picture must stand out from the header: white on the dark face, black on the light
  // one, and never both.
  for (const TLook& look : {TLook{"dark header", RGBColor(40, 60, 120), true},
                            TLook{"light header", RGBColor(230, 230, 200), false}}) {
    SCOPED_TRACE(look.name);
    TfrmMonthlyPopup2 popup;
    popup.FPalette.Assign(S.Palette);
    // This comes after Assign, so that the case's own face replaces the one from the scene's
    // palette.
    popup.FPalette.Header().SetFace(look.header);
    popup.setWindowTitle("Hay");
    popup.FHeader = "Utilisation  (%)";
    popup.FDecimals = 1;
    popup.FData = &S.Hay->GetUtil2();
    popup.FormShow();
    EXPECT_EQ(popup.imgCloseWhite->isVisibleTo(&popup), look.whiteClose);
    EXPECT_EQ(popup.imgCloseBlack->isVisibleTo(&popup), !look.whiteClose);
    const QImage image = GrabWidget(popup, popup.width(), popup.height(),
                                    look.whiteClose ? "monthly_popup2" : "monthly_popup2_light");
    EXPECT_EQ(PixelAt(image, 0, 0), QColor(Qt::black)) << "the frame";
    // With the corner above, this shows that the black frame reaches the outermost pixels, also
    // halfway down the right side.
    EXPECT_EQ(PixelAt(image, popup.width() - 1, popup.height() / 2), QColor(Qt::black));
    EXPECT_EQ(PixelAt(image, 60, 3), ToQColor(look.header)) << "the top strip";
    EXPECT_EQ(PixelAt(image, 5, popup.height() - 6), ToQColor(popup.FPalette.Background().Face()))
        << "the bottom strip";
  }
}

TEST_F(MonthlyPopupTest, DrawsTheDatedSeriesPopup) {
  S.Env.Set().GetFeatures().Diagnostic().SetActive(true);
  TfrmMonthlyPopup1 popup;
  popup.FPalette.Assign(S.Palette);
  popup.setWindowTitle("Hay");
  popup.FHeader = "Buy/Sell Price  ($/bale)";
  popup.FDecimals = 2;
  popup.FCal = S.Hay->GetCal();
  popup.FData = &S.Hay->GetCashPrices();
  popup.FormShow();
  const QImage image = GrabWidget(popup, popup.width(), popup.height(), "monthly_popup1");
  // The button's centre is turned into popup coordinates, so the sampled point follows the button
  // if the layout moves.
  const QPoint button = popup.btnYearBack->mapTo(&popup, popup.btnYearBack->rect().center());
  EXPECT_EQ(PixelAt(image, button.x() + 3, button.y() + 3), QColor(255, 0, 255)) << "the fuchsia year button";
}

TEST_F(MonthlyPopupTest, CancelTakesBackEveryEditAndNoticesComeBack) {
  TAnnualSingle& energy = S.Hay->GetME2();
  // April is made to differ from January's 10, so putting one value back into all months would not
  // pass as a restore.
  energy.SetByMonth(4, 0, 9.5f);
  const std::array<float, 12> before = PatternOf(energy);
  // Each showing gets a new popup. Title, palette and place are not set here, as ShowMonthlyPopup
  // sees to them.
  const auto create = [&] {
    auto popup = std::make_unique<TfrmMonthlyPopup2>();
    popup->FMinVal = 0;
    popup->FMaxVal = 1000;
    popup->FDecimals = 1;
    popup->FData = &energy;
    return std::unique_ptr<TMonthlyPopup>(std::move(popup));
  };
  // Suspension ends before ShowMonthlyPopup returns, so it has to be noted from inside the
  // showing.
  bool suspendedWhileShown = false;
  TPopupUser user([&](TMonthlyPopup& APopup) {
    suspendedWhileShown = S.Hay->GetSuspended();
    EXPECT_EQ(APopup.windowTitle().toStdString(), "Hay");
    EnterValue(APopup, 0, "11");
    EnterValue(APopup, 3, "12");
    // Row 6 is July, month 7. The clamped 1000 is already in the series before Cancel, which shows
    // that there is something to take back.
    EnterValue(APopup, 6, "1500");
    EXPECT_FLOAT_EQ(energy.GetByMonth(7, 0), 1000);
    APopup.btnCancelClick();
    return TModalResult::mrCancel;
  });
  EXPECT_FALSE(ShowMonthlyPopup(*S.Hay, S.Palette, QRect(600, 300, 216, 21), create));
  EXPECT_TRUE(suspendedWhileShown);
  EXPECT_FALSE(S.Hay->GetSuspended());
  // All twelve months are compared with the pattern taken after April was set, so April must be
  // 9.5 again, not 12.
  EXPECT_EQ(PatternOf(energy), before);
  EXPECT_EQ(user.Shown, std::vector<std::string>{"TfrmMonthlyPopup2"});

  // OK pressed while the value is still being typed: the value is kept.
  user.Act = [&](TMonthlyPopup& APopup) {
    // TypeValue, unlike EnterValue, leaves the cell's editor open, so the OK handler itself has to
    // take over the text.
    TypeValue(APopup, 4, "13.5");
    APopup.btnOKClick();
    return TModalResult::mrOK;
  };
  EXPECT_TRUE(ShowMonthlyPopup(*S.Hay, S.Palette, QRect(600, 300, 216, 21), create));
  EXPECT_FLOAT_EQ(energy.GetByMonth(5, 0), 13.5f);
  // April was not touched in this showing, so it still holds the value that Cancel restored.
  EXPECT_FLOAT_EQ(energy.GetByMonth(4, 0), 9.5f);

  // A failure while shown: notices come back and the popup is gone.
  user.Act = [](TMonthlyPopup&) -> TModalResult { throw std::runtime_error("no display"); };
  // The exception must pass through to the caller, and still leave the feed's notices on.
  EXPECT_THROW(ShowMonthlyPopup(*S.Hay, S.Palette, QRect(600, 300, 216, 21), create), std::runtime_error);
  EXPECT_FALSE(S.Hay->GetSuspended());
  // A popup left behind would also mislead later showings, since TPopupUser acts on the first
  // monthly popup it finds among the top-level windows.
  for (QWidget* widget : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<TMonthlyPopup*>(widget), nullptr);
}

TEST_F(MonthlyPopupTest, ThePopupEndsAtTheFieldsRightEdgeBelowItsTop) {
  TPopupUser user([](TMonthlyPopup& APopup) {
    // The field's right edge is 300 + 216 = 516, and the popup ends there whatever its own width.
    EXPECT_EQ(APopup.x() + APopup.width(), 516);
    // One pixel below the field's top of 100, so the popup covers the field instead of opening
    // beneath it.
    EXPECT_EQ(APopup.y(), 101);
    return TModalResult::mrCancel;
  });
  ShowMonthlyPopup(*S.Hay, S.Palette, QRect(300, 100, 216, 21), [&] {
    auto popup = std::make_unique<TfrmMonthlyPopup2>();
    popup->FData = &S.Hay->GetUtil2();
    return std::unique_ptr<TMonthlyPopup>(std::move(popup));
  });
}

}  // namespace
