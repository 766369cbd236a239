// A demo report for a person to look at (two groups, spans, footnotes, a plot group drawn by the host), on the
// screen as PNG, on paper as PDF, and as text and HTML files compared with golden files; pixel probes of the
// background, the border, fading, the tabs and a paint while the report is busy.
#include "controls/grid/quor_report.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLayout>
#include <QPainter>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_tab_control.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/printer/qt/qt_printer.h"
#include "support/fake_clipboard.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

constexpr TColour kDemoBorder = RGBColor(200, 0, 0);
constexpr TColour kDemoBack1 = RGBColor(0, 0, 160);
constexpr TColour kDemoBack2 = RGBColor(252, 252, 252);

// Group 0: sheep classes with a column header, five rows (one caption spanning two columns) and a total; group 1: a
// plot of one row drawn by the host. A title, a group footnote and a report footnote.
void BuildDemoReport(TQuorReport& AReport) {
  AReport.SetGroupCount(2);
  AReport.SetBorderColor(kDemoBorder);
  AReport.SetBackColor1(kDemoBack1);
  AReport.SetBackColor2(kDemoBack2);
  AReport.Title().SetRowCount(1);
  AReport.Title().SetColCount(1);
  AReport.FootNote().SetColCount(1);
  AReport.FootNote().SetRowCount(1);
  TQuorReportGroup& sheep = AReport.GetGroups(0);
  sheep.SetCaption("Sheep");
  sheep.GroupHeader().SetRowCount(1);
  sheep.ColHeader().SetRowCount(1);
  sheep.ColHeader().SetColCount(4);
  sheep.Data().SetRowCount(5);
  sheep.Data().SetColCount(4);
  sheep.Total().SetRowCount(1);
  sheep.Total().SetColCount(4);
  sheep.FootNote().SetRowCount(1);
  sheep.FootNote().SetColCount(1);
  TQuorReportGroup& plot = AReport.GetGroups(1);
  plot.SetCaption("Growth");
  plot.SetIsPlot(true);
  plot.SetMinPlotAspectRatio(3);
  plot.GroupHeader().SetRowCount(1);
  plot.Data().SetRowCount(1);
  plot.Data().SetColCount(1);
  plot.FootNote().SetRowCount(0);

  static const char* const kClasses[] = {"Ewes", "Hoggets", "Rams", "Lambs", "Wethers"};
  AReport.Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) {
    const int r = ACell.Row();
    const int c = ACell.Col();
    switch (ACell.BandType()) {
      case btColHeader: {
        static const char* const kHeads[] = {"Class", "Opening", "Sales", "Closing"};
        ACell.SetText(kHeads[c]);
        if (c == 0) ACell.SetColWidth(2);
        break;
      }
      case btData:
        if (ACell.Group() == 1) {
          ACell.SetOwnerDraw(true);
          break;
        }
        if (c == 0) {
          ACell.SetColWidth(2);
          ACell.SetAlignment(caLeft);
          ACell.SetText(kClasses[r]);
          if (r == 3) ACell.SetColSpan(2);
        } else {
          ACell.SetAlignment(caRight);
          ACell.SetAsInteger(c == 1 ? 1000 + 250 * r : c == 2 ? 100 + 10 * r : 900 + 240 * r);
        }
        break;
      case btTotal:
        ACell.SetText(c == 0 ? "Total" : std::to_string(c * 1000));
        if (c == 0) ACell.SetColWidth(2);
        break;
      default:
        break;
    }
  };
  // The group's footnote band would take the report's footnote callback: it gets its own.
  sheep.FootNote().Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) { ACell.SetText("Sales at the farm gate"); };
  AReport.Title().Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) { ACell.SetText("Stock reconciliation"); };
  AReport.FootNote().Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) {
    ACell.SetText("Numbers are head.");
  };
  // The plot: a rising line on white.
  plot.Data().Events().OnDrawCell = [](TQuorReport& AReport, TReportCellDraw& ACell) {
    TQtCanvas& canvas = *ACell.Canvas();
    canvas.SetBrushColour(AReport.ProcessColor(clWhite));
    canvas.FillRect(ACell.AsRect());
    canvas.SetPenColour(AReport.ProcessColor(RGBColor(0, 128, 0)));
    canvas.SetPenWidth(2);
    canvas.MoveTo(ACell.Left() + 10, ACell.Bottom() - 10);
    canvas.LineTo(ACell.Right() - 10, ACell.Top() + 10);
    canvas.SetPenWidth(1);
  };
}

QImage PaintDemo(TQuorReport& AReport, int AWidth, int AHeight, const std::string& AName) {
  AReport.setAttribute(Qt::WA_DontShowOnScreen);
  AReport.resize(AWidth, AHeight);
  AReport.show();
  if (AReport.layout()) AReport.layout()->activate();
  QApplication::processEvents();
  AReport.Invalidate();
  QImage scratch(AWidth, AHeight, QImage::Format_RGB32);
  AReport.render(&scratch);
  return GrabWidget(AReport, AWidth, AHeight, AName);
}

QColor DemoQColor(TColour AColor) { return QColor(AColor & 0xFF, (AColor >> 8) & 0xFF, (AColor >> 16) & 0xFF); }

std::string DemoFileText(const std::string& APath) {
  std::ifstream in(APath, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ReportDemo, ScreenBorderAndGradient) {
  TQuorReport report;
  BuildDemoReport(report);
  const QImage image = PaintDemo(report, 640, 480, "report_demo");
  const QPoint at = report.PaintPanel().mapTo(&report, QPoint(0, 0));
  // Group 0 is shown: header 26, column header 18 + 1, five rows and a total of 18, footnote 13 at the bottom.
  EXPECT_EQ(report.Height1(), 26);
  EXPECT_EQ(report.Height2(), 19);
  const int tableBottom = 26 + 19 - 1 + 6 * 18;
  EXPECT_EQ(PixelAt(image, at.x() + 300, at.y()), DemoQColor(kDemoBorder));
  EXPECT_EQ(PixelAt(image, at.x(), at.y() + 100), DemoQColor(kDemoBorder));
  EXPECT_EQ(PixelAt(image, at.x() + report.Width1() - 1, at.y() + 100), DemoQColor(kDemoBorder));
  // The footnote below stays outside the box: no closing line at the table's bottom.
  EXPECT_NE(PixelAt(image, at.x() + 300, at.y() + tableBottom), DemoQColor(kDemoBorder));
  // Below the table: 64 upright bands from BackColor1 at the left to BackColor2 at the right.
  const int y = at.y() + tableBottom + 20;
  EXPECT_EQ(PixelAt(image, at.x() + 2, y), DemoQColor(kDemoBack1));
  const QColor right = PixelAt(image, at.x() + report.Width1() - 2, y);
  EXPECT_GT(right.blue(), 240);
  EXPECT_GT(right.red(), 240);
  EXPECT_LT(PixelAt(image, at.x() + 320, y).red(), right.red());
  EXPECT_GT(PixelAt(image, at.x() + 320, y).red(), 0);
}

TEST(ReportDemo, FadedReportAndBusyPaint) {
  TQuorReport report;
  BuildDemoReport(report);
  report.SetBorderColor(clBlack);
  report.SetFaded(true);
  const QImage image = PaintDemo(report, 640, 480, "report_demo_faded");
  const QPoint at = report.PaintPanel().mapTo(&report, QPoint(0, 0));
  EXPECT_EQ(PixelAt(image, at.x() + 300, at.y()), QColor(204, 204, 204));
  EXPECT_EQ(CountPixels(image, image.rect(), QColor(0, 0, 0)), 0);

  // While the report prints, its screen shows the panel's colour alone.
  report.SetFaded(false);
  int busyPaints = 0;
  report.OnNewPage = [&busyPaints](TQuorReport& AReport, TPrintInfo&) {
    QImage during(AReport.width(), AReport.height(), QImage::Format_RGB32);
    AReport.render(&during);
    const QPoint at = AReport.PaintPanel().mapTo(&AReport, QPoint(0, 0));
    const QRect panel(at, AReport.PaintPanel().size());
    EXPECT_EQ(CountOtherPixels(during, panel, DemoQColor(kDemoBack1)), 0);
    ++busyPaints;
  };
  QImage paper(400, 120, QImage::Format_RGB32);
  QPainter painter(&paper);
  TQtCanvas canvas(painter, 72);
  report.PrintToCanvas(canvas, TRect{0, 0, 400, 120});
  EXPECT_GT(busyPaints, 0);
  EXPECT_FALSE(report.Busy());
}

TEST(ReportDemo, TabCaptionsInTheGroupsColour) {
  TQuorReport report;
  BuildDemoReport(report);
  report.GetGroups(0).SetTabTextColor(RGBColor(255, 255, 0));
  report.GetGroups(1).SetTabTextColor(RGBColor(0, 255, 0));
  report.SetPaging(rpTab);
  const QImage image = PaintDemo(report, 640, 480, "report_demo_tabs");
  const TQuorTabControl& tabs = report.TabControl();
  ASSERT_TRUE(tabs.isVisible());
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const QRect tab = tabs.tabRect(i).translated(tabs.mapTo(&report, QPoint(0, 0)));
    const QColor ink = i == 0 ? QColor(255, 255, 0) : QColor(0, 255, 0);
    // The caption's glyphs are smoothed: ink is a pixel near the tab text colour.
    auto inkIn = [&image, &ink](const QRect& ARect) {
      int count = 0;
      for (int y = ARect.top(); y <= ARect.bottom(); ++y)
        for (int x = ARect.left(); x <= ARect.right(); ++x) {
          const QColor pixel = PixelAt(image, x, y);
          if (std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green()) +
                  std::abs(pixel.blue() - ink.blue()) < 90)
            ++count;
        }
      return count;
    };
    EXPECT_GT(inkIn(tab), 10);
    // Centred: as much ink left of the middle as right of it, within a few pixels' worth.
    const QRect left(tab.left(), tab.top(), tab.width() / 2, tab.height());
    const QRect right(tab.left() + tab.width() / 2, tab.top(), tab.width() - tab.width() / 2, tab.height());
    EXPECT_NEAR(inkIn(left), inkIn(right), 12);
    EXPECT_EQ(PixelAt(image, tab.left() + 1, tab.top() + 1), DemoQColor(kDemoBack1));
  }
}

TEST(ReportDemo, FilesMatchTheGoldenFiles) {
  TQuorReport report;
  BuildDemoReport(report);
  const std::filesystem::path folder(TestScratchFolder());
  const std::string csv = (folder / "tovrel_demo_report.csv").string();
  const std::string html = (folder / "tovrel_demo_report.html").string();
  {
    std::ofstream file(csv, std::ios::binary);
    report.ExportToFile(file, "Demo farm", false, "Printed by Tovrel");
  }
  {
    std::ofstream file(html, std::ios::binary);
    report.ExportToHTML(file);
  }
  const std::string data = std::string(TOVREL_TEST_DATA) + "/controls/grid/";
  EXPECT_EQ(DemoFileText(csv), DemoFileText(data + "demo_report.csv"));
  EXPECT_EQ(DemoFileText(html), DemoFileText(data + "demo_report.html"));
  std::filesystem::remove(csv);
  std::filesystem::remove(html);

  TFakeClipboard clipboard;
  report.CopyTextToClipboard("Demo farm", "");
  EXPECT_EQ(clipboard.GetText(),
            "Demo farm\r\n\r\nStock reconciliation\r\nClass\tOpening\tSales\tClosing\r\nEwes\t1000\t100\t900\r\n"
            "Hoggets\t1250\t110\t1140\r\nRams\t1500\t120\t1380\r\nLambs\t\t130\t1620\r\nWethers\t2000\t140\t1860\r\n"
            "Total\t1000\t2000\t3000\r\nSales at the farm gate\r\n\r\n\r\nNumbers are head.");
}

TEST(ReportDemo, PrintedToPdf) {
  TQuorReport report;
  BuildDemoReport(report);
  const std::string file = WriteTestPng(QImage(1, 1, QImage::Format_RGB32), "report_demo_pdf_folder");
  const std::string pdf = std::filesystem::path(file).replace_filename("report_demo.pdf").string();
  std::filesystem::remove(file);
  {
    TQtPrinter printer(pdf);
    EXPECT_EQ(report.PageCount(printer), 1);
    report.Print(printer);
  }
  EXPECT_EQ(DemoFileText(pdf).substr(0, 4), "%PDF");
}

}  // namespace
