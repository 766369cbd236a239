// The ZELK KPI page of the financial report fixture's farm, the drawing of one card, the detail window and the
// navigation it leads to.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPushButton>

#include <string>
#include <utility>
#include <vector>

#include "analysis/calc_equation.h"
#include "analysis/calc_row.h"
#include "analysis/link_list.h"
#include "analysis/link_row.h"
#include "analysis/zelk_data.h"
#include "analysis/zelk_group.h"
#include "analysis/zelk_kpi.h"
#include "analysis/zk_report.h"
#include "analysis/zk_report_list.h"
#include "common/app/tovrel_persist.h"
#include "common/draw/color_utils.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "common/day_number.h"
#include "model/core/plan.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/stock/enterprise.h"
#include "reports/finance/zelk/frame_zelk.h"
#include "reports/finance/zelk/frame_zelk_detail.h"
#include "reports/finance/zelk/frm_zelk_pop_up.h"
#include "reports/finance/zelk/zelk_card_drawing.h"
#include "reports/finance/zelk/zelk_report_target.h"
#include "reports/stock/report_scene.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_shell_opener.h"
#include "support/finance_report_farm.h"
#include "support/qt/recording_qt_canvas.h"
#include "support/qt/report_page_lines.h"
#include "support/qt/widget_grab.h"

namespace zelk_pages_test {

// A card of one calculation group of two rows, two reports and three links (one without an address, one that is no
// web address).
void FillCard(TZelkKpi& AKpi) {
  // Fills every part of a card that the drawing and the detail window read. The numbers of
  // equation rows, reports and links decide the row numbers that the detail window's test expects,
  // so a change here moves them.
  AKpi.Caption1 = "Lambing";
  AKpi.Caption2 = "Percentage";
  AKpi.SubCaption = "Lambs weaned per ewe mated";
  AKpi.Value = 132;
  AKpi.Format = "0";
  AKpi.Units = "%";
  AKpi.Color = 0x008000;
  AKpi.Desc = {"The lambs weaned", "for every hundred ewes mated."};
  // Rows with the same Group share one box in the detail window: the first two rows make one, the
  // result another.
  AKpi.Equation.Add("", "Lambs Weaned").Group = 1;
  AKpi.Equation.Add("÷", "Ewes Mated").Group = 1;
  AKpi.Equation.Add("=", "Lambing").Group = 2;
  AKpi.Reports.Add().Title = "Profit & Loss";
  // The second report, so its index is 1, the value expected when its title is clicked.
  TZkReport& repro = AKpi.Reports.Add();
  repro.Title = "Reproduction";
  repro.SetSpecies(spSheep);
  repro.IsRepro = true;
  TLinkRow& hub = AKpi.Links.Add();
  hub.SetCaption("Knowledge Hub");
  hub.URL = "https://example.org/hub";
  // This link and the next are there to be refused: one has no address, the other's does not begin
  // as a web address does.
  AKpi.Links.Add().SetCaption("No address");
  TLinkRow& file = AKpi.Links.Add();
  file.SetCaption("A file");
  file.URL = "file:///etc/passwd";
}

// Holds the farm, the scene and one reusable cell for the page tests, with the Hill farm current
// before a test builds its frame.
class ZelkPagesTest : public ::testing::Test {
protected:
  ZelkPagesTest() {
    GetPersist().SetAsInt("RowShading", 3);
    F.Set().SetCurrent(F.Hill);
  }
  // Fetches one cell of the page through the header or the data rules. APreview false asks for the
  // cell as printed, which differs in colour and in some texts. The result is the shared cell,
  // valid until the next call.
  TReportCell& Cell(TFrameZELK& AFrame, bool AHeader, int ACol, int ARow, bool APreview = true) {
    FCell.Reset();
    FCell.SetCol(ACol);
    FCell.SetRow(ARow);
    FCell.SetPreview(APreview);
    if (AHeader)
      AFrame.HeaderCell(FCell);
    else
      AFrame.DataCell(FCell);
    return FCell;
  }

  TFinanceReportFarm F;
  TReportScene FScene;
  TReportCell FCell{nullptr};
};

TEST_F(ZelkPagesTest, TheCardsOfAFarm) {
  // The fake stands in for the cloud link before the frame exists, so it records the activities
  // that selecting the farm reports. The first of them is the page's own UID, 355.
  TFakeFarmCloudLink cloud;
  cloud.HasModel = true;
  TFrameZELK frame;
  EXPECT_EQ(frame.Title().GetPageName(), "ZELK KPIs");
  EXPECT_EQ(frame.Title().GetHelpPage(), "zelk");
  EXPECT_EQ(frame.Title().UID, 355);
  frame.SetSelObject(F.Hill);
  EXPECT_EQ(cloud.Activities, (std::vector<int32_t>{355, 124}));
  ASSERT_EQ(frame.GetPlan(), &F.HillPlan());
  const TZelkData& data = frame.GetData();
  ASSERT_GT(data.Count(), 0);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), data.GetMaxRow());
  EXPECT_EQ(Cell(frame, true, 3, 0).Text(), "Key Performance Indicators for Hill Farm");
  EXPECT_EQ(Cell(frame, true, 3, 0).ColSpan(), 14);

  int cards = 0;
  for (int g = 0; g < data.Count(); ++g) {
    const TZelkGroup& group = data.GetGroup(g);
    SCOPED_TRACE(group.Caption);
    // The caption cell in column 0 is turned on its side and spans every row of its group, so it
    // is asked for at the group's first row.
    TReportCell& caption = Cell(frame, false, 0, group.MinRow);
    EXPECT_EQ(caption.Text(), group.Caption);
    EXPECT_TRUE(caption.RotateText());
    EXPECT_EQ(caption.RowSpan(), group.RowCount());
    EXPECT_EQ(Cell(frame, false, 1, group.MinRow).Color(), group.Color);
    EXPECT_EQ(Cell(frame, false, 1, group.MinRow, false).Color(), 0xFFFFFFu);  // white in print
    for (int k = 0; k < group.Count(); ++k) {
      const TZelkKpi& kpi = group.GetKPI(k);
      ++cards;
      // A card is one owner-drawn cell of four columns by five rows. The column to its left is
      // merged over the same five rows, and the row below it carries a top frame two wide along
      // the card's lower edge.
      TReportCell& card = Cell(frame, false, kpi.Col, kpi.Row);
      EXPECT_EQ(card.ColSpan(), 4);
      EXPECT_EQ(card.RowSpan(), 5);
      EXPECT_TRUE(card.OwnerDraw());
      EXPECT_EQ(Cell(frame, false, kpi.Col - 1, kpi.Row).RowSpan(), 5);
      TReportCell& under = Cell(frame, false, kpi.Col, kpi.Row + 5);
      EXPECT_EQ(under.ColSpan(), 4);
      EXPECT_EQ(under.Frame().Top().Width(), 2);
    }
  }
  // Without this the loops would pass on groups that hold no cards.
  EXPECT_GT(cards, 0);

  // The version line and the print sub-caption are printed only.
  EXPECT_EQ(Cell(frame, true, 0, 2).Text(), "");
  // rfind from position 0 can match only at the start, so this checks the beginning of the line
  // and leaves the version after it free.
  EXPECT_EQ(Cell(frame, true, 0, 2, false).Text().rfind("Orvan ", 0), 0u);
  EXPECT_EQ(Cell(frame, true, 5, 2).Text(), "");
  EXPECT_EQ(Cell(frame, true, 5, 2, false).Text(), frame.Title().GetPrintSubCaption());

  const QImage image = GrabWidget(frame, 1200, 900, "zelk_hill");
  const TZelkKpi& first = data.GetGroup(0).GetKPI(0);
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btData, first.Col, first.Row)), QColor(255, 255, 255));
}

// Selecting a plan may fill the page under another capital value method, so the stored one has to
// be back afterwards, both when the fill succeeds and when it throws.
TEST_F(ZelkPagesTest, TheCapitalValueMethodIsKeptAsStored) {
  F.HillPlan().SetCapValMethod(cmDefra);
  ASSERT_EQ(F.HillPlan().GetStoredCapValMethod(), cmDefra);
  TFrameZELK frame;
  frame.SetSelObject(&F.HillPlan());
  EXPECT_EQ(F.HillPlan().GetStoredCapValMethod(), cmDefra);

  // A plan of no farm makes the fill raise: the method is still put back.
  TPlan loose(nullptr);
  loose.SetCapValMethod(cmZero);
  EXPECT_THROW(frame.SetSelObject(&loose), std::runtime_error);
  EXPECT_EQ(loose.GetStoredCapValMethod(), cmZero);
}

// An enterprise is neither a farm nor a plan, so the page ends up with no plan and no rows instead
// of failing.
TEST_F(ZelkPagesTest, AnotherObjectShowsNoCards) {
  TFrameZELK frame;
  frame.SetSelObject(F.Ewes);
  EXPECT_EQ(frame.GetPlan(), nullptr);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 0);
}

TEST(ZelkCardTest, DrawCardPlacesItsTexts) {
  QImage image(400, 250, QImage::Format_RGB32);
  image.fill(Qt::white);
  TZelkKpi kpi;
  FillCard(kpi);
  {
    // The canvas paints on the image and records each text with its font and place. The inner
    // block ends the painter before the image is written out below.
    QPainter painter(&image);
    TRecordingQtCanvas canvas(painter);
    DrawCard(kpi, canvas, TRect{0, 0, 400, 250}, false);
    const TRecordingQtCanvas::TText* caption = canvas.FindText("Lambing");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->Font.Bold);
    EXPECT_EQ(caption->Font.Color, 0x000000u);
    // The card is 250 high, so the caption has to start in the upper 40 % and the sub-caption
    // between 40 % and 60 %, that is from 100 to below 150.
    EXPECT_LT(caption->Y, 100);
    EXPECT_LE(caption->Font.Size, 13);
    const TRecordingQtCanvas::TText* sub = canvas.FindText("Lambs");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->Font.Color, 0x808080u);
    EXPECT_FALSE(sub->Font.Bold);
    EXPECT_GE(sub->Y, 100);
    EXPECT_LT(sub->Y, 150);
    EXPECT_GE(sub->X, 20);
    const TRecordingQtCanvas::TText* value = canvas.FindText("132");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Y, 162);  // 65 % of 250 is 162.5: halves to even
    EXPECT_EQ(value->Font.Color, kpi.Color);
    // The units are drawn as a text of their own with a leading space, apart from the value,
    // because their font is smaller.
    const TRecordingQtCanvas::TText* units = canvas.FindText(" %");
    ASSERT_NE(units, nullptr);
    EXPECT_GT(units->X, value->X);
    EXPECT_GT(units->Y, value->Y);  // smaller, on the value's bottom line
    EXPECT_LT(units->Font.Size, value->Font.Size);
  }
  WriteTestPng(image, "zelk_card");

  // A missing value keeps the caption but draws neither the number nor its units.
  kpi.Missing = true;
  QImage missing(400, 250, QImage::Format_RGB32);
  // Declared after the image, so the painter is destroyed before the image it paints on.
  QPainter painter(&missing);
  TRecordingQtCanvas canvas(painter);
  // The last argument asks for the large card, whose caption may grow beyond size 13 up to 20. The
  // first drawing had to stay within 13.
  DrawCard(kpi, canvas, TRect{0, 0, 400, 250}, true);
  EXPECT_NE(canvas.FindText("Lambing"), nullptr);
  EXPECT_EQ(canvas.FindText("132"), nullptr);
  EXPECT_EQ(canvas.FindText(" %"), nullptr);
  const TRecordingQtCanvas::TText* large = canvas.FindText("Lambing");
  EXPECT_GT(large->Font.Size, 13);
  EXPECT_LE(large->Font.Size, 20);
}

TEST_F(ZelkPagesTest, TheDetailWindow) {
  TZelkKpi kpi;
  FillCard(kpi);
  TfrmZELKPopUp window(kpi, &F.HillPlan(), ZelkLogo(), ZelkLogo());
  TFrameZELKDetail& detail = window.Detail();
  EXPECT_EQ(window.width(), 600);
  EXPECT_EQ(window.windowTitle().toStdString(), "Lambing Percentage");
  EXPECT_EQ(window.height(), detail.RequiredHeight() + 100);
  // The button stays centred: when the window grows from 600 to 800 it moves by half the
  // difference, from 250 to 350.
  EXPECT_EQ(window.btnOK->x(), 250);
  GrabWidget(window, 800, window.height(), "zelk_detail_wide");
  EXPECT_EQ(window.btnOK->x(), 350);
  // Each section has a heading, its rows and one row of space. From 8, a heading, two lines of
  // description and the space lead to 12; three equation rows lead to 17; both reports share row
  // 18, which leads to 20; three links end the page at 24 rows.
  EXPECT_EQ(detail.DescRow(), 8);
  EXPECT_EQ(detail.CalcRow(), 12);
  EXPECT_EQ(detail.ReportRow(), 17);
  EXPECT_EQ(detail.LinkRow(), 20);
  EXPECT_EQ(detail.QuorReport->GetGroups(0).Data().RowCount(), 24);

  TReportCell cell(nullptr);
  // Hands out the same cell each time, so each expectation reads its value before the next call.
  const auto get = [&](int ACol, int ARow) -> TReportCell& {
    cell.Reset();
    cell.SetCol(ACol);
    cell.SetRow(ARow);
    detail.DataCell(cell);
    return cell;
  };
  EXPECT_EQ(get(0, 8).Text(), "What is it?");
  EXPECT_EQ(get(0, 9).TextColor(), 0x808080u);
  EXPECT_EQ(get(0, 12).Text(), "How is it calculated?");
  EXPECT_EQ(get(1, 13).Frame().Top().Color(), 0xE0E0E0u);
  EXPECT_TRUE(get(1, 13).Frame().Top().Visible());
  EXPECT_FALSE(get(1, 14).Frame().Top().Visible());  // the same group: one box
  EXPECT_TRUE(get(1, 14).Frame().Bottom().Visible());
  EXPECT_TRUE(get(1, 15).Frame().Top().Visible());
  EXPECT_EQ(get(0, 17).Text(), "Which Tovrel reports give more insight?");
  // Reports stand side by side in one row: the second is in column 2, and column 4 is a slot that
  // this card leaves empty.
  EXPECT_EQ(get(2, 18).Text(), "Reproduction");
  EXPECT_TRUE(get(2, 18).Underline());
  EXPECT_EQ(get(0, 20).Text(), "Learn More");
  EXPECT_EQ(get(0, 21).Text(), "Knowledge Hub");
  GrabWidget(window, 600, window.height(), "zelk_detail");

  TFakeShellOpener opener;
  // Clicks all three links. Only the web address may reach the opener, and the other two must be
  // ignored without an error.
  for (int row = 21; row <= 23; ++row) detail.DataClick(0, row);
  EXPECT_EQ(opener.Opened, std::vector<std::string>{"https://example.org/hub"});
  EXPECT_TRUE(detail.IsLinkCell(0, 21));
  EXPECT_FALSE(detail.IsLinkCell(0, 22));

  // An empty report slot keeps the window open; the second title closes it with index 1.
  int closed = 0;
  detail.OnClose = [&closed] { ++closed; };
  detail.DataClick(4, 18);
  // -1 means that no report has been chosen.
  EXPECT_EQ(detail.ReportIndex(), -1);
  EXPECT_EQ(closed, 0);
  detail.DataClick(2, 18);
  EXPECT_EQ(detail.ReportIndex(), 1);
  EXPECT_EQ(closed, 1);
}

TEST_F(ZelkPagesTest, AChosenReportShowsItsViewForItsObject) {
  TFakeDialogRunner dialogs;
  TFrameZELK frame;
  std::vector<std::pair<TUndoObject*, std::string>> shown;
  // Records each request for a view instead of opening one, so the test can check both the object
  // and the view's name.
  frame.OnShowView = [&shown](TUndoObject* AObject, const std::string& AView) { shown.emplace_back(AObject, AView); };
  frame.SetSelObject(F.Hill);
  const TZelkKpi& first = frame.GetData().GetGroup(0).GetKPI(0);
  // The answer has to be ready before the click, because the click runs the dialog and waits for
  // its result.
  dialogs.Answer("TfrmZELKPopUp", TModalResult::mrOK);
  frame.DataClick(first.Col, first.Row);
  EXPECT_EQ(dialogs.Shown(), std::vector<std::string>{"TfrmZELKPopUp"});
  EXPECT_TRUE(shown.empty());  // closed with OK: no report chosen

  TZkReport whole;
  whole.Title = "Profit & Loss";
  // A report without a species or the reproduction flag leads to the farm itself.
  EXPECT_EQ(ZelkReportTarget(whole, F.HillPlan()), F.Hill);
  // Both enterprises are sheep and the trading one is added first, so a search that looked at the
  // species alone could stop at the wrong one.
  TEnterprise& trading = TFinanceReportFarm::AddEnterprise(F.HillPlan(), spSheep, "Trading");
  TEnterprise& breeding = TFinanceReportFarm::AddEnterprise(F.HillPlan(), spSheep, "Breeding");
  F.AddMob(trading, "Lambs", {300, 300, 30});
  TTestMob& ewes = F.AddMob(breeding, "Flock", {500, 500, 60});
  // Of the two mobs added here only this one gets a mating. The assertions below make sure that
  // the enterprises really differ in breeding before the target is judged.
  ewes.GetMatings()->AddMating()->SetMateDate(static_cast<int>(EncodeDate(2024, 4, 10)));
  ASSERT_FALSE(trading.GetIsBreeding());
  ASSERT_TRUE(breeding.GetIsBreeding());
  TZkReport repro;
  repro.SetSpecies(spSheep);
  repro.IsRepro = true;
  EXPECT_EQ(ZelkReportTarget(repro, F.HillPlan()), &breeding);
  // No enterprise matches deer, so there is no target, rather than a fallback to the farm.
  repro.SetSpecies(spDeer);
  EXPECT_EQ(ZelkReportTarget(repro, F.HillPlan()), nullptr);

  // Through the page: a report of a card shows its view for its object.
  for (int k = 0; k < frame.GetData().GetGroup(0).Count(); ++k) {
    const TZelkKpi& kpi = frame.GetData().GetGroup(0).GetKPI(k);
    // Takes the first card whose first report is for the whole farm, since its expected object is
    // then known to be the farm.
    if (kpi.Reports.Count() == 0 || !kpi.Reports.GetReport(0).WholeFarm) continue;
    frame.ShowReport(kpi.Col, kpi.Row, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, F.Hill);
    EXPECT_EQ(shown[0].second, kpi.Reports.GetReport(0).Title);
    // The list of shown views is never cleared, so a second card would break the check for exactly
    // one entry.
    break;
  }
}

TEST_F(ZelkPagesTest, TheHandOnlyOverACardsCorner) {
  TFrameZELK frame;
  frame.SetSelObject(F.Hill);
  // Grabbing gives the page its size first, so the cell rectangles read below belong to a page of
  // 1200 by 900.
  GrabWidget(frame, 1200, 900, "zelk_cursor");
  const TZelkKpi& first = frame.GetData().GetGroup(0).GetKPI(0);
  const TRect card = frame.QuorReport->GetBand(0, btData)->GetCellRect(first.Col, first.Row, false);
  // Two pixels inside the card's upper left corner, where the hand is expected.
  frame.GridMouseMove(card.Left + 2, card.Top + 2);
  EXPECT_EQ(frame.QuorReport->PaintPanel().cursor().shape(), Qt::PointingHandCursor);
  // The group's caption in column 0 is no card, so the cursor has to go back to the arrow after
  // the hand.
  const TRect caption = frame.QuorReport->GetBand(0, btData)->GetCellRect(0, 0, false);
  frame.GridMouseMove(caption.Left + 2, caption.Top + 2);
  EXPECT_EQ(frame.QuorReport->PaintPanel().cursor().shape(), Qt::ArrowCursor);
}

}  // namespace zelk_pages_test
