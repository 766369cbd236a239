// The nitrogen application editor: new applications, the days rule of a drag, a move landing on the crop band's edge,
// the drawing of the applications and of the crop band, the table and the warning; on the Hill Farm's first pastoral
// block cut to 20 ha, run and display July 2021 to June 2022.
#include "frames/properties/frame_nitrogen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPainter>

#include <string>
#include <vector>

#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/plot/plot_panel.h"
#include "frames/properties/frame_nitrogen_properties.h"
#include "frames/properties/land_events_scene.h"
#include "frames/warning/warning.h"
#include "frames/warning/warning_panel.h"
#include "support/qt/recording_qt_canvas.h"
#include "support/qt/scroll_reach.h"
#include "support/qt/widget_grab.h"

namespace {

class FrameNitrogenTest : public ::testing::Test {
protected:
  QImage Show(const std::string& AName) {
    Frame.SetSelObject(&S.Block);
    Frame.Refresh();
    return GrabWidget(Frame, 900, 620, AName);
  }
  QPoint PanelOrigin() { return Frame.PlotPanel1->mapTo(&Frame, QPoint(0, 0)); }
  void Drag(QPoint AFrom, QPoint ATo) {
    QWidget& panel = *Frame.PlotPanel1;
    S.SendMouse(panel, QEvent::MouseMove, AFrom, Qt::NoButton);
    S.SendMouse(panel, QEvent::MouseButtonPress, AFrom, Qt::LeftButton);
    S.SendMouse(panel, QEvent::MouseMove, ATo, Qt::LeftButton);
    S.SendMouse(panel, QEvent::MouseButtonRelease, ATo, Qt::NoButton);
  }
  int X(double ADate) {
    const TPlotAxis& bottom = Frame.PlotPanel1->Plot().AxisBottom();
    return bottom.Position(static_cast<float>(ADate - S.Day(2021, 7, 1)));
  }
  int Y(float APlace) {
    const TPlotAxis& left = Frame.PlotPanel1->Plot().AxisLeft();
    return left.Position(20 - APlace);
  }

  TLandEventsScene S;
  TFrameNitrogen Frame;
};

TEST_F(FrameNitrogenTest, NewApplicationsAreNamedInTurnAndStartInSeptember) {
  Show("nitrogen_new");
  EXPECT_EQ(Frame.pnlEvents->height(), 190);
  EXPECT_EQ(Frame.MenuPanel1->width(), 137);
  const int entries = S.Env.UndoLog().GetCount();
  Frame.btnNew->Click();
  Frame.itmNew->trigger();
  TNitrogenList& list = S.Block.GetNitrogen();
  ASSERT_EQ(list.GetCount(), 2);
  const TNitrogen& first = *list.GetNitrogen(0);
  const TNitrogen& second = *list.GetNitrogen(1);
  EXPECT_EQ(first.GetName(), "Nitrogen");
  EXPECT_EQ(second.GetName(), "Nitrogen 2");
  EXPECT_EQ(first.GetDate1(), S.Day(2021, 9, 1));
  EXPECT_EQ(first.GetDays(), 61);
  EXPECT_FLOAT_EQ(first.GetRate(), 40);
  EXPECT_FLOAT_EQ(first.GetResponse(), 10);
  EXPECT_FLOAT_EQ(first.GetMapPos1(), 7.5f);
  EXPECT_FLOAT_EQ(first.GetArea(), 5);
  // The second lies over the first: 10 days later and 20/35 ha lower.
  EXPECT_EQ(second.GetDate1(), S.Day(2021, 9, 11));
  EXPECT_NEAR(second.GetMapPos1(), 7.5 + 20.0 / 35, 1e-4);
  EXPECT_EQ(Frame.GetSelEvent(), &second);
  ASSERT_EQ(S.Env.UndoLog().GetCount(), entries + 2);
  const TUndoLogItem& entry = *S.Env.UndoLog().GetItem(entries);
  EXPECT_EQ(entry.GetAction(), "Add");
  EXPECT_EQ(entry.Element(), "Nitrogen");
  EXPECT_EQ(entry.Operand(), S.Block.GetName());
  EXPECT_NE(dynamic_cast<TFrameNitrogenProperties*>(Frame.pnlPlot->findChild<TFrameDisplay*>()), nullptr);
}

// Stretching the left edge to 200 days or more moves the application whole; the right edge that far leaves it.
TEST_F(FrameNitrogenTest, AnApplicationOf200DaysOrMoreKeepsItsLength) {
  TNitrogen& n = S.AddNitrogen("Spring", S.Day(2022, 1, 1), 100, 2, 6);
  Show("nitrogen_days");
  const TRect r = Frame.EventRect(n);
  const int middle = (r.Top + r.Bottom) / 2;
  Drag({r.Left, middle}, {X(S.Day(2021, 7, 20)) + 1, middle});
  EXPECT_EQ(n.GetDays(), 100);
  EXPECT_EQ(n.GetDate1(), S.Day(2021, 7, 20));
  const TRect moved = Frame.EventRect(n);
  Drag({moved.Right - 1, middle}, {X(S.Day(2022, 6, 1)) + 1, middle});
  EXPECT_EQ(n.GetDays(), 100);
  EXPECT_EQ(n.GetDate1(), S.Day(2021, 7, 20));
}

TEST_F(FrameNitrogenTest, ApplicationsAndTheCropBandAreDrawn) {
  // Three crops step the crop area of the block: 6 ha from August, 10 ha from December, 4 ha from March.
  S.AddCrop(S.Kale, S.Day(2021, 8, 1), S.Day(2021, 11, 30), 14, 6);
  S.AddCrop(S.Turnips, S.Day(2021, 12, 1), S.Day(2022, 2, 28), 10, 10);
  S.AddCrop(S.Baleage, S.Day(2022, 3, 1), S.Day(2022, 5, 31), 16, 4);
  TNitrogen& spring = S.AddNitrogen("Spring", S.Day(2021, 9, 1), 61, 1, 5);
  TNitrogen& autumn = S.AddNitrogen("A long autumn name", S.Day(2022, 3, 1), 30, 2, 2);
  const QImage image = Show("nitrogen_plot");
  EXPECT_EQ(Frame.GetSelEvent(), &spring);
  const QPoint o = PanelOrigin();
  const auto at = [&](int AX, int AY) { return PixelAt(image, o.x() + AX, o.y() + AY); };
  const TRect r = Frame.EventRect(spring);
  EXPECT_EQ(at(r.Left + 4, r.Top + 3), Qt::white);
  EXPECT_EQ(at(r.Left, (r.Top + r.Bottom) / 2), Qt::black);
  EXPECT_EQ(at(r.Left + 1, (r.Top + r.Bottom) / 2), Qt::black);  // the selected one framed again
  const TRect a = Frame.EventRect(autumn);
  EXPECT_EQ(at(a.Left + 1, (a.Top + a.Bottom) / 2), Qt::white);
  // The band's edge: black along the top of each period's crop area, hatched grey below it.
  const int h = Frame.PlotPanel1->Plot().AxisLeft().Position(0);
  const int oct = X(S.Day(2021, 10, 15));
  EXPECT_EQ(at(oct, Y(14)), Qt::black);
  int grey = 0;
  int green = 0;
  for (int y = Y(14) + 2; y < h - 1; ++y) {
    const QColor c = at(oct, y);
    grey += c == QColor(128, 128, 128) ? 1 : 0;
    green += c == QColor(192, 220, 192) ? 1 : 0;
  }
  EXPECT_GT(grey, 0);
  EXPECT_GT(green, 0);
  // July has no crop: the edge runs along the plot's bottom and the plot's green shows above it.
  EXPECT_EQ(at(X(S.Day(2021, 7, 15)), h - 5), QColor(192, 220, 192));
  const std::vector<TBandPeriod> periods = Frame.BandPeriods();
  ASSERT_FALSE(periods.empty());
  EXPECT_FLOAT_EQ(periods.front().PastureArea, 20);
}

// A name wider than its application is written one point smaller, once, centred and clipped only to its own extent;
// the selected one's name is bold.
TEST_F(FrameNitrogenTest, ANameTooWideIsWrittenOnePointSmallerOnce) {
  TNitrogen& wide = S.AddNitrogen("Spring", S.Day(2021, 9, 1), 90, 1, 6);
  TNitrogen& narrow = S.AddNitrogen("A long autumn name", S.Day(2022, 3, 1), 12, 2, 2);
  Show("nitrogen_names");
  ASSERT_EQ(Frame.GetSelEvent(), &wide);
  QImage image(Frame.PlotPanel1->size(), QImage::Format_RGB32);
  QPainter painter(&image);
  TRecordingQtCanvas canvas(painter);
  Frame.PlotPanel1Paint(canvas);
  painter.end();
  const TRecordingQtCanvas::TText* spring = nullptr;
  for (const TRecordingQtCanvas::TText& t : canvas.Texts)
    if (t.Text == "Spring" && t.Font.Bold) spring = &t;
  ASSERT_NE(spring, nullptr);
  EXPECT_EQ(spring->Font.Size, 8);
  const TRecordingQtCanvas::TText* autumn = canvas.FindText("A long autumn name");
  ASSERT_NE(autumn, nullptr);
  EXPECT_EQ(autumn->Font.Size, 7);
  EXPECT_FALSE(autumn->Font.Bold);
  const TRect r = Frame.EventRect(narrow);
  EXPECT_LT(autumn->X, r.Left);  // wider than the application even so
}

TEST_F(FrameNitrogenTest, AMoveLandsOnTheCropBandsEdge) {
  S.AddCrop(S.Kale, S.Day(2021, 8, 1), S.Day(2022, 5, 31), 12, 8);  // the pasture ends 12 ha down
  TNitrogen& n = S.AddNitrogen("Spring", S.Day(2021, 10, 1), 30, 2, 4);
  Show("nitrogen_snap");
  const TRect r = Frame.EventRect(n);
  const QPoint from((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  // The lower edge moved 2 px short of the band's edge lands on it.
  const int toBand = Y(12) - Y(6) - 2;
  Drag(from, from + QPoint(0, toBand));
  EXPECT_NEAR(n.GetMapPos2(), 12, 1e-4);
}

TEST_F(FrameNitrogenTest, TheTableTotalsTheBlockOverTheDisplayRange) {
  S.AddNitrogen("Before", S.Day(2021, 6, 20), 30, 2, 5);  // before the display, into it
  TNitrogen& inside = S.AddNitrogen("Inside", S.Day(2021, 9, 1), 61, 8, 5);
  inside.SetRate(40);
  Show("nitrogen_table_data");
  EXPECT_EQ(Frame.GetListed().size(), 2u);
  EXPECT_EQ(Frame.GetNotes().size(), 1u);  // the application before the run has no cost
  EXPECT_EQ(Frame.GetMaxCol(), 8);
  EXPECT_EQ(Frame.QuorReport->GetGroups(1).ColHeader().ColCount(), 9);
  Frame.btnTable->Click();
  GrabWidget(Frame, 900, 620, "nitrogen_table");
  S.Block.GetNitrogen().DeleteItem(0);
  Frame.Refresh();
  EXPECT_EQ(Frame.GetNotes().size(), 0u);
  EXPECT_EQ(Frame.GetMaxCol(), 7);
}

TEST_F(FrameNitrogenTest, NitrogenOnMoreThanThePastureIsWarnedOf) {
  S.AddCrop(S.Kale, S.Day(2021, 8, 1), S.Day(2021, 11, 30), 4, 16);
  S.AddNitrogen("Spring", S.Day(2021, 9, 1), 61, 1, 5);
  Show("nitrogen_warning");
  ASSERT_EQ(Frame.PanelWarning().Count(), 1);
  EXPECT_EQ(Frame.PanelWarning().GetWarning(0).Caption, "Total nitrogen area exceeds available pasture (Sep 21)");
  EXPECT_EQ(Frame.PanelWarning().GetWarning(0).HelpPage, "warnnitarea");
}

}  // namespace

// The sheet under the plot scrolls to its last row in the workspace of a 1000 and a 1280 pixels wide window, where the
// strip under the plot shows only its first rows.
TEST_F(FrameNitrogenTest, TheSheetUnderThePlotScrollsToItsLastRow) {
  Show("nitrogen_sheet_scrolled");
  Frame.btnNew->Click();
  ExpectSheetScrollsToItsLastRow(Frame, "nitrogen_sheet_scrolled", [&] {
    Frame.SetSelObject(&S.Block);
    Frame.Refresh();
  });
}
