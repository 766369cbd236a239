// The stock numbers page on a real plan: the columns and buttons a mob shows, ten-day rows, the young in blue in the
// right half of a cell, the balance warning, typed deaths with their undo entry and Undo, and the events list
// following the cell entered.
#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <string>

#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "common/day_number.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "controls/small/panel_frame.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/palette/tovrel_palette.h"
#include "controls/grid/report_cell_id.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/title/frame_title.h"
#include "frames/warning/warning.h"
#include "frames/warning/warning_panel.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_list.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "model/events/purchase.h"
#include "model/events/unit_move2.h"
#include "model/events/mob_event_type.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "model/stock/sex_type.h"
#include "reports/stock/frames/frame_numbers.h"
#include "reports/stock/housing/housing_plan.h"
#include "reports/stock/repro/repro_plan.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/widget_grab.h"

namespace {

class FrameNumbersTest : public ::testing::Test, public THousingPlan {
protected:
  FrameNumbersTest() {
    Steers.GetMobClass().GetSex().SetSex(sxSteer);
    TReproPlan::AddMating(Ewes, EncodeDate(2022, 8, 1), 100);
  }
  QImage Show(TFrameNumbers& APage, TMob& AMob, const std::string& AName) {
    APage.SetSelObject(&AMob);
    APage.Refresh();
    GrabWidget(APage, 1000, 700, AName + "_first");
    QApplication::processEvents();
    return GrabWidget(APage, 1000, 700, AName);
  }
  // A data cell's rectangle on the page, as last painted.
  static QRect CellOnPage(TFrameNumbers& APage, int ARow, int ACol, bool ASpans = false) {
    const TRect cell = APage.QuorReport->GetGroups(0).Data().GetCellRect(ACol, ARow, ASpans);
    const QPoint at = APage.QuorReport->PaintPanel().mapTo(&APage, QPoint(cell.Left, cell.Top));
    return QRect(at.x(), at.y(), cell.Width(), cell.Height());
  }
  static QColor Colour(TColour AColour) {
    return QColor(static_cast<int>(AColour & 0xFF), static_cast<int>((AColour >> 8) & 0xFF),
                  static_cast<int>((AColour >> 16) & 0xFF));
  }
  // Pixels in ARect whose blue stands well above their red: the young's colour, anti-aliased or not.
  static int Bluish(const QImage& AImage, const QRect& ARect) {
    int count = 0;
    for (int y = ARect.top(); y <= ARect.bottom(); ++y)
      for (int x = ARect.left(); x <= ARect.right(); ++x) {
        const QColor c = PixelAt(AImage, x, y);
        if (c.blue() > c.red() + 80) ++count;
      }
    return count;
  }
  // The young's blue pixels in ARect, relative to their bounding box, as rows of '#' and '.'.
  static std::string BlueMask(const QImage& AImage, const QRect& ARect) {
    QRect box;
    for (int y = ARect.top(); y <= ARect.bottom(); ++y)
      for (int x = ARect.left(); x <= ARect.right(); ++x) {
        const QColor c = PixelAt(AImage, x, y);
        if (c.blue() > c.red() + 80) box |= QRect(x, y, 1, 1);
      }
    std::string mask;
    for (int y = box.top(); y <= box.bottom(); ++y, mask += '\n')
      for (int x = box.left(); x <= box.right(); ++x) {
        const QColor c = PixelAt(AImage, x, y);
        mask += c.blue() > c.red() + 80 ? '#' : '.';
      }
    return mask;
  }
  // The first row whose young close above 0 head.
  int YoungRow(const TFrameNumbers& APage) {
    for (int row = 0; row < APage.Data().Count(); ++row)
      if (APage.Cells().GetValue(row, 12, saMinor).Number > 0) return row;
    return -1;
  }
};

TEST_F(FrameNumbersTest, ASteerMobShowsNoViewsBornOrWean) {
  TFrameNumbers page;
  Show(page, Steers, "numbers_page_steers");
  EXPECT_EQ(page.Title().GetHelpPage(), "numbers");
  EXPECT_EQ(page.Title().UID, 329);
  EXPECT_FALSE(page.pnlView1->isVisible());
  EXPECT_EQ(page.Data().GetViewState(), vsAll);
  EXPECT_FLOAT_EQ(page.Cells().GetColWidth(5), 0);
  EXPECT_FLOAT_EQ(page.Cells().GetColWidth(6), 0);
  EXPECT_EQ(page.Data().Count(), 12);
}

TEST_F(FrameNumbersTest, TheAllViewDrawsTheYoungInBlueInTheRightHalf) {
  TFrameNumbers page;
  const QImage image = Show(page, Ewes, "numbers_page_ewes");
  EXPECT_TRUE(page.pnlView1->isVisible());
  EXPECT_EQ(page.btnOffspring1->GetCaption(), "Lambs");
  ASSERT_GE(YoungRow(page), 0);
  TPaintPanel& panel = page.QuorReport->PaintPanel();
  int blue = 0;
  int left = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (PixelAt(image, x, y) != QColor(4, 83, 230)) continue;
      const QPoint at = panel.mapFrom(&page, QPoint(x, y));
      const TRect cell = page.QuorReport->CellRectAtPos(at.x(), at.y());
      if (cell.Width() <= 0) continue;
      ++blue;
      if (at.x() < cell.Left + cell.Width() / 2 - 1) ++left;
    }
  EXPECT_GT(blue, 20);
  EXPECT_EQ(left, 0);

  // The young's view: every number the young's, in blue, and "Open" not written by an edit.
  page.btnViewClick(vsOffspring);
  const QImage lambs = Show(page, Ewes, "numbers_page_lambs");
  int lambBlue = 0;
  for (int y = 0; y < lambs.height(); ++y)
    for (int x = 0; x < lambs.width(); ++x)
      if (PixelAt(lambs, x, y) == QColor(4, 83, 230)) ++lambBlue;
  EXPECT_GT(lambBlue, 20);
  EXPECT_EQ(page.Data().GetRow(0).RowType, 1);
  const int32_t before = Ewes.GetEvents().GetInitialEvent().GetAdult().GetNumber();
  page.TypeCell(0, 4, 5);
  EXPECT_EQ(Ewes.GetEvents().GetInitialEvent().GetAdult().GetNumber(), before);
  page.btnViewClick(vsAll);
}

// A narrow page, at 100 % and at 200 %: in the "All" view each of a cell's two numbers keeps to its half, the adults'
// black left of the middle and the young's blue right of it, in the "Open" and "Close" columns (at 200 % the adults'
// "100" ran into the young's "155").
TEST_F(FrameNumbersTest, InANarrowAllViewTheTwoNumbersKeepToTheirHalves) {
  for (const double ratio : {1.0, 2.0}) {
    TFrameNumbers page;
    page.SetSelObject(&Ewes);
    page.Refresh();
    const std::string name = ratio > 1 ? "numbers_page_narrow_200" : "numbers_page_narrow_100";
    GrabWidget(page, 330, 560, name + "_first", ratio);
    QApplication::processEvents();
    const QImage image = GrabWidget(page, 330, 560, name, ratio);
    for (const int col : {4, 12}) {
      int row = 0;
      while (row < page.Data().Count() && (page.Cells().GetValue(row, col, saMain).Number == 0 ||
                                           page.Cells().GetValue(row, col, saMinor).Number == 0))
        ++row;
      ASSERT_LT(row, page.Data().Count()) << "a cell of column " << col << " with both numbers";
      const QRect cell = CellOnPage(page, row, col);
      const int middle = cell.left() + cell.width() / 2;
      int black = 0, blue = 0, blackRight = 0, blueLeft = 0, blackEnd = 0, blueStart = image.width();
      // Inside the cell's borders, in device pixels.
      for (int y = static_cast<int>((cell.top() + 2) * ratio); y < static_cast<int>((cell.bottom() - 1) * ratio); ++y)
        for (int x = static_cast<int>((cell.left() + 1) * ratio); x < static_cast<int>((cell.right() - 1) * ratio);
             ++x) {
          const QColor c = PixelAt(image, x, y);
          const bool left = x < middle * ratio;
          if (c.blue() > c.red() + 80) {
            ++blue;
            if (left) ++blueLeft;
            blueStart = std::min(blueStart, x);
          } else if (qGray(c.rgb()) < 160) {
            ++black;
            if (!left) ++blackRight;
            blackEnd = std::max(blackEnd, x);
          }
        }
      SCOPED_TRACE(std::to_string(ratio) + " column " + std::to_string(col));
      EXPECT_GT(black, 5);
      EXPECT_GT(blue, 5);
      EXPECT_EQ(blackRight, 0) << "the adults' number runs into the young's half";
      EXPECT_EQ(blueLeft, 0);
      EXPECT_GE(blueStart - blackEnd - 1, 2 * ratio) << "the two numbers meet";
    }
  }
}

TEST_F(FrameNumbersTest, ANameChangeShowsTheNameColumn) {
  TFrameNumbers page;
  Show(page, Steers, "numbers_page_one_name");
  EXPECT_FLOAT_EQ(page.Cells().GetColWidth(1), 0);
  Steers.GetNames().SetByCode(202301, "Bullocks");
  Show(page, Steers, "numbers_page_renamed");
  EXPECT_TRUE(page.Cells().GetShowNames());
  EXPECT_FLOAT_EQ(page.Cells().GetColWidth(1), 0.5f);
}

TEST_F(FrameNumbersTest, AClickOnTheDateTitleSwitchesToTenDayRows) {
  TFrameNumbers page;
  Show(page, Steers, "numbers_page_monthly");
  EXPECT_EQ(page.Data().Count(), 12);
  TReportCellID id(page.QuorReport);
  id.SetCol(2);
  page.PeriodHeaderClick(*page.QuorReport, id);
  Show(page, Steers, "numbers_page_ten_daily");
  ASSERT_EQ(page.Data().Count(), 36);
  EXPECT_EQ(page.Data().GetRow(1).SubCode, 2);
  EXPECT_EQ(page.Cells().GetFilter(4), (uint64_t{1} << etMonthInitial) | (uint64_t{1} << etSubMonthInitial));
  page.PeriodHeaderClick(*page.QuorReport, id);
  EXPECT_EQ(page.Data().Count(), 12);
}

TEST_F(FrameNumbersTest, ALongTermMixedAgeMobOutOfBalanceIsWarned) {
  TFrameNumbers page;
  Steers.SetMixedAge(true);
  S.SetLongTerm(true);
  Show(page, Steers, "numbers_page_unbalanced");
  bool warned = false;
  for (int i = 0; i < page.PanelWarning().Count(); ++i)
    if (page.PanelWarning().GetWarning(i).Caption == TNumberCells::kBalanceWarning &&
        page.PanelWarning().GetWarning(i).HelpPage == "warnbalance")
      warned = true;
  EXPECT_TRUE(warned);
}

// Deaths typed in March: the undo entry "Mar 23 Deaths" for the steers, the death written, the events list showing
// it; Undo takes it back.
TEST_F(FrameNumbersTest, TypingDeathsShowsTheEventAndUndoRestoresTheNumbers) {
  TFrameNumbers page;
  Show(page, Steers, "numbers_page_before_edit");
  const int march = 8;
  page.EnterCell(march, 7);
  EXPECT_EQ(LastEntry().Element(), "Mar 23 Deaths");
  EXPECT_EQ(page.FrameEvents().GetFilter(),
            (uint64_t{1} << etDeath) | (uint64_t{1} << etLost) | (uint64_t{1} << etFound));
  const double start = S.Clock.Now();
  S.Clock.AdvanceDays(1.0 / 24);
  page.TypeCell(march, 7, 4);
  EXPECT_EQ(LastEntry().Element(), "Mar 23 Deaths");
  EXPECT_EQ(LastEntry().Operand(), "Steers");
  EXPECT_EQ(page.Cells().GetValue(march, 7, saMain).Number, 4);
  EXPECT_EQ(page.Cells().GetValue(march, 12, saMain).Number, 66);
  page.Refresh();
  page.EnterCell(march, 7);
  EXPECT_FALSE(page.FrameEvents().GetRows().empty());
  Show(page, Steers, "numbers_page_after_edit");
  S.Plan.Undo(start + 0.5 / 24);
  EXPECT_EQ(page.Cells().GetValue(march, 7, saMain).Number, 0);
  EXPECT_EQ(page.Cells().GetValue(march, 12, saMain).Number, 70);

  // The events panel leaves 100 pixels of the page above it.
  page.resize(1000, 300);
  page.FrameResize();
  EXPECT_LE(page.pnlEvents->height(), 200);
}

// Until a cell is entered there are no events to list: the table has the page, with no empty panel below it.
TEST_F(FrameNumbersTest, TheEventsPanelShowsOnceACellIsEntered) {
  TFrameNumbers page;
  page.SetSelObject(&Steers);
  page.Refresh();
  QImage image = GrabWidget(page, 1000, 420, "numbers_page_no_cell_entered");
  EXPECT_TRUE(page.pnlEvents->isHidden());
  EXPECT_TRUE(page.Splitter1->isHidden());
  const int last = page.Data().Count() - 1;
  const QRect june = CellOnPage(page, last, 7);  // "Die", editable: white
  ASSERT_LT(june.bottom(), 420) << "the last month's row is on the page";
  EXPECT_EQ(PixelAt(image, june.left() + 4, june.center().y()).rgb(), QColor(Qt::white).rgb());

  page.EnterCell(2, 7);
  image = GrabWidget(page, 1000, 420, "numbers_page_cell_entered");
  EXPECT_FALSE(page.pnlEvents->isHidden());
  EXPECT_FALSE(page.Splitter1->isHidden());
  EXPECT_FALSE(page.FrameEvents().isHidden());
  page.SetMiniature(true);
  page.Refresh();
  EXPECT_TRUE(page.pnlEvents->isHidden()) << "a miniature shows no events";
}

// Units shown: column 0 paints the mob's unit colour over each row's days; the month of a unit move gets corners
// in the destination's colour on "In" and the source's on "Out".
// A click on a cell of the last month on a short page: the events panel that then shows takes the grid's room, and
// the grid scrolls so that the clicked row stays in view above the panel, drawn selected.
TEST_F(FrameNumbersTest, TheClickedRowStaysInViewOnceTheEventsPanelShows) {
  TFrameNumbers page;
  page.SetSelObject(&Steers);
  page.Refresh();
  GrabWidget(page, 1000, 420, "numbers_page_before_the_click");
  ASSERT_TRUE(page.pnlEvents->isHidden());
  page.pnlEvents->resize(page.pnlEvents->width(), 300);  // as a page of the window keeps it
  const int last = page.Data().Count() - 1;
  page.QuorReport->SelectCell(0, btData, 7, last, true, true);
  ASSERT_FALSE(page.pnlEvents->isHidden());
  const QImage image = GrabWidget(page, 1000, 420, "numbers_page_after_the_click");
  const QRect cell = CellOnPage(page, last, 7);
  const int panelTop = page.pnlEvents->mapTo(&page, QPoint(0, 0)).y();
  ASSERT_LT(page.Splitter1->mapTo(&page, QPoint(0, 0)).y(), panelTop);
  const TPaintPanel& grid = page.QuorReport->PaintPanel();
  EXPECT_GT(cell.top(), grid.mapTo(&page, QPoint(0, 0)).y());
  const int gridBottom = grid.mapTo(&page, QPoint(0, grid.height())).y();
  EXPECT_LE(cell.bottom(), gridBottom);
  const QColor selected = PixelAt(image, cell.left() + 3, cell.center().y());
  EXPECT_TRUE(selected == Colour(ColorToRGB(clHighlight)) || selected == Colour(clSkyBlue))
      << selected.name().toStdString();
}

// A page as low as the window leaves it on a 1280 × 800 screen at 200 % (640 × 400 pixels, a read-only farm's
// notice above the tool bar), at 100 % and at 200 %: the events panel that shows once a cell is entered, at the
// height the settings keep for it, leaves the table its headers and three data rows, the clicked one drawn selected;
// a drag of the splitter to the top of the page is taken back as far. The panel took all but the tool bar's strip.
TEST_F(FrameNumbersTest, OnALowPageTheEventsPanelLeavesTheTableItsRows) {
  constexpr int kWidth = 250;
  constexpr int kHeight = 290;
  for (const double ratio : {1.0, 2.0}) {
    const std::string name = ratio > 1 ? "numbers_page_low_200" : "numbers_page_low_100";
    SCOPED_TRACE(name);
    TFrameNumbers page;
    page.SetSelObject(&Ewes);
    page.Refresh();
    page.Warn(TFrameDisplay::kReadOnlyWarning, "", false);
    GrabWidget(page, kWidth, kHeight, name + "_first", ratio);
    page.pnlEvents->resize(page.pnlEvents->width(), 310);
    const int clicked = 1;
    page.QuorReport->SelectCell(0, btData, 7, clicked, true, true);
    ASSERT_FALSE(page.pnlEvents->isHidden());
    // The rows of the table wholly in view, between its column titles and the splitter.
    const auto rowsInView = [&] {
      const TPaintPanel& grid = page.QuorReport->PaintPanel();
      const int dataTop = grid.mapTo(&page, QPoint(0, page.QuorReport->Height1() + page.QuorReport->Height2())).y();
      const int bottom = std::min(grid.mapTo(&page, QPoint(0, grid.height())).y(),
                                  page.Splitter1->mapTo(&page, QPoint(0, 0)).y());
      int rows = 0;
      for (int row = 0; row < page.Data().Count(); ++row) {
        const QRect cell = CellOnPage(page, row, 7);
        if (cell.top() >= dataTop - 1 && cell.bottom() <= bottom) ++rows;
      }
      return rows;
    };
    QImage image = GrabWidget(page, kWidth, kHeight, name, ratio);
    EXPECT_GE(rowsInView(), 3);
    const QRect cell = CellOnPage(page, clicked, 7);
    const QColor selected = PixelAt(image, static_cast<int>((cell.left() + 3) * ratio),
                                    static_cast<int>(cell.center().y() * ratio));
    EXPECT_TRUE(selected == Colour(ColorToRGB(clHighlight)) || selected == Colour(clSkyBlue))
        << selected.name().toStdString();
    EXPECT_GE(page.pnlEvents->height(), 20) << "the events list keeps a strip";

    page.pnlEvents->resize(page.pnlEvents->width(), kHeight);
    page.Splitter1Moved();
    GrabWidget(page, kWidth, kHeight, name + "_dragged", ratio);
    EXPECT_GE(rowsInView(), 3) << "after a drag of the splitter to the top";
  }
}

TEST_F(FrameNumbersTest, UnitColoursShowInTheStripAndOnTransferCorners) {
  TFarmletData& units = S.Plan.GetFarmlets();
  while (units.Count() < 2) units.GetList().AddItem();
  const TColour kHill = RGBColor(200, 40, 40);
  const TColour kFlats = RGBColor(40, 160, 60);
  units.GetUnit(0)->SetColor(kHill);
  units.GetUnit(1)->SetColor(kFlats);
  S.Farm->SetShowFarmlets(true);
  Ewes.SetInitialUnit(0);
  auto& move = static_cast<TUnitMove2&>(*Ewes.GetEvents().AddEvent(&TUnitMove2::ClassInfo()));
  move.SetEventDate(EncodeDate(2022, 11, 1));
  move.SetDestIndex(1);
  Ewes.GetEvents().RefreshSets();
  Ewes.GetAllocation().TouchAll();

  TFrameNumbers page;
  const QImage image = Show(page, Ewes, "numbers_page_units");
  EXPECT_FLOAT_EQ(page.Cells().GetColWidth(0), 0.1f);
  const int november = 4;
  const QRect july = CellOnPage(page, 0, 0);
  const QRect december = CellOnPage(page, november + 1, 0);
  ASSERT_GT(july.width(), 2);
  EXPECT_EQ(PixelAt(image, july.center().x(), july.center().y()), Colour(kHill));
  EXPECT_EQ(PixelAt(image, december.center().x(), december.center().y()), Colour(kFlats));

  for (auto [col, colour] : {std::pair{10, kFlats}, std::pair{11, kHill}}) {
    const QRect cell = CellOnPage(page, november, col);
    EXPECT_EQ(PixelAt(image, cell.right() - 2, cell.top() + 2), Colour(colour)) << col;
    const QRect october = CellOnPage(page, november - 1, col);
    EXPECT_NE(PixelAt(image, october.right() - 2, october.top() + 2), Colour(colour)) << col;
  }
}

// In the "All" view a tailing count standing in for births is written in italics beside the adults: the same
// number written upright elsewhere has another shape.
TEST_F(FrameNumbersTest, TheTailingCountInAnAllCellIsItalic) {
  TFrameNumbers page;
  const QImage image = Show(page, Ewes, "numbers_page_tailing");
  const int april = 9;
  const TNumberValue tailed = page.Cells().GetValue(april, 5, saMinor);
  ASSERT_TRUE(tailed.Italic);
  ASSERT_EQ(page.Cells().GetValue(april + 1, 12, saMinor).Number, tailed.Number);
  ASSERT_EQ(page.Cells().GetValue(april + 2, 12, saMinor).Number, tailed.Number);
  const std::string upright = BlueMask(image, CellOnPage(page, april + 1, 12));
  ASSERT_FALSE(upright.empty());
  EXPECT_EQ(BlueMask(image, CellOnPage(page, april + 2, 12)), upright);
  EXPECT_NE(BlueMask(image, CellOnPage(page, april, 5)), upright);
}

// An empty event (a purchase of no head) puts a silver corner on its column in the "All" view.
TEST_F(FrameNumbersTest, AnEmptyEventShowsASilverCorner) {
  auto& purchase = static_cast<TPurchase&>(*Ewes.GetEvents().AddEvent(&TPurchase::ClassInfo()));
  purchase.SetEventDate(EncodeDate(2022, 10, 12));
  Ewes.GetEvents().RefreshSets();
  TFrameNumbers page;
  const QImage image = Show(page, Ewes, "numbers_page_empty_event");
  const int october = 3;
  ASSERT_TRUE(page.Cells().GetHasEmptyEvent(october, 8));
  const QRect cell = CellOnPage(page, october, 8);
  EXPECT_EQ(PixelAt(image, cell.right() - 2, cell.top() + 2), QColor(192, 192, 192));
  const QRect september = CellOnPage(page, october - 1, 8);
  EXPECT_NE(PixelAt(image, september.right() - 2, september.top() + 2), QColor(192, 192, 192));
}

// The calendar's current month closes with a 2-pixel border: one line more than the month before.
TEST_F(FrameNumbersTest, ThePresentMonthHasAHeavyBottomBorder) {
  TCalendar& cal = S.Farm->GetCalendar();
  cal.SetMonitoring(true);
  cal.SetCurrent1Code(202211);
  TFrameNumbers page;
  const QImage image = Show(page, Steers, "numbers_page_present_month");
  // Border pixels from just above the cell to just below it, left of any text.
  const auto dark = [&image](const QRect& ACell) {
    int count = 0;
    for (int y = ACell.top() - 2; y <= ACell.bottom() + 3; ++y)
      if (PixelAt(image, ACell.left() + 3, y).lightness() < 100) ++count;
    return count;
  };
  const int november = 4;
  for (int col : {2, 7}) {
    EXPECT_EQ(dark(CellOnPage(page, november, col)), dark(CellOnPage(page, november - 1, col)) + 1) << col;
  }
}

// The ten-day rows: date and age cells span the month's three rows; a name change widens "Date" over the name
// column.
TEST_F(FrameNumbersTest, TenDayDateAndAgeCellsSpanTheMonthAndDateSpansTheNames) {
  TFrameNumbers page;
  TReportCellID id(page.QuorReport);
  id.SetCol(2);
  Show(page, Steers, "numbers_page_ten_daily_first");
  page.PeriodHeaderClick(*page.QuorReport, id);
  Show(page, Steers, "numbers_page_ten_daily_spans");
  TQuorReportBand& data = page.QuorReport->GetGroups(0).Data();
  for (int col : {2, 3}) {
    EXPECT_EQ(data.GetRowSpan(col, 3), 3) << col;
    EXPECT_EQ(CellOnPage(page, 3, col, true).height(), 3 * CellOnPage(page, 3, 7).height()) << col;
  }
  EXPECT_EQ(data.GetRowSpan(7, 3), 1);
  page.PeriodHeaderClick(*page.QuorReport, id);

  Steers.GetNames().SetByCode(202301, "Bullocks");
  Show(page, Steers, "numbers_page_date_over_names");
  TQuorReportBand& titles = page.QuorReport->GetGroups(0).ColHeader();
  EXPECT_EQ(titles.GetColSpan(1, 0), 2);
  EXPECT_EQ(titles.GetRowSpan(1, 0), 2);
}

// The young's button has a blue caption; the view panel sits beside the print button in the tool-bar panel, which
// shrinks to the print button when the views are hidden; the events panel takes the background face.
TEST_F(FrameNumbersTest, TheViewButtonsAndPanelsFollowScaleAndColour) {
  TFrameNumbers page;
  const QImage image = Show(page, Ewes, "numbers_page_buttons");
  const auto onPage = [&page](QWidget& AWidget) { return QRect(AWidget.mapTo(&page, QPoint(0, 0)), AWidget.size()); };
  EXPECT_GT(Bluish(image, onPage(*page.btnOffspring1)), 5);
  EXPECT_EQ(Bluish(image, onPage(*page.btnDams1)), 0);
  EXPECT_EQ(page.pnlView1->width(), 3 * page.btnAll1->width() + 4);
  EXPECT_EQ(page.pnlButtons11->width(), page.btnPrint11->width() + page.pnlView1->width() + 2);
  page.RefreshScale();
  EXPECT_EQ(page.pnlButtons11->width(), page.btnPrint11->width() + page.pnlView1->width() + 2);
  Show(page, Steers, "numbers_page_buttons_steers");
  EXPECT_EQ(page.pnlButtons11->width(), page.btnPrint11->width() + 2);
  page.RefreshColor();
  EXPECT_EQ(page.pnlEvents->GetColor(), page.Palette().Background().Face());
}

}  // namespace
