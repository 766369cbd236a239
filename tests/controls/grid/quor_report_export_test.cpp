// The report's contents as clipboard values, tab text, comma-separated lines and strings, HTML and band pictures.
#include "controls/grid/quor_report.h"

#include <gtest/gtest.h>

#include <QImage>

#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_clipboard.h"

namespace {

// A host whose bands answer from tables: texts per (group, band type, row), one string per column.
struct TExportHost {
  std::map<std::tuple<int, int, int>, std::vector<std::string>> Rows;
  std::string Title;
  std::string SubTitle;
  std::vector<std::string> Notes;  // the report's footnote rows

  // The handlers keep this host's address, so the host has to stay in place for as long as the
  // report asks for cells. They read the tables at the moment of asking: a string changed after
  // this call shows up in the next export.
  void Attach(TQuorReport& AReport) {
    AReport.Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
      // A row without an entry, or a column past the end of its strings, gets no SetText here, so
      // bands a test never filled add no text of the host's.
      const auto row = Rows.find({ACell.Group(), ACell.BandType(), ACell.Row()});
      if (row != Rows.end() && ACell.Col() < static_cast<int>(row->second.size()))
        ACell.SetText(row->second[static_cast<size_t>(ACell.Col())]);
    };
    // Row and column are ignored: each cell of the title receives the same string, and an empty
    // Title stands for a report without one.
    AReport.Title().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { ACell.SetText(Title); };
    AReport.SubTitle().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { ACell.SetText(SubTitle); };
    AReport.FootNote().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
      if (ACell.Row() < static_cast<int>(Notes.size())) ACell.SetText(Notes[static_cast<size_t>(ACell.Row())]);
    };
  }
  // Rows of one band of a group; the band gets the row count and the widest row's column count.
  void SetBand(TQuorReport& AReport, int AGroup, TBandType AType, const std::vector<std::vector<std::string>>& ARows) {
    // The band pointer is used unchecked, so the group has to exist already: SetUpExportReport
    // comes first in the tests.
    TQuorReportBand& band = *AReport.GetBand(AGroup, AType);
    band.SetRowCount(static_cast<int>(ARows.size()));
    // Starting from 1 leaves a band one column wide even when ARows is empty or holds empty rows.
    size_t cols = 1;
    for (size_t r = 0; r < ARows.size(); ++r) {
      // Replaces the row's earlier strings. Entries of a longer earlier call stay in the table,
      // but the row count set above puts them out of the band's range.
      Rows[{AGroup, AType, static_cast<int>(r)}] = ARows[r];
      cols = std::max(cols, ARows[r].size());
    }
    band.SetColCount(static_cast<int>(cols));
  }
};

// A report of AGroups groups whose own footnote bands have no rows (they would take the report's footnote).
void SetUpExportReport(TQuorReport& AReport, TExportHost& AHost, int AGroups) {
  // The groups have to be created before the loop can reach their footnote bands.
  AReport.SetGroupCount(AGroups);
  for (int g = 0; g < AGroups; ++g) AReport.GetGroups(g).FootNote().SetRowCount(0);
  AHost.Attach(AReport);
}

// Writes into a string stream, so the tests compare the text with plain "\n" line ends, whereas
// the clipboard text uses "\r\n".
std::string FileText(TQuorReport& AReport, const std::string& ACaption = {}, bool ADataOnly = false,
                     const std::string& AFooter = {}) {
  std::ostringstream out;
  AReport.ExportToFile(out, ACaption, ADataOnly, AFooter);
  return out.str();
}

TEST(ReportExport, CommaSeparatedLines) {
  struct TCase {
    const char* name;
    std::vector<std::string> cells;
    std::string line;  // empty: no line at all
  };
  // Commas go before a field is judged: "1,234" becomes 1234 and counts as a number, while "a,b"
  // becomes ab and is quoted. Leading empty fields keep their commas so that later fields stay in
  // their columns; empty ones at the end vanish.
  const TCase kCases[] = {
      {"number, text, negative, empty", {"12.5", "Ewes", "-3", ""}, "12.5,\"Ewes\",-3"},
      {"commas removed, numbers bare", {"", "", "a,b", "1,234"}, ",,\"ab\",1234"},
      {"trailing empty fields dropped", {"x", "", ""}, "\"x\""},
      {"dash and point are bare", {"-", "."}, "-,."},
      {"all empty", {"", "", ""}, ""},
      {"quotes doubled", {"say \"hi\""}, "\"say \"\"hi\"\"\""},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TQuorReport report;
    TExportHost host;
    SetUpExportReport(report, host, 1);
    host.SetBand(report, 0, btData, {c.cells});
    // An all-empty row must not leave even a line end, so the newline is added just to a non-empty
    // expectation.
    EXPECT_EQ(FileText(report), c.line.empty() ? "" : c.line + "\n");
  }
}

TEST(ReportExport, TabTextOnTheClipboard) {
  // Declared ahead of both reports so that it outlives them; each copy replaces the text of the
  // one before.
  TFakeClipboard clipboard;
  {
    TQuorReport report;
    TExportHost host;
    SetUpExportReport(report, host, 1);
    host.Title = "T";
    host.SubTitle = "S";
    host.SetBand(report, 0, btData, {{"1", "2"}, {"", ""}});
    report.CopyTextToClipboard("C", "");
    // The caption is set off by a blank line, the title and subtitle are not. The second data row
    // is all empty and gives no line.
    EXPECT_EQ(clipboard.GetText(), "C\r\n\r\nT\r\nS\r\n1\t2\r\n");
  }
  TQuorReport report;
  TExportHost host;
  SetUpExportReport(report, host, 2);
  host.Title = "T";
  host.SetBand(report, 0, btData, {{"a"}});
  host.SetBand(report, 1, btData, {{"b"}});
  report.CopyTextToClipboard("", "F");
  // The empty subtitle leaves no line. One blank line parts the two groups and another precedes
  // the footer, which ends the text without a line end of its own.
  EXPECT_EQ(clipboard.GetText(), "T\r\na\r\n\r\nb\r\n\r\nF");

  // A group left out of exports is missing from the clipboard text and the CSV, but not from the file and the HTML.
  report.GetGroups(0).SetIncludeWhenExporting(false);
  report.CopyTextToClipboard("", "");
  // The blank line that parts the groups remains although nothing of group 0 is written before it;
  // the CSV below has neither that separator nor the title.
  EXPECT_EQ(clipboard.GetText(), "T\r\n\r\nb\r\n");
  EXPECT_EQ(report.CSV(), "b\r");
  EXPECT_EQ(FileText(report), "T\n\n\"a\"\n\n\"b\"\n");
  EXPECT_NE(report.HTML().find(">a</TD>"), std::string::npos);
  EXPECT_NE(report.HTML1().find(">a</TD>"), std::string::npos);
}

TEST(ReportExport, CommaTextAndStrings) {
  TQuorReport report;
  TExportHost host;
  SetUpExportReport(report, host, 2);
  host.SetBand(report, 0, btData, {{"1", "2"}});
  host.SetBand(report, 1, btData, {{"1", "2"}});
  report.FootNote().SetRowCount(1);
  host.Notes = {"N"};
  // Cells are joined by a comma and a space and each data row ends in "\r". A further "\r" parts
  // the groups and precedes the footnote, which has no line end.
  EXPECT_EQ(report.CSV(), "1, 2\r\r1, 2\r\rN");
  EXPECT_EQ(report.GetGroups(1).CSV(), "1, 2\r");

  host.SetBand(report, 1, btData, {{"", ""}, {"3", "4,5"}});
  std::vector<std::string> lines{"kept"};
  // Appends to the list, so the entry already there survives. This form joins with a bare comma,
  // keeps an all-empty row as ",", takes the comma out of "4,5", and leaves out group separators
  // and the report's footnote.
  report.GetCSV1(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"kept", "1,2", ",", "3,45"}));

  TQuorReport empty;
  TExportHost none;
  SetUpExportReport(empty, none, 3);
  // Three groups with nothing to write still leave the two separators between them.
  EXPECT_EQ(empty.CSV(), "\r\r");
}

TEST(ReportExport, DataOnlyFile) {
  TQuorReport report;
  TExportHost host;
  SetUpExportReport(report, host, 1);
  host.Title = "T";
  host.SubTitle = "S";
  host.SetBand(report, 0, btGroupHeader, {{"G"}});
  host.SetBand(report, 0, btColHeader, {{"A", "B"}});
  host.SetBand(report, 0, btData, {{"1", "2"}});
  host.SetBand(report, 0, btTotal, {{"3", "4"}});
  // SetUpExportReport took this band's rows away; the group's own footnote needs one back to
  // appear beside the report's.
  report.GetGroups(0).FootNote().SetRowCount(1);
  report.GetGroups(0).FootNote().Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) { ACell.SetText("g"); };
  report.FootNote().SetRowCount(1);
  host.Notes = {"N"};
  // Caption, title, subtitle, report footnote and footer are written bare, whereas text from the
  // group's bands is quoted.
  EXPECT_EQ(FileText(report, "C", false, "F"), "C\nT\nS\n\n\"G\"\n\"A\",\"B\"\n1,2\n3,4\n\"g\"\n\nN\n\nF\n");
  // Data-only keeps the title, data, total and report footnote, and drops the caption, subtitle,
  // both header bands, the group's footnote and the footer.
  EXPECT_EQ(FileText(report, "C", true, "F"), "T\n\n1,2\n3,4\n\nN\n");
}

TEST(ReportExport, CoveredCellsByForm) {
  TQuorReport report;
  TExportHost host;
  SetUpExportReport(report, host, 1);
  host.SetBand(report, 0, btData, {{"a", "b", "c"}, {"d", "e", "f"}});
  TQuorReportBand& data = report.GetGroups(0).Data();
  // Marks column 1 of row 0 as covered. The host still holds "b" for it, so its absence below
  // comes from the mark and not from missing text.
  data.AddSkip(1, 0, 0, 0);
  TFakeClipboard clipboard;
  report.CopyTextToClipboard("", "");
  // Tab text and the file keep an empty field for the covered cell, so "c" stays in the third
  // column. The CSV and HTML forms leave the cell out, which moves "c" to second place.
  EXPECT_EQ(clipboard.GetText(), "a\t\tc\r\nd\te\tf\r\n");
  EXPECT_EQ(FileText(report), "\"a\",,\"c\"\n\"d\",\"e\",\"f\"\n");
  EXPECT_EQ(report.CSV(), "a, c\rd, e, f\r");
  EXPECT_NE(report.HTML().find("<TD>a</TD><TD>c</TD></TR>"), std::string::npos);
}

TEST(ReportExport, HTMLGoldenText) {
  TQuorReport report;
  TExportHost host;
  SetUpExportReport(report, host, 1);
  host.SetBand(report, 0, btColHeader, {{"A", "B"}});
  host.SetBand(report, 0, btData, {{"1", "<2>"}});
  // Compared as a whole, so a change in attribute order or spacing fails too. The data text "<2>"
  // has to arrive escaped.
  const std::string golden =
      "<table border=0 cellpadding=0 cellspacing=0><tr><td bgcolor=\"#444444\" id=\"bgreporttable\"><table border=0 "
      "cellpadding=4 cellspacing=1 width=100% id=\"reporttable\"><tr bgcolor=\"#ffffff\" align=center><TH "
      "bgcolor=\"#c0c0c0\">A</TH><TH bgcolor=\"#c0c0c0\">B</TH></TR><tr bgcolor=\"#ffffff\" "
      "align=center><TD>1</TD><TD>&lt;2&gt;</TD></TR></table></td></tr></table>";
  EXPECT_EQ(report.HTML(), golden);
  std::ostringstream file;
  report.ExportToHTML(file);
  EXPECT_EQ(file.str(), golden + "\n");
}

TEST(ReportExport, HTMLCellAttributes) {
  TQuorReport report;
  TExportHost host;
  SetUpExportReport(report, host, 1);
  host.SetBand(report, 0, btColHeader, {{"a", "b", "c", "d", "e", "f"}});
  host.SetBand(report, 0, btTotal, {{"T", "x"}});
  host.SetBand(report, 0, btData, {{"p", "q"}, {"r", "s"}});
  // SetBand made the band two columns wide, so the widening has to follow it; the four added
  // columns have no text.
  report.GetGroups(0).Data().SetColCount(6);
  // The capture copies the host's handler before the assignment replaces it. Calling it first
  // fills in the text, then the two cells under test get their attributes.
  report.Events().OnGetCell = [previous = report.Events().OnGetCell](TQuorReport& AReport, TReportCell& ACell) {
    previous(AReport, ACell);
    if (ACell.BandType() == btData && ACell.Row() == 0 && ACell.Col() == 0) {
      ACell.SetRowSpan(2);
      ACell.SetColor(RGBColor(255, 0, 0));
      ACell.SetHTMLID("m\"1");
    }
    if (ACell.BandType() == btData && ACell.Row() == 0 && ACell.Col() == 1) {
      // Shading wins over the cell's own colour: the blue set next must not appear, and the cell
      // comes out as #c0c0c0.
      ACell.SetShaded(true);
      ACell.SetColor(RGBColor(0, 0, 255));
    }
  };
  const std::string html = report.HTML();
  EXPECT_NE(html.find("<TD bgcolor=\"#FF0000\" rowspan =2 id=\"m&quot;1\">p</TD>"), std::string::npos) << html;
  EXPECT_NE(html.find("<TD bgcolor=\"#c0c0c0\">q</TD>"), std::string::npos) << html;
  // The cell under the row span is left out of row 1.
  EXPECT_NE(html.find("align=center><TD>s</TD>"), std::string::npos) << html;
  // The total row has two cells in a table of six columns, so the last one stretches over the
  // rest: 1 + 5 = 6.
  EXPECT_NE(html.find("<TH>T</TH><TH colspan =5>x</TH></TR>"), std::string::npos) << html;
}

TEST(ReportExport, SecondHTMLFormWithClasses) {
  TQuorReport report;
  TExportHost host;
  SetUpExportReport(report, host, 2);
  host.SetBand(report, 0, btData, {{"1"}});
  host.SetBand(report, 1, btData, {{"2"}});
  report.GetGroups(0).SetHTMLClass("stock");
  report.GetGroups(0).Data().SetHTMLClass("rows<");
  report.FootNote().SetRowCount(1);
  host.Notes = {"N&"};
  // Group 1 has no class names and so gets a plain table without the div. Class names and footnote
  // text are escaped alike.
  EXPECT_EQ(report.HTML1(),
            "<table class=\"stock\"><div class=\"rows&lt;\"><tr><TD>1</TD></TR></div></table><BR>"
            "<table><tr><TD>2</TD></TR></table><BR>N&amp;");
  std::ostringstream file;
  report.ExportToHTML1(file);
  EXPECT_EQ(file.str(), report.HTML1() + "\n");
}

TEST(ReportExport, SelectedCellAndTheClipboard) {
  TFakeClipboard clipboard;
  TQuorReport report;
  std::vector<std::string> edits;
  // A new report already has a group 0, and edits of its selected cell are reported to that
  // group's data band.
  report.GetGroups(0).Data().Events().OnAfterEdit = [&edits](TQuorReport&, TReportCellEdit& ACell) {
    edits.push_back(ACell.Text());
  };
  TReportCellDraw& cell = report.Cell();
  EXPECT_FALSE(report.CanUseClipboard());
  cell.SetState(csEditable);
  EXPECT_TRUE(report.CanUseClipboard());
  cell.SetText("42");
  report.CopyToClipboard();
  EXPECT_EQ(clipboard.GetText(), "42");
  // Neither setting the text in code nor copying counts as an edit.
  EXPECT_TRUE(edits.empty());
  report.CutToClipboard();
  EXPECT_EQ(clipboard.GetText(), "42");
  EXPECT_EQ(cell.Text(), "");
  clipboard.SetText("7");
  report.PasteFromClipboard();
  EXPECT_EQ(cell.Text(), "7");
  EXPECT_EQ(report.LastText(), "7");
  // Cutting reports the emptied cell and pasting the new text, one edit each and in that order.
  EXPECT_EQ(edits, (std::vector<std::string>{"", "7"}));
}

TEST(ReportExport, BandPicture) {
  TQuorReport report;
  TQuorReportBand& band = report.GetGroups(0).Data();
  band.SetRowCount(1);
  band.SetColCount(1);
  std::vector<int> sizes;
  band.Events().OnGetCell = [&sizes](TQuorReport&, TReportCell& ACell) {
    // Records the size before the handler changes anything, so it is the report's starting value.
    sizes.push_back(ACell.Size());
    ACell.SetColor(RGBColor(0, 255, 0));
    ACell.Frame().SetVisible(false);
  };
  TBitmap picture;
  band.FillBitmap(picture, 100, 40);
  EXPECT_EQ(picture.Width(), 100);
  EXPECT_EQ(picture.Height(), 40);
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back(), 7);                           // paper cells start from 7 points
  EXPECT_EQ(picture.Pixel(50, 5), RGBColor(0, 255, 0));  // the cell (14 points at 96 pixels per inch)
  // The row is 14 × 96 / 72 = 18.67, so about 18 pixels high: y 5 lies inside the cell, y 30 below
  // it on white paper.
  EXPECT_EQ(picture.Pixel(50, 30), RGBColor(255, 255, 255));

  TFakeClipboard clipboard;
  band.CopyToClipboard(100, 40);
  ASSERT_TRUE(clipboard.HasImage());
  // The same size as FillBitmap got above, so both pictures have to match pixel for pixel.
  EXPECT_EQ(clipboard.GetImage(), picture);
}

}  // namespace
