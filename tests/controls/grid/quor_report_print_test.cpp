// The report as pages: pagination on a 72 pixels-per-inch canvas (one pixel a point), the page count, the printer.
#include "controls/grid/quor_report.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/canvas/qt/qt_canvas.h"
#include "platform/printer/qt/qt_printer.h"
#include "support/fake_printer.h"
#include "support/qt/widget_grab.h"

namespace {

// What the drawing pass painted: per band type, each cell of column 0 with its page, row, top and flags.
struct TPrintedCell {
  int Group, Page, Row, Top, PageTot;
  bool FirstRow, LastRow;
};

struct TPrintHost {
  std::map<int, std::vector<TPrintedCell>> Cells;  // band type -> cells in order
  int NewPages = 0;

  void Attach(TQuorReport& AReport) {
    AReport.Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) { ACell.SetOwnerDraw(true); };
    AReport.Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) {
      if (ACell.Col() == 0)
        Cells[ACell.BandType()].push_back(TPrintedCell{ACell.Group(), ACell.PageNum(), ACell.Row(), ACell.Top(),
                                                       ACell.PageTot(), ACell.FirstRow(), ACell.LastRow()});
    };
    AReport.OnNewPage = [this](TQuorReport&, TPrintInfo&) { ++NewPages; };
  }
  // The data rows of a group on each page.
  std::map<int, std::vector<int>> RowsByPage(int AGroup = 0) const {
    std::map<int, std::vector<int>> pages;
    const auto found = Cells.find(btData);
    if (found != Cells.end())
      for (const TPrintedCell& cell : found->second)
        if (cell.Group == AGroup) pages[cell.Page].push_back(cell.Row);
    return pages;
  }
  const TPrintedCell* First(TBandType AType, int AGroup) const {
    const auto found = Cells.find(AType);
    if (found == Cells.end()) return nullptr;
    for (const TPrintedCell& cell : found->second)
      if (cell.Group == AGroup) return &cell;
    return nullptr;
  }
};

// Page header, footer and continued rows of 10 points, one 14-point column-header row, ARows data rows of 14
// points, pre-group gap 20 points.
void SetUpPrintReport(TQuorReport& AReport, TPrintHost& AHost, int ARows, int AGroups = 1) {
  AReport.SetGroupCount(AGroups);
  for (TBandType type : {btPageHeader, btPageFooter, btContinued}) AReport.GlobalBand(type).SetRowCount(1);
  AReport.ColHeader().SetRowCount(1);
  AReport.Data().SetRowCount(ARows);
  for (int g = 0; g < AGroups; ++g) AReport.GetGroups(g).FootNote().SetRowCount(0);
  AHost.Attach(AReport);
}

// Draws the report on a page of 500 × AHeight pixels at 72 pixels per inch.
void PrintOnPaper(TQuorReport& AReport, int AHeight = 1000) {
  QImage image(500, AHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  TQtCanvas canvas(painter, 72);
  AReport.PrintToCanvas(canvas, TRect{0, 0, 500, AHeight});
}

std::vector<int> Range(int AFrom, int ATo) {
  std::vector<int> rows;
  for (int r = AFrom; r <= ATo; ++r) rows.push_back(r);
  return rows;
}

TEST(ReportPrint, RowsPageBreaksAndRepeatedHeaders) {
  TQuorReport report;
  TPrintHost host;
  SetUpPrintReport(report, host, 100);
  PrintOnPaper(report);
  const auto pages = host.RowsByPage();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages.at(1), Range(0, 67));
  EXPECT_EQ(pages.at(2), Range(68, 99));
  const std::vector<TPrintedCell>& data = host.Cells[btData];
  EXPECT_TRUE(data[0].FirstRow);
  EXPECT_TRUE(data[67].LastRow);
  EXPECT_FALSE(data[66].LastRow);
  EXPECT_TRUE(data[68].FirstRow);
  EXPECT_FALSE(data[69].FirstRow);
  EXPECT_FALSE(data[99].LastRow);
  // Page header 10, half the gap 10: the column header at 20, the first row at 34.
  EXPECT_EQ(host.First(btColHeader, 0)->Top, 20);
  EXPECT_EQ(data[0].Top, 34);
  // Page 2: header, continued band, column header again.
  ASSERT_EQ(host.Cells[btContinued].size(), 1u);
  EXPECT_EQ(host.Cells[btContinued][0].Page, 2);
  EXPECT_EQ(host.Cells[btContinued][0].Top, 10);
  ASSERT_EQ(host.Cells[btColHeader].size(), 2u);
  EXPECT_EQ(host.Cells[btColHeader][1].Page, 2);
  EXPECT_EQ(data[68].Top, 34);
  // The page footer stands at the page bottom and knows the page count.
  ASSERT_EQ(host.Cells[btPageFooter].size(), 2u);
  for (const TPrintedCell& footer : host.Cells[btPageFooter]) {
    EXPECT_EQ(footer.PageTot, 2);
    EXPECT_EQ(footer.Top, 990);
  }
  EXPECT_EQ(host.NewPages, 1);  // the drawing pass only
  EXPECT_FALSE(report.Busy());
}

TEST(ReportPrint, PagesOfLongerReportsAndTitles) {
  {
    TQuorReport report;
    TPrintHost host;
    SetUpPrintReport(report, host, 150);
    PrintOnPaper(report);
    const auto pages = host.RowsByPage();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages.at(1).size(), 68u);
    EXPECT_EQ(pages.at(2).size(), 68u);
    EXPECT_EQ(pages.at(3).size(), 14u);
  }
  TQuorReport report;
  TPrintHost host;
  SetUpPrintReport(report, host, 100);
  report.Title().SetRowCount(1);
  report.SubTitle().SetRowCount(1);
  PrintOnPaper(report);
  EXPECT_EQ(host.RowsByPage().at(1), Range(0, 64));
  EXPECT_EQ(host.First(btTitle, 0)->Top, 10);
  EXPECT_EQ(host.First(btSubTitle, 0)->Top, 35);
}

TEST(ReportPrint, GroupGapsAndNewPages) {
  struct TCase {
    const char* name;
    bool skipFirst;
    bool newPage;
    int group1Page, group1Top;
  };
  // Group 0: column header at 20, two rows to 62; group 1 after its whole gap at 82.
  const TCase kCases[] = {
      {"later groups get their whole gap", false, false, 1, 82},
      {"a group with NewPage starts a page", false, true, 2, 10},
      {"group 0 not printed: group 1 is not first", true, false, 1, 30},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TQuorReport report;
    TPrintHost host;
    SetUpPrintReport(report, host, 2, 2);
    report.GetGroups(0).SetIncludeWhenPrinting(!c.skipFirst);
    report.GetGroups(1).SetNewPage(c.newPage);
    PrintOnPaper(report);
    const TPrintedCell* header = host.First(btColHeader, 1);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Page, c.group1Page);
    EXPECT_EQ(header->Top, c.group1Top);
    EXPECT_EQ(host.First(btColHeader, 0) == nullptr, c.skipFirst);
  }
}

TEST(ReportPrint, SubReportGroupsGetHalfTheirGap) {
  TQuorReport report;
  TPrintHost host;
  SetUpPrintReport(report, host, 2);
  TQuorReport sub;
  TPrintHost subHost;
  sub.SetGroupCount(2);
  sub.ColHeader().SetRowCount(1);
  sub.Data().SetRowCount(2);
  for (int g = 0; g < 2; ++g) sub.GetGroups(g).FootNote().SetRowCount(0);
  subHost.Attach(sub);
  report.AddSubReport(&sub);
  PrintOnPaper(report);
  // The parent's table ends at 62; the sub-report's titles keep its group 0's gap (20), its first group half (10).
  EXPECT_EQ(subHost.First(btColHeader, 0)->Top, 92);
  // Its second group: 92 + 14 + 28 + half of 20.
  EXPECT_EQ(subHost.First(btColHeader, 1)->Top, 144);
  EXPECT_EQ(host.Cells[btPageHeader].size(), 1u);  // a sub-report draws no page furniture of its own
  EXPECT_TRUE(subHost.Cells[btPageHeader].empty());
}

TEST(ReportPrint, StartOfAGroupStaysWithItsRows) {
  // Page 200 high: header 10, half gap 10, column header 14, footer 10: room for 10 rows of 14 but not 15.
  {
    TQuorReport report;
    TPrintHost host;
    SetUpPrintReport(report, host, 20);
    report.Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) {
      ACell.SetOwnerDraw(true);
      if (ACell.BandType() == btData && ACell.Row() == 0 && ACell.Col() == 0) ACell.SetRowSpan(15);
    };
    PrintOnPaper(report, 200);
    EXPECT_EQ(host.First(btColHeader, 0)->Page, 1);
    EXPECT_EQ(host.First(btData, 0)->Page, 1);
  }
  // A second group whose header and first row do not fit moves to the next page, unless IsTovrel.
  for (const bool tovrel : {false, true}) {
    SCOPED_TRACE(tovrel);
    TQuorReport report;
    TPrintHost host;
    SetUpPrintReport(report, host, 8, 2);
    report.GetGroups(1).Data().SetRowCount(1);
    report.SetIsTovrel(tovrel);
    PrintOnPaper(report, 200);
    // Group 0 ends at 20 + 14 + 8 × 14 = 146; group 1 would need 146 + 20 + 14 + 10 + 14 = 204.
    EXPECT_EQ(host.First(btColHeader, 1)->Page, tovrel ? 1 : 2);
  }
}

TEST(ReportPrint, ReportFootnoteMovesWhenItDoesNotFit) {
  struct TCase {
    int rows;
    int page, top;
  };
  // 60 rows end at 34 + 840 = 874: the footnote follows its gap of 20. 67 rows end at 972: 972 + 20 + 10 + 10 > 1000
  // drops the gap, 972 + 10 + 10 fits. 68 rows end at 986: 986 + 10 + 10 > 1000 moves it to page 2 under the header.
  const TCase kCases[] = {{60, 1, 894}, {67, 1, 972}, {68, 2, 10}};
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.rows);
    TQuorReport report;
    TPrintHost host;
    SetUpPrintReport(report, host, c.rows);
    report.FootNote().SetRowCount(1);
    PrintOnPaper(report);
    const TPrintedCell* note = nullptr;
    for (const TPrintedCell& cell : host.Cells[btFootNote]) note = &cell;
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Page, c.page);
    EXPECT_EQ(note->Top, c.top);
  }
}

TEST(ReportPrint, PageCountAndPrinterFailures) {
  TQuorReport report;
  TPrintHost host;
  SetUpPrintReport(report, host, 100);
  // 72 pixels per inch on a page of 500 × 1000: as on the canvas above.
  TFakePrinter printer(500, 1000, 72);
  EXPECT_EQ(report.PageCount(printer), 2);
  EXPECT_TRUE(printer.Steps.empty());  // counting starts no job
  EXPECT_EQ(host.NewPages, 0);
  EXPECT_TRUE(host.Cells.empty());

  report.SetJobName("Stock");
  report.Print(printer);
  EXPECT_EQ(printer.Title, "Stock");
  EXPECT_EQ(printer.Steps, (std::vector<std::string>{"Begin", "NewPage", "End"}));
  EXPECT_EQ(host.NewPages, 1);

  TFakePrinter missing(500, 1000, 72);
  missing.FailPageSize = true;
  EXPECT_EQ(report.PageCount(missing), 0);
  EXPECT_FALSE(report.Busy());

  TFakePrinter broken(500, 1000, 72);
  broken.FailNewPage = true;
  EXPECT_THROW(report.Print(broken), TPrinterError);
  EXPECT_FALSE(report.Busy());
  EXPECT_EQ(broken.Steps.back(), "End");
  EXPECT_FALSE(broken.Printing());

  TFakePrinter refusing(500, 1000, 72);
  refusing.RefuseBegin = true;
  EXPECT_THROW(report.Print(refusing), TPrinterError);
  EXPECT_FALSE(report.Busy());
}

int PdfPages(const std::string& AFile) {
  std::ifstream in(AFile, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int pages = 0;
  for (size_t at = pdf.find("/Type"); at != std::string::npos; at = pdf.find("/Type", at + 1)) {
    size_t next = at + 5;
    while (next < pdf.size() && std::isspace(static_cast<unsigned char>(pdf[next]))) ++next;
    if (pdf.compare(next, 5, "/Page") == 0 && (next + 5 >= pdf.size() || pdf[next + 5] != 's')) ++pages;
  }
  return pages;
}

TEST(ReportPrint, PdfHasAsManyPagesAsCounted) {
  TQuorReport report;
  TPrintHost host;
  SetUpPrintReport(report, host, 300);
  report.Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) { ACell.SetText(std::to_string(ACell.Row())); };
  const std::string file = (std::filesystem::path(TestScratchFolder()) / "report_pages.pdf").string();
  int counted = 0;
  {
    TQtPrinter printer(file);
    counted = report.PageCount(printer);
    report.Print(printer);
  }
  EXPECT_GT(counted, 1);
  EXPECT_EQ(PdfPages(file), counted);
  std::filesystem::remove(file);
}

}  // namespace
